// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

namespace tdl {

// What a run saving the new flights of a logbook did, and how far it is.
struct NewFlightsTally {
    int saved = 0;
    int present = 0; // held by the folder already, or found there once named
    int failed = 0;
    int fetched = 0;      // flights downloaded or tried
    int count = 0;        // the new flights as last known
    bool stopped = false; // by a stop, with new flights left

    // The whole run's share in percent while the flight being fetched is
    // `flightShare` (0 to 1) downloaded: the flights before it count whole.
    [[nodiscard]] int percentDone(double flightShare) const {
        if (count <= 0) {
            return 0;
        }
        return static_cast<int>(std::floor((fetched - 1 + flightShare) * 100 / count));
    }
};

} // namespace tdl
