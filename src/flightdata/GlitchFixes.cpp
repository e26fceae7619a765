// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/GlitchFixes.h"

#include "flightdata/FlightFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tdl {
namespace {

// Whether `to` can follow `from` in flight: each altitude the logger keeps,
// and the position, change no faster than a glider can.
bool plausible(const IgcFlight::Point& from, const IgcFlight::Point& to, bool hasPressure) {
    // Loggers write one fix a second at most often; equal or stepping-back
    // times are taken as a second.
    const auto seconds = static_cast<double>(std::max<std::int64_t>(1, to.time - from.time));
    const double maxClimb = GlitchFixes::kMaxVerticalSpeed * seconds;
    if (hasPressure && std::abs(to.pressureAltitude - from.pressureAltitude) > maxClimb) {
        return false;
    }
    if (from.valid && to.valid && std::abs(to.gpsAltitude - from.gpsAltitude) > maxClimb) {
        return false;
    }
    if (from.hasPosition() && to.hasPosition()) {
        const double metres =
            FlightFigures::distance(from.latitude, from.longitude, to.latitude, to.longitude);
        if (metres > GlitchFixes::kMaxGroundSpeed * seconds) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<bool> GlitchFixes::of(const IgcFlight& flight) {
    const auto& points = flight.points;
    std::vector<bool> glitch(points.size(), false);
    if (points.empty()) {
        return glitch;
    }
    const bool hasPressure =
        FlightFigures::altitudeSourceOf(flight) == FlightFigures::AltitudeSource::pressure;
    std::size_t lastGood = 0;
    // The fixes set aside since the last good one, when they agree with each
    // other: [runStart, i).
    std::size_t runStart = 0;
    std::size_t runLength = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (plausible(points[lastGood], points[i], hasPressure)) {
            lastGood = i;
            runLength = 0;
            continue;
        }
        glitch[i] = true;
        if (runLength > 0 && plausible(points[i - 1], points[i], hasPressure)) {
            ++runLength;
        } else {
            runStart = i;
            runLength = 1;
        }
        if (runLength == kAcceptedRun) {
            std::fill(glitch.begin() + static_cast<std::ptrdiff_t>(runStart),
                      glitch.begin() + static_cast<std::ptrdiff_t>(i) + 1, false);
            lastGood = i;
            runLength = 0;
        }
    }
    return glitch;
}

} // namespace tdl
