// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/FlightFigures.h"

#include "flightdata/GlitchFixes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>
#include <vector>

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

// The rates pair fixes that have an altitude from the source: fixes without
// one (no GPS fix here), first, in the middle and last, neither start nor
// end a window, nor hide the fix after them.
TEST(FlightFigures, ClimbRatesStepOverFixesWithoutAltitude) {
    IgcFlight flight;
    flight.points = {fix(0, 45, 7, 0, 900, false),  fix(5, 45, 7, 0, 1000),
                     fix(10, 45, 7, 0, 1010),       fix(15, 45, 7, 0, 5000, false),
                     fix(20, 45, 7, 0, 1010),       fix(25, 45, 7, 0, 1040),
                     fix(30, 45, 7, 0, 4000, false)};
    const std::vector<FlightFigures::Rate> rates = FlightFigures::climbRates(flight, Source::gps);
    const std::vector<std::pair<double, double>> expected = {{kStart + 12.5, 10.0 / 15},
                                                             {kStart + 15, 0.0}};
    ASSERT_EQ(rates.size(), expected.size());
    for (std::size_t i = 0; i < rates.size(); ++i) {
        EXPECT_DOUBLE_EQ(rates[i].time, expected[i].first);
        EXPECT_DOUBLE_EQ(rates[i].climb, expected[i].second);
    }
    const FlightFigures figures = FlightFigures::ofFixes(flight);
    EXPECT_DOUBLE_EQ(*figures.bestClimb, 10.0 / 15);
    EXPECT_DOUBLE_EQ(*figures.worstSink, 0.0);
}

// A level glide at 10 m/s north with the fixes at `spikes` moved: a GPS
// altitude spike, or a position thrown kilometres away.
IgcFlight glideWith(const std::vector<std::pair<int, IgcFlight::Point>>& changed) {
    IgcFlight flight;
    for (int t = 0; t <= 60; ++t) {
        flight.points.push_back(fix(t, 45 + t * 10.0 / 111195, 7, 0, 2700));
    }
    for (const auto& [index, point] : changed) {
        flight.points[static_cast<std::size_t>(index)] = point;
    }
    return flight;
}

TEST(GlitchFixes, FixesNoGliderCanFlyAreLeftOutOfTheFigures) {
    const auto up = [](int t, int metres) {
        return fix(t, 45 + t * 10.0 / 111195, 7, 0, 2700 + metres);
    };
    const auto away = [](int t) { return fix(t, 45.5, 7, 0, 2700); };
    struct Case {
        const char* name;
        IgcFlight flight;
        std::vector<int> glitches;
        int highest;
    };
    const Case cases[] = {
        {"clean", glideWith({}), {}, 2700},
        {"a two-fix GPS spike of 2,762 m",
         glideWith({{20, up(20, 2762)}, {21, up(21, 2762)}}),
         {20, 21},
         2700},
        {"one fix 55 km away", glideWith({{30, away(30)}}), {30}, 2700},
        {"a spike at the last fix", glideWith({{60, up(60, 3000)}}), {60}, 2700},
        // The altitude set anew for good: the flight goes on at the new level.
        {"a lasting step",
         [&] {
             IgcFlight f = glideWith({});
             for (int t = 40; t <= 60; ++t) {
                 f.points[static_cast<std::size_t>(t)] = up(t, 1000);
             }
             return f;
         }(),
         {},
         3700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<bool> flags = GlitchFixes::of(c.flight);
        std::vector<int> found;
        for (std::size_t i = 0; i < flags.size(); ++i) {
            if (flags[i]) {
                found.push_back(static_cast<int>(i));
            }
        }
        EXPECT_EQ(found, c.glitches);
        const FlightFigures figures = FlightFigures::of(c.flight);
        EXPECT_EQ(figures.highestAltitude, c.highest);
        EXPECT_EQ(figures.glitchFixes, c.glitches.size());
        EXPECT_EQ(figures.duration, 60);
        if (c.highest == 2700) {
            EXPECT_LT(figures.bestClimb.value_or(0), 1.0);
        }
        EXPECT_LT(figures.greatestDistanceFromLaunch, 700.0);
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
