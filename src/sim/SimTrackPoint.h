// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tdl::sim {

// One point of a simulated flight in the instrument's own numbers: degrees
// times 100 plus whole minutes, ten-thousandths of a minute, the hemispheres
// apart.
struct SimTrackPoint {
    std::int64_t time = 0; // UTC seconds since 1970
    bool south = false;
    bool west = false;
    std::uint16_t latitudeInt = 0;
    std::uint16_t latitudeFract = 0;
    std::uint16_t longitudeInt = 0;
    std::uint16_t longitudeFract = 0;
    std::int16_t barometerElevation = 0;
    std::int16_t gpsElevation = 0;

    // From signed decimal degrees (north and east positive).
    static SimTrackPoint fromDegrees(std::int64_t time, double latitude, double longitude,
                                     std::int16_t barometerElevation, std::int16_t gpsElevation);
    // Signed decimal degrees back from the instrument's numbers.
    double latitude() const;
    double longitude() const;
};

} // namespace tdl::sim
