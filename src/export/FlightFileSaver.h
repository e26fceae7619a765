// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tdl {

// The folder a run of saves writes its flights' files into, as the front
// end that started the run writes files. Names are names in that folder.
class FlightFileSaver {
public:
    // What stands at a name of the folder; a link is never followed.
    struct Entry {
        enum class Kind { None, File, Link, Folder, Other, Unreadable };
        Kind kind = Kind::None;
        std::string bytes;  // of a File
        std::string reason; // why it is Unreadable
    };

    FlightFileSaver() = default;
    FlightFileSaver(const FlightFileSaver&) = delete;
    FlightFileSaver& operator=(const FlightFileSaver&) = delete;
    virtual ~FlightFileSaver() = default;

    [[nodiscard]] virtual Entry entry(const std::string& fileName) const = 0;
    // Writes the file, never through a link: a new one, or over the regular
    // file of the name when `replacing`. False with a one-line reason in
    // `reason` (empty when the saver has told the pilot itself).
    [[nodiscard]] virtual bool save(const std::string& fileName, const std::string& text,
                                    bool replacing, std::string& reason) = 0;
};

} // namespace tdl
