// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tdl {

// The folder a run of saves writes its flights' files into, as the front
// end that started the run writes files. Names are names in that folder.
class FlightFileSaver {
public:
    FlightFileSaver() = default;
    FlightFileSaver(const FlightFileSaver&) = delete;
    FlightFileSaver& operator=(const FlightFileSaver&) = delete;
    virtual ~FlightFileSaver() = default;

    // True when the folder has an entry of this name.
    [[nodiscard]] virtual bool exists(const std::string& fileName) const = 0;
    // Writes the file; false with a one-line reason in `reason` (empty when
    // the saver has told the pilot itself).
    [[nodiscard]] virtual bool save(const std::string& fileName, const std::string& text,
                                    std::string& reason) = 0;
};

} // namespace tdl
