// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/SimFlight.h"
#include "sim/SimTrackPoint.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tdl::sim {

// Reads a recorded flight from IGC text so that the simulated instrument
// can replay it: the B records become points in the instrument's numbers
// (the thousandths of a minute as ten-thousandths), the A record the logger
// identifier and HFDTE the date.
class IgcFlightReader {
public:
    struct Flight {
        std::vector<SimTrackPoint> points;
        SimFlightHeader header;
    };

    // None with a reason (and the line number) in `error` when the text has
    // no date, or a B record that does not parse.
    static std::optional<Flight> parse(std::string_view text, std::string& error);
    static std::optional<Flight> readFile(const std::string& path, std::string& error);
};

} // namespace tdl::sim
