// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/FlightScorer.h"

#include "scoring/Geodesy.h"
#include "scoring/ScoreRounding.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace tdl;
using namespace tdl::scoring;

namespace {

using Track = std::vector<IgcFlight::Point>;

// Degrees. A longitude may run past 180 here, so that a leg across the antimeridian stays a short
// step; trackThrough wraps it when it makes the fix.
struct Position {
    double latitude;
    double longitude;
};

// A track along straight lines between `corners`, a fix about every
// `stepKm`, one a second; each corner is a fix.
Track trackThrough(const std::vector<Position>& corners, double stepKm = 0.25) {
    Track track;
    std::int64_t time = 1'700'000'000;
    // Wrapping happens after the interpolation: a leg from 179.9 to 180.1 passes through 180.0,
    // while one from 179.9 to -179.9 would be drawn round the globe. Only longitudes above 180 are
    // brought back, so corners must not go below -180.
    const auto add = [&](double latitude, double longitude) {
        IgcFlight::Point point;
        point.time = time++;
        point.latitude = latitude;
        point.longitude = longitude > 180 ? longitude - 360 : longitude;
        track.push_back(point);
    };
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const Position& a = corners[i];
        const Position& b = corners[i + 1];
        const double km = fastDistanceKm(a.latitude, a.longitude, b.latitude, b.longitude);
        // Rounding down makes the real spacing at least stepKm on legs longer than that: 1.1 km at
        // 0.25 gives 4 steps of 0.275 km. The minimum of one step keeps the starting corner of a
        // very short or zero leg.
        const int steps = std::max(1, static_cast<int>(km / stepKm));
        // The loop stops short of b, which the next leg adds as its own first fix. No corner is
        // doubled, and the last one is added after the loops. That final step needs `corners` not
        // to be empty.
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            add(a.latitude + (b.latitude - a.latitude) * t,
                a.longitude + (b.longitude - a.longitude) * t);
        }
    }
    add(corners.back().latitude, corners.back().longitude);
    return track;
}

// Rounded to hundredths, as the expected totals are sums of rounded legs and not one rounded sum.
double leg(const Position& a, const Position& b) {
    return roundToDecimals(fastDistanceKm(a.latitude, a.longitude, b.latitude, b.longitude), 2);
}

const ScoringRules& league(const char* name) {
    // An unknown name yields a null pointer, so only names of existing rules may be passed here.
    return *ScoringRules::named(name);
}

FlightScore scored(const Track& track, const char* rules, ScoreOptions options = {}) {
    // The failed expectation does not end the test; the caller goes on with a default FlightScore.
    // That is why callers assert that `course` is not null before they look into it.
    const std::optional<FlightScore> score = FlightScorer::score(track, league(rules), options);
    EXPECT_TRUE(score.has_value());
    return score.value_or(FlightScore{});
}

// The three corners of a triangle of equal sides, centred near `centre`.
std::vector<Position> equilateral(Position centre, double sideKm) {
    // The distance from the centre of an equilateral triangle to its corners is side / sqrt(3),
    // about 11.55 km for a side of 20 km.
    const double radiusKm = sideKm / std::sqrt(3.0);
    std::vector<Position> corners;
    for (int k = 0; k < 3; ++k) {
        // Corners lie at 0, 120 and 240 degrees from north, the first due north of the centre.
        const double angle = 2.0 * 3.14159265358979 * k / 3.0;
        // Flat-earth conversion with 111.2 km to a degree of latitude; a degree of longitude
        // shrinks with the cosine, to about 78 km at 45.5 degrees. The sides are therefore only
        // nearly equal, and tests measure them again with leg() instead of relying on sideKm.
        corners.push_back(
            {centre.latitude + radiusKm * std::cos(angle) / 111.2,
             centre.longitude +
                 radiusKm * std::sin(angle) / (111.2 * std::cos(centre.latitude * 0.01745329))});
    }
    return corners;
}

TEST(FlightScorer, AStraightLineIsAFreeFlightFromEndToEnd) {
    const Position start{45.0, 6.0};
    const Position end{45.3, 6.4};
    for (const char* rules : {"xcontest", "ffvl"}) {
        SCOPED_TRACE(rules);
        const FlightScore score = scored(trackThrough({start, end}), rules);
        ASSERT_NE(score.course, nullptr);
        EXPECT_EQ(score.course->kind, CourseKind::FreeDistance);
        EXPECT_TRUE(score.optimal);
        EXPECT_EQ(score.multiplier, 1.0);
        // The course is a sum of four legs, each rounded to hundredths, so it may differ slightly
        // from the single rounded distance between the ends.
        EXPECT_NEAR(score.distanceKm, leg(start, end), 0.011);
        EXPECT_NEAR(score.score, leg(start, end), 0.011);
        // Start, three turnpoints and finish. They are reported even where the line has no corner
        // to turn at.
        ASSERT_EQ(score.turnpoints.size(), 5U);
        EXPECT_EQ(score.turnpoints.front().latitude, start.latitude);
        EXPECT_EQ(score.turnpoints.back().latitude, end.latitude);
        EXPECT_TRUE(score.closing.empty());
    }
}

TEST(FlightScorer, AClosedEquilateralTriangleScoresItsPerimeterAsEachLeagueCountsIt) {
    const std::vector<Position> c = equilateral({45.5, 6.5}, 20.0);
    const Track track = trackThrough({c[0], c[1], c[2], c[0]});
    const double perimeter = leg(c[0], c[1]) + leg(c[1], c[2]) + leg(c[2], c[0]);
    struct Case {
        const char* rules;
        double multiplier;
        double score;
    };
    // The leagues round at different points. The first two round only the product, to hundredths;
    // the other two first round the perimeter to tenths and then the product to tenths. A
    // perimeter of 60.04 at 1.4 would give 84.06 the first way and 84.0 the second.
    const Case cases[] = {
        {"xcontest", 1.6, roundToDecimals(perimeter * 1.6, 2)},
        {"ffvl", 1.4, roundToDecimals(perimeter * 1.4, 2)},
        {"fai", 1.4, roundToDecimals(roundToDecimals(perimeter, 1) * 1.4, 1)},
        {"xcleague", 2.3, roundToDecimals(roundToDecimals(perimeter, 1) * 2.3, 1)},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.rules);
        const FlightScore score = scored(track, expected.rules);
        ASSERT_NE(score.course, nullptr);
        EXPECT_EQ(score.course->kind, CourseKind::Triangle);
        // Each side is about a third of the perimeter, so the triangle rule with the strict
        // minimum side must be chosen over a flatter triangle's rule.
        EXPECT_GT(score.course->minSideFraction, 0.27);
        EXPECT_EQ(score.multiplier, expected.multiplier);
        // The corners are fixes; a turnpoint a fix away gains under 0.01 km.
        EXPECT_NEAR(score.score, expected.score, 0.02 * expected.multiplier);
        EXPECT_TRUE(score.optimal);
        // A triangle reports its three corners as turnpoints and keeps the start and finish fixes
        // apart in `closing`.
        ASSERT_EQ(score.closing.size(), 2U);
        EXPECT_EQ(score.turnpoints.size(), 3U);
    }
}

TEST(FlightScorer, AnOpenTriangleScoresItsLegsLessTheGapToTheHundredth) {
    for (const double sideKm : {20.0, 33.0, 47.0}) {
        for (const double gap : {0.1, 0.13}) {
            const std::vector<Position> c = equilateral({45.5, 6.5}, sideKm);
            // The track ends `gap` of a side short of the start.
            const Position end{c[0].latitude + (c[2].latitude - c[0].latitude) * gap,
                               c[0].longitude + (c[2].longitude - c[0].longitude) * gap};
            const Track track = trackThrough({c[0], c[1], c[2], end});
            for (const char* rules : {"xcontest", "ffvl"}) {
                SCOPED_TRACE(testing::Message() << rules << " " << sideKm << " km, gap " << gap);
                const FlightScore score = scored(track, rules);
                ASSERT_NE(score.course, nullptr);
                ASSERT_EQ(score.course->kind, CourseKind::Triangle);
                ASSERT_EQ(score.legsKm.size(), 3U);
                // The expected distance is built from the reported legs and closing, not from the
                // corners: on an open track the best turnpoints need not be the corners
                // themselves.
                const double route = score.legsKm[0] + score.legsKm[1] + score.legsKm[2];
                // The closing distance is deducted whole once it passes the free limit, not just
                // the part above the limit.
                const double penalty =
                    score.closingKm > score.course->closingFreeKm ? score.closingKm : 0;
                // The smallest gap is a tenth of 20 km, about 2 km. This makes sure that the case
                // really has an open gap and does not pass with a closing near zero.
                EXPECT_GT(score.closingKm, 1.5);
                // Exactly the hundredths a pilot reads, with no binary remainder
                // of the subtraction (76.52, not 76.52000000000001).
                EXPECT_EQ(score.distanceKm, roundToDecimals(route - penalty, 2));
            }
        }
    }
}

TEST(FlightScorer, AZigzagIsFlownThroughItsThreeInnerCorners) {
    // With start and finish at the outer corners, the inner three use up exactly the three
    // turnpoints a free flight may have, so no leg has to be cut short.
    const std::vector<Position> corners{
        {45.0, 6.0}, {45.12, 6.1}, {45.0, 6.2}, {45.12, 6.3}, {45.0, 6.4}};
    const FlightScore score = scored(trackThrough(corners), "xcontest");
    ASSERT_NE(score.course, nullptr);
    EXPECT_EQ(score.course->kind, CourseKind::FreeDistance);
    double legs = 0;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        legs += leg(corners[i], corners[i + 1]);
    }
    // The tolerance covers only the binary error of the sum, as every corner is itself a fix and
    // the legs are rounded the same way.
    EXPECT_NEAR(score.score, legs, 1e-9);
    ASSERT_EQ(score.turnpoints.size(), 5U);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(score.turnpoints[i].latitude, corners[i].latitude, 1e-9);
        EXPECT_NEAR(score.turnpoints[i].longitude, corners[i].longitude, 1e-9);
    }
}

// A flight across the antimeridian scores as the same flight anywhere else.
TEST(FlightScorer, TheAntimeridianChangesNothing) {
    // The centre lies on the antimeridian, so the first corner is at 180.0, the second about 0.14
    // degrees past it, wrapped to about -179.86, and the third just west of it.
    const std::vector<Position> here = equilateral({-16.5, 180.0}, 30.0);
    std::vector<Position> elsewhere = here;
    for (Position& p : elsewhere) {
        // A shift in longitude alone keeps every latitude, and so the size and shape of the
        // triangle.
        p.longitude -= 10.0;
    }
    const Position far{-16.2, 179.7};
    for (const char* rules : {"xcontest", "xcleague"}) {
        SCOPED_TRACE(rules);
        const FlightScore across =
            scored(trackThrough({here[0], here[1], here[2], here[0]}), rules);
        const FlightScore away =
            scored(trackThrough({elsewhere[0], elsewhere[1], elsewhere[2], elsewhere[0]}), rules);
        ASSERT_NE(across.course, nullptr);
        // Compares pointers: both flights must be scored by the very same course rule.
        EXPECT_EQ(across.course, away.course);
        EXPECT_EQ(across.score, away.score);
        EXPECT_GT(across.score, 30.0 * 3);
        // Runs from 179.7 to beyond 180, so this free flight crosses the antimeridian too. leg()
        // gets the unwrapped longitudes, which the scorer never sees.
        const FlightScore line = scored(trackThrough({far, here[1]}), rules);
        EXPECT_NEAR(line.distanceKm, leg(far, here[1]), 0.1);
    }
}

// Every course through up to five fixes of a short random track, scored
// by the rules' own arithmetic: the optimiser must find the best.
double bruteForce(const Track& track, const ScoringRules& rules) {
    const std::size_t n = track.size();
    const auto d = [&](std::size_t i, std::size_t j) {
        return roundToDecimals(fastDistanceKm(track[i].latitude, track[i].longitude,
                                              track[j].latitude, track[j].longitude),
                               2);
    };
    // Order matters here: the route is rounded to tenths, where the rule asks for it, before the
    // penalty comes off, and the minimum distance is tested on what remains. Route 60.04 with a
    // penalty of 2.5 becomes 60.0 - 2.5 = 57.5. A course that is too short counts as 0, which
    // never beats another.
    const auto finish = [](const CourseRule& rule, double route, double penalty) {
        const double distance = (rule.roundsToTenths ? roundToDecimals(route, 1) : route) - penalty;
        if (distance < rule.minDistanceKm || distance <= 0) {
            return 0.0;
        }
        return roundToDecimals(distance * rule.multiplier, rule.roundsToTenths ? 1 : 2);
    };
    // closing[a][c]: the nearest start at or before a and finish at or after c.
    std::vector<std::vector<double>> closing(n, std::vector<double>(n));
    // Only entries with a <= c are filled. The loops below keep their indices in that order, so
    // the zeros in the other half are not read as closed flights.
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t c = a; c < n; ++c) {
            double nearest = std::numeric_limits<double>::infinity();
            for (std::size_t s = 0; s <= a; ++s) {
                for (std::size_t e = c; e < n; ++e) {
                    nearest = std::min(nearest, d(s, e));
                }
            }
            closing[a][c] = nearest;
        }
    }
    double best = 0;
    for (const CourseRule& rule : rules.courses) {
        const double limitFixed = rule.closingFixedKm;
        // The larger of the two limits applies, so a fixed limit helps small courses and a
        // relative one large courses.
        const auto closes = [&](double close, double perimeter) {
            return close <= std::max(limitFixed, rule.closingRelative * perimeter);
        };
        const auto penalty = [&](double close) { return close > rule.closingFreeKm ? close : 0.0; };
        for (std::size_t a = 0; a < n; ++a) {
            for (std::size_t b = a; b < n; ++b) {
                if (rule.kind == CourseKind::OutAndReturn) {
                    // An out-and-return has only two turnpoints and counts the distance between
                    // them both ways. The `continue` below skips the loop over a third.
                    const double perimeter = d(a, b) + d(a, b);
                    if (closes(closing[a][b], perimeter)) {
                        best = std::max(best, finish(rule, perimeter, penalty(closing[a][b])));
                    }
                    continue;
                }
                for (std::size_t c = b; c < n; ++c) {
                    const double legs[3] = {d(a, b), d(b, c), d(c, a)};
                    if (rule.kind == CourseKind::FreeDistance) {
                        // Start and finish do not affect each other once a and c are fixed, so the
                        // farthest fix before a and the farthest after c can be found separately.
                        // This covers all five-fix courses without five nested loops. As a, b and
                        // c may coincide, courses with fewer turnpoints are included.
                        double before = 0;
                        double after = 0;
                        for (std::size_t s = 0; s <= a; ++s) {
                            before = std::max(before, d(s, a));
                        }
                        for (std::size_t e = c; e < n; ++e) {
                            after = std::max(after, d(c, e));
                        }
                        best = std::max(best, finish(rule, before + legs[0] + legs[1] + after, 0));
                        continue;
                    }
                    const double perimeter = legs[0] + legs[1] + legs[2];
                    const double shortest = std::min({legs[0], legs[1], legs[2]});
                    const double longest = std::max({legs[0], legs[1], legs[2]});
                    // A fraction of 0 means that the rule sets no such limit. The closing is taken
                    // from a to c, the outer two corners, because the start must come before the
                    // first and the finish after the last.
                    if ((rule.minSideFraction > 0 && shortest < rule.minSideFraction * perimeter) ||
                        (rule.maxSideFraction > 0 && longest > rule.maxSideFraction * perimeter) ||
                        !closes(closing[a][c], perimeter)) {
                        continue;
                    }
                    best = std::max(best, finish(rule, perimeter, penalty(closing[a][c])));
                }
            }
        }
    }
    return best;
}

TEST(FlightScorer, FindsTheBestCourseOfSmallRandomTracks) {
    std::mt19937 random(7);
    // Steps of about 2 km, and of about 20 km, far beyond the tolerances of
    // the searches' coarse bounds.
    for (int round = 0; round < 8; ++round) {
        // The deviation is in degrees and applies to each step, so the tracks are random walks;
        // the last two of the eight rounds take the large steps.
        std::normal_distribution<double> step(0.0, round < 6 ? 0.02 : 0.2);
        Track track;
        double latitude = 45.0;
        double longitude = 6.0;
        // The track is kept this short because the brute force tries every triple of fixes and
        // fills its closing table with four nested loops.
        for (int i = 0; i < 26; ++i) {
            IgcFlight::Point point;
            point.time = 1'700'000'000 + i;
            latitude += step(random);
            longitude += step(random);
            point.latitude = latitude;
            point.longitude = longitude;
            track.push_back(point);
        }
        for (const ScoringRules& rules : ScoringRules::all()) {
            const double best = bruteForce(track, rules);
            // Alone, and after a first pass over a few of the fixes whose
            // course lets the full search set the rest aside.
            for (const std::size_t firstPass :
                 {std::size_t{1500}, std::size_t{3}, std::size_t{9}}) {
                SCOPED_TRACE(testing::Message()
                             << rules.name << " round " << round << " first pass " << firstPass);
                ScoreOptions options;
                // 1500 is more than the 26 fixes, so that case has no reduced pass, while 3 and 9
                // thin the track out first.
                options.firstPassFixes = firstPass;
                const FlightScore score = scored(track, rules.name, options);
                EXPECT_TRUE(score.optimal);
                EXPECT_NEAR(score.score, best, 1e-9);
            }
        }
    }
}

// A search that sets courses aside by what their fixes can still reach
// (after a first pass over a few of the fixes) must end where a search that
// sets nothing aside does, on tracks long enough for stretches of many fixes
// at every level: thermals (circles of about 60 fixes) on a drifting line.
TEST(FlightScorer, SettingCoursesAsideNeverLosesTheBest) {
    std::mt19937 random(11);
    for (int round = 0; round < 4; ++round) {
        std::normal_distribution<double> drift(0.0, 0.004);
        std::uniform_real_distribution<double> heading(0.0, 6.283);
        Track track;
        double latitude = 46.0;
        double longitude = 7.0;
        double course = heading(random);
        for (int i = 0; i < 3000; ++i) {
            // A new heading every 400 fixes gives eight straight stretches in 3000 fixes, enough
            // turns for triangles and free flights to compete.
            if (i % 400 == 0) {
                course = heading(random);
            }
            latitude += 0.0012 * std::cos(course) + drift(random) / 4;
            longitude += 0.0016 * std::sin(course) + drift(random) / 4;
            IgcFlight::Point point;
            point.time = 1'700'000'000 + i;
            // The circle is added to the fix only, not to the running position, so it does not
            // build up in the drift. sin(i / 9.5) repeats after 2 * pi * 9.5, about 60 fixes.
            point.latitude = latitude + 0.002 * std::sin(i / 9.5);
            point.longitude = longitude + 0.003 * std::cos(i / 9.5);
            track.push_back(point);
        }
        for (const ScoringRules& rules : ScoringRules::all()) {
            SCOPED_TRACE(testing::Message() << rules.name << " round " << round);
            ScoreOptions everything;
            // A first pass as large as the track leaves no smaller search to provide a score to
            // prune against; the second call uses the default options.
            everything.firstPassFixes = track.size();
            const FlightScore exhaustive = scored(track, rules.name, everything);
            const FlightScore pruned = scored(track, rules.name);
            EXPECT_TRUE(pruned.optimal);
            EXPECT_EQ(pruned.course, exhaustive.course);
            // Exact equality is intended: the same best course must give the same double,
            // whichever way the search reached it.
            EXPECT_EQ(pruned.score, exhaustive.score);
        }
    }
}

// Reports cancellation from the first query on, so the scorer has to stop at its earliest check,
// without any timing in the test.
class Cancelled final : public LongOperation {
public:
    [[nodiscard]] bool cancelled() const override { return true; }
};

TEST(FlightScorer, StopsWhenCancelledOrOutOfTimeWithTheBestSoFar) {
    const std::vector<Position> c = equilateral({45.5, 6.5}, 40.0);
    // At 10 m spacing each 40 km side has about 4000 fixes, some 12000 in all, so that the
    // one-millisecond limit below runs out before the search can finish.
    const Track track = trackThrough({c[0], c[1], c[2], c[0]}, 0.01);
    const Cancelled cancelled;
    const std::optional<FlightScore> stopped =
        FlightScorer::score(track, league("xcontest"), {}, &cancelled);
    ASSERT_TRUE(stopped.has_value());
    EXPECT_FALSE(stopped->optimal);
    // Stopping early must still return a usable course with a positive score; only `optimal` tells
    // that a better one may exist.
    ASSERT_NE(stopped->course, nullptr);
    EXPECT_GT(stopped->score, 0.0);

    ScoreOptions hurried;
    hurried.timeLimit = std::chrono::milliseconds(1);
    const FlightScore timed = scored(track, "xcontest", hurried);
    EXPECT_FALSE(timed.optimal);
}

// Circles of 40 fixes drifting slowly along a line: every stretch of the
// track is near every other, the case in which working out how far the legs
// can still reach takes longest (minutes for 10^6 fixes). A stop or a time
// limit must reach that work too, not only the search after it.
TEST(FlightScorer, ALongCirclingFlightStopsWhenCancelledOrOutOfTime) {
    Track track(300'000);
    for (std::size_t i = 0; i < track.size(); ++i) {
        const double t = static_cast<double>(i);
        const double circle = 2 * 3.14159265358979 * t / 40;
        track[i].time = 1'700'000'000 + static_cast<std::int64_t>(i);
        // 40 fixes make one circle, so the track has 7500 of them, while the drift adds up to only
        // 0.3 degrees of latitude and 0.6 of longitude.
        track[i].latitude = 46.4 + 0.002 * std::cos(circle) + 1e-6 * t;
        track[i].longitude = 8.0 + 0.003 * std::sin(circle) + 2e-6 * t;
    }
    const Cancelled cancelled;
    ScoreOptions hurried;
    hurried.timeLimit = std::chrono::milliseconds(200);
    // Each case has one reason to stop: the first a cancelled operation with default options, the
    // second a time limit with no operation at all.
    const struct {
        const char* name;
        ScoreOptions options;
        const LongOperation* operation;
    } cases[] = {{"cancelled", {}, &cancelled}, {"out of time", hurried, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const std::optional<FlightScore> score =
            FlightScorer::score(track, league("xcontest"), c.options, c.operation);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(score.has_value());
        EXPECT_FALSE(score->optimal);
        // Reading the fixes into the search's tree takes well under this even
        // under the sanitizers; the whole search takes minutes.
        EXPECT_LT(took, std::chrono::seconds(15));
    }
}

TEST(FlightScorer, ATrackWithoutAValidFixHasNoScore) {
    Track track = trackThrough({{45.0, 6.0}, {45.1, 6.0}});
    for (IgcFlight::Point& point : track) {
        // Positions and times stay in place, so only the flag can make the scorer ignore these
        // fixes. Having no valid fix is treated like the empty track below.
        point.valid = false;
    }
    EXPECT_FALSE(FlightScorer::score(track, league("ffvl")).has_value());
    EXPECT_FALSE(FlightScorer::score({}, league("ffvl")).has_value());
    EXPECT_EQ(ScoringRules::named("nowhere"), nullptr);
}

} // namespace
