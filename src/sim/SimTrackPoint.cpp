// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimTrackPoint.h"

#include <cmath>

namespace tdl::sim {
namespace {

// Turns signed decimal degrees into a track point's split numbers and back. The sign is kept apart
// in the south and west flags, so both helpers work on magnitudes alone. Going in, the position is
// rounded to a ten-thousandth of a minute, so a round trip can differ slightly from the degrees
// given.
struct DegreesMinutes {
    std::uint16_t intPart;
    std::uint16_t fractPart;
};

DegreesMinutes toDegreesMinutes(double degrees) {
    const double magnitude = std::fabs(degrees);
    long whole = static_cast<long>(magnitude);
    const double minutes = (magnitude - static_cast<double>(whole)) * 60.0;
    long wholeMinutes = static_cast<long>(minutes);
    long fract = std::lround((minutes - static_cast<double>(wholeMinutes)) * 10000.0);
    // Rounding can fill the fraction up, so the carry runs on into minutes and degrees: 7.99999999
    // first gives 59 minutes and 10000, then 60 minutes and 0, and ends as 800 and 0.
    if (fract >= 10000) {
        fract -= 10000;
        ++wholeMinutes;
    }
    if (wholeMinutes >= 60) {
        wholeMinutes -= 60;
        ++whole;
    }
    return {static_cast<std::uint16_t>(whole * 100 + wholeMinutes),
            static_cast<std::uint16_t>(fract)};
}

double fromDegreesMinutes(std::uint16_t intPart, std::uint16_t fractPart) {
    // Whole degrees, then the minutes (DDDMM).
    const int degrees = intPart / 100;
    // 4630 and 5000 give 46 + 30.5 / 60, about 46.5083.
    return degrees + (intPart % 100 + fractPart / 10000.0) / 60.0;
}

} // namespace

SimTrackPoint SimTrackPoint::fromDegrees(std::int64_t time, double latitude, double longitude,
                                         std::int16_t barometerElevation,
                                         std::int16_t gpsElevation) {
    SimTrackPoint p;
    p.time = time;
    // Zero counts as north and east.
    p.south = latitude < 0;
    p.west = longitude < 0;
    const DegreesMinutes lat = toDegreesMinutes(latitude);
    const DegreesMinutes lon = toDegreesMinutes(longitude);
    p.latitudeInt = lat.intPart;
    p.latitudeFract = lat.fractPart;
    p.longitudeInt = lon.intPart;
    p.longitudeFract = lon.fractPart;
    p.barometerElevation = barometerElevation;
    p.gpsElevation = gpsElevation;
    return p;
}

double SimTrackPoint::latitude() const {
    const double magnitude = fromDegreesMinutes(latitudeInt, latitudeFract);
    return south ? -magnitude : magnitude;
}

double SimTrackPoint::longitude() const {
    const double magnitude = fromDegreesMinutes(longitudeInt, longitudeFract);
    return west ? -magnitude : magnitude;
}

} // namespace tdl::sim
