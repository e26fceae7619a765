// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/SimTrackPoint.h"

#include <cstdint>
#include <vector>

namespace tdl::sim {

// Plausible thermalling flights from a real launch site: glides between
// thermals, circles drifting with the wind, a final glide to a landing in
// the valley. The same settings and seed give the same flight.
class FlightGenerator {
public:
    struct Settings {
        int minutes = 30;
        int sampleSeconds = 1;
        bool south = false;
        bool west = false;
        std::uint32_t seed = 1;
        // UTC seconds of the launch; 0: a summer day of the hemisphere,
        // shifted by the seed.
        std::int64_t launchTime = 0;
    };

    struct LaunchSite {
        const char* name;
        double latitude;
        double longitude;
        double altitude;   // metres
        double valleyDrop; // metres from launch down to the landing field
    };

    // The launch site of the hemispheres chosen.
    static const LaunchSite& launchSite(bool south, bool west);
    static std::vector<SimTrackPoint> generate(const Settings& settings);
};

} // namespace tdl::sim
