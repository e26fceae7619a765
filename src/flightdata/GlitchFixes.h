// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <vector>

namespace tdl {

// Fixes that no glider can fly: a GPS spike of a few fixes thousands of
// metres up, or a position jump faster than any aircraft a pilot carries a
// logger in. The figures leave them out and the window marks them; the file
// itself is never changed.
class GlitchFixes {
public:
    // Faster than a pilot falls under a collapsed wing.
    static constexpr double kMaxVerticalSpeed = 60.0; // metres a second
    // About 500 km/h.
    static constexpr double kMaxGroundSpeed = 140.0; // metres a second
    // This many fixes in a row that agree with each other but not with the
    // flight before them are the flight going on (a logger whose altitude was
    // set anew), not a spike.
    static constexpr std::size_t kAcceptedRun = 5;

    // One flag per fix of `flight`, true for a glitch.
    [[nodiscard]] static std::vector<bool> of(const IgcFlight& flight);
};

} // namespace tdl
