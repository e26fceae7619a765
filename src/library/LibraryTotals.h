// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFlight.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

// The sums pilots report: flights, airtime and distance, for a set of
// flights or for each year, glider or site.
class LibraryTotals {
public:
    enum class By { year, glider, site };

    struct Total {
        std::optional<std::string> key; // none where the flights do not say
        int flights = 0;
        std::int64_t seconds = 0; // first to last fix, summed
        double distance = 0;      // metres
    };

    [[nodiscard]] static Total of(const std::vector<LibraryFlight>& flights);
    // The newest year first, gliders and sites by name; the unknown last.
    [[nodiscard]] static std::vector<Total> by(const std::vector<LibraryFlight>& flights, By by);
    // The group of one flight.
    [[nodiscard]] static std::optional<std::string> keyOf(const LibraryFlight& flight, By by);
};

} // namespace tdl
