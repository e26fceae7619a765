// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tdl {

// The figures pilots look at after a flight, from its fixes. Distances are
// great-circle distances on a sphere of the Earth's mean radius, in metres;
// launch and landing are the first and the last fix with a position.
class FlightFigures {
public:
    static constexpr double kEarthRadius = 6371000.0; // metres
    // Climb and sink are averaged over at least this span, so that a single
    // noisy fix does not make a figure.
    static constexpr std::int64_t kRateWindow = 10; // seconds

    // Pressure altitude when the logger has a sensor (any fix with a pressure
    // altitude other than 0), else the GPS altitude of the valid fixes.
    enum class AltitudeSource { pressure, gps, none };

    // The vertical speed over one window, placed at its middle.
    struct Rate {
        double time = 0;  // UTC seconds since 1970
        double climb = 0; // metres a second, sink negative
    };

    std::int64_t duration = 0; // seconds from the first fix to the last
    AltitudeSource altitudeSource = AltitudeSource::none;
    std::optional<std::int32_t> highestAltitude; // metres
    std::optional<std::int32_t> lowestAltitude;  // metres
    std::optional<double> bestClimb;             // metres a second
    std::optional<double> worstSink;             // metres a second, the lowest rate
    double launchToLanding = 0;                  // metres
    double greatestDistanceFromLaunch = 0;       // metres
    double trackLength = 0;                      // metres
    // Fixes left out of the figures as no glider can fly them (GlitchFixes).
    std::size_t glitchFixes = 0;

    // The figures of every fix but the glitches; the duration is the file's.
    [[nodiscard]] static FlightFigures of(const IgcFlight& flight);
    // The figures of every fix as it stands.
    [[nodiscard]] static FlightFigures ofFixes(const IgcFlight& flight);

    [[nodiscard]] static AltitudeSource altitudeSourceOf(const IgcFlight& flight);
    // The point's altitude from `source`; none for a fix that has none.
    [[nodiscard]] static std::optional<std::int32_t> altitudeOf(const IgcFlight::Point& point,
                                                                AltitudeSource source);
    // For every fix with an altitude, the rate from it to the first later
    // fix at least kRateWindow seconds on.
    [[nodiscard]] static std::vector<Rate> climbRates(const IgcFlight& flight,
                                                      AltitudeSource source);
    // Great-circle distance in metres between two positions in degrees.
    [[nodiscard]] static double distance(double latitude1, double longitude1, double latitude2,
                                         double longitude2);
};

} // namespace tdl
