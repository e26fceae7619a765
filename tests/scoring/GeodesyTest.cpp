// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/Geodesy.h"

#include "scoring/FixTree.h"
#include "scoring/ScoreRounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace tdl::scoring;

namespace {

TEST(Geodesy, DistancesOnTheEllipsoid) {
    struct Case {
        const char* what;
        double lat1, lon1, lat2, lon2;
        double km;
    };
    const Case cases[] = {
        {"a degree of the equator", 0, 10, 0, 11, 111.319491},
        {"a degree of meridian at the equator", -0.5, 3, 0.5, 3, 110.574304},
        // The geodesic survey line of Vincenty's own worked example.
        {"Flinders Peak to Buninyong", -(37 + 57 / 60.0 + 3.72030 / 3600),
         144 + 25 / 60.0 + 29.52440 / 3600, -(37 + 39 / 60.0 + 10.15610 / 3600),
         143 + 55 / 60.0 + 35.38390 / 3600, 54.972271},
        {"across the antimeridian", 0, 179.5, 0, -179.5, 111.319491},
        {"the same point", 45, 6, 45, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(exactDistanceKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km, 1e-5);
        // The fast formula stays within 10 m a 100 km.
        EXPECT_NEAR(fastDistanceKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km,
                    std::max(1e-6, c.km * 1e-4));
    }
}

TEST(Geodesy, ScoresRoundHalvesUpOnTheExactValue) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {0.125, 2, 0.13},   // an exact half goes up
        {60.25, 1, 60.3},   // here too, where printf would go to even
        {1.005, 2, 1.0},    // 1.005 is 1.00499999... as a double
        {163.35, 1, 163.3}, // likewise 163.3499999...
        {-0.125, 2, -0.13}, // halves go away from zero
        {107.134999, 2, 107.13}, {52.0, 1, 52.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToDecimals(c.value, c.decimals), c.rounded) << c.value;
    }
}

// Every pair of fixes inside two boxes lies between the bounds the search
// prunes with, for both formulas, near the poles, the equator and the
// antimeridian.
TEST(Geodesy, BoundsHoldForEveryPairOfFixesInTwoBoxes) {
    std::mt19937 random(25);
    for (const DistanceFormula formula : {DistanceFormula::Fast, DistanceFormula::Exact}) {
        for (const double latitude : {-70.0, -0.2, 0.0, 46.5, 80.0}) {
            for (int round = 0; round < 200; ++round) {
                std::uniform_real_distribution<double> offset(-2.0, 2.0);
                std::uniform_real_distribution<double> spread(0.0, 0.5);
                std::vector<Fix> fixes;
                for (int i = 0; i < 8; ++i) {
                    const double centre = i < 4 ? 0.0 : offset(random);
                    fixes.push_back({latitude + centre + spread(random) - 0.25,
                                     179.0 + centre + spread(random)});
                }
                const FixTree tree(fixes, formula);
                const Box a = tree.box(Node{2, 0});
                const Box b = tree.box(Node{2, 1});
                const double upper = tree.upperBound(a, b);
                const double lower = tree.lowerBound(a, b);
                for (std::size_t i = 0; i < 4; ++i) {
                    for (std::size_t j = 4; j < 8; ++j) {
                        const double d = tree.distance(i, j);
                        ASSERT_LE(d, upper) << latitude;
                        ASSERT_GE(d, lower) << latitude;
                    }
                }
            }
        }
    }
}

} // namespace
