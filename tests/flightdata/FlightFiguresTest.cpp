// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/FlightFigures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace tdl {
namespace {

using Source = FlightFigures::AltitudeSource;

constexpr double kStart = 1626256800; // 2021-07-14 10:00:00 UTC

// Metres along a great circle for an angle in degrees.
double arc(double degrees) {
    return FlightFigures::kEarthRadius * degrees * std::numbers::pi / 180;
}

IgcFlight::Point fix(int second, double latitude, double longitude, int pressure, int gps,
                     bool valid = true) {
    return {static_cast<std::int64_t>(kStart) + second, latitude, longitude, pressure, gps, valid};
}

// Eastward along the equator at 0.001 degree a second: 2 m/s up for a
// minute, then 3 m/s down for a minute.
IgcFlight climbThenSink() {
    IgcFlight flight;
    for (int t = 0; t <= 120; ++t) {
        const int altitude = t <= 60 ? 1000 + 2 * t : 1120 - 3 * (t - 60);
        flight.points.push_back(fix(t, 0, 10 + 0.001 * t, altitude, altitude + 50));
    }
    return flight;
}

// North for 0.01 degree and back, no pressure sensor, with fixes the GPS
// could not place (no position, no altitude) on the way.
IgcFlight outAndBackWithoutSensor() {
    IgcFlight flight;
    for (int t = 0; t <= 100; ++t) {
        const double latitude = 46 + 0.0002 * (t <= 50 ? t : 100 - t);
        flight.points.push_back(fix(t, latitude, 8, 0, 2000 + t));
        if (t == 30) {
            flight.points.push_back(fix(t, 0, 0, 0, 0, false));
        }
    }
    return flight;
}

// Level at 1000 m with one fix 50 m up: the 10 s window turns the one-second
// jump into 5 m/s.
IgcFlight oneNoisyFix() {
    IgcFlight flight;
    for (int t = 0; t <= 40; ++t) {
        flight.points.push_back(fix(t, 45, 6, t == 20 ? 1050 : 1000, 0));
    }
    return flight;
}

// A fix every 4 s, climbing 1 m/s: windows of 12 s.
IgcFlight sparseClimb() {
    IgcFlight flight;
    for (int t = 0; t <= 40; t += 4) {
        flight.points.push_back(fix(t, -33, 151, 500 + t, 0));
    }
    return flight;
}

// Across the antimeridian, two fixes 5 s apart: too short for a rate.
IgcFlight shortHopOverTheAntimeridian() {
    IgcFlight flight;
    flight.points.push_back(fix(0, 0, 179.999, 300, 0));
    flight.points.push_back(fix(5, 0, -179.999, 310, 0));
    return flight;
}

TEST(FlightFigures, KnownAnswersOfSmallTracks) {
    struct Case {
        const char* name;
        IgcFlight flight;
        FlightFigures expected;
    };
    const auto figures = [](std::int64_t duration, Source source, std::optional<int> highest,
                            std::optional<int> lowest, std::optional<double> climb,
                            std::optional<double> sink, double straight, double furthest,
                            double length) {
        FlightFigures f;
        f.duration = duration;
        f.altitudeSource = source;
        f.highestAltitude = highest;
        f.lowestAltitude = lowest;
        f.bestClimb = climb;
        f.worstSink = sink;
        f.launchToLanding = straight;
        f.greatestDistanceFromLaunch = furthest;
        f.trackLength = length;
        return f;
    };
    const Case cases[] = {
        {"climb then sink", climbThenSink(),
         figures(120, Source::pressure, 1120, 940, 2.0, -3.0, arc(0.12), arc(0.12), arc(0.12))},
        {"out and back without a pressure sensor", outAndBackWithoutSensor(),
         figures(100, Source::gps, 2100, 2000, 1.0, 1.0, 0, arc(0.01), arc(0.02))},
        {"one noisy fix", oneNoisyFix(),
         figures(40, Source::pressure, 1050, 1000, 5.0, -5.0, 0, 0, 0)},
        {"a fix every 4 s", sparseClimb(),
         figures(40, Source::pressure, 540, 500, 1.0, 1.0, 0, 0, 0)},
        {"short hop over the antimeridian", shortHopOverTheAntimeridian(),
         figures(5, Source::pressure, 310, 300, std::nullopt, std::nullopt, arc(0.002), arc(0.002),
                 arc(0.002))},
        {"no fixes", IgcFlight{},
         figures(0, Source::none, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlightFigures f = FlightFigures::of(c.flight);
        const FlightFigures& e = c.expected;
        EXPECT_EQ(f.duration, e.duration);
        EXPECT_EQ(f.altitudeSource, e.altitudeSource);
        EXPECT_EQ(f.highestAltitude, e.highestAltitude);
        EXPECT_EQ(f.lowestAltitude, e.lowestAltitude);
        ASSERT_EQ(f.bestClimb.has_value(), e.bestClimb.has_value());
        ASSERT_EQ(f.worstSink.has_value(), e.worstSink.has_value());
        if (e.bestClimb) {
            EXPECT_NEAR(*f.bestClimb, *e.bestClimb, 1e-9);
            EXPECT_NEAR(*f.worstSink, *e.worstSink, 1e-9);
        }
        // Millimetres over kilometres: the haversine against the arc.
        EXPECT_NEAR(f.launchToLanding, e.launchToLanding, 1e-3);
        EXPECT_NEAR(f.greatestDistanceFromLaunch, e.greatestDistanceFromLaunch, 1e-3);
        EXPECT_NEAR(f.trackLength, e.trackLength, 1e-3);
    }
}

TEST(FlightFigures, DistanceAwayFromTheEquator) {
    // A degree of longitude at 60 degrees is half as long as at the equator
    // for short hops; over a long hop the great circle is shorter than the
    // parallel.
    EXPECT_NEAR(FlightFigures::distance(60, 10, 60, 10.001), arc(0.001) / 2, 1e-4);
    const double parallel = arc(20) / 2;
    EXPECT_LT(FlightFigures::distance(60, 0, 60, 20), parallel - 1000);
    // Paris to Zurich, about 488 km as the crow flies.
    EXPECT_NEAR(FlightFigures::distance(48.8566, 2.3522, 47.3769, 8.5417), 488000, 1000);
}

} // namespace
} // namespace tdl
