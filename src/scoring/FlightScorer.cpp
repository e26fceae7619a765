// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/FlightScorer.h"

#include "scoring/CourseSearch.h"
#include "scoring/FixTree.h"

#include <algorithm>
#include <cmath>

namespace tdl::scoring {
namespace {

// The usable fixes, with longitudes unwrapped along the track, and where
// each came from.
std::vector<Fix> usableFixes(const std::vector<IgcFlight::Point>& points,
                             std::vector<std::size_t>& origins) {
    std::vector<Fix> fixes;
    fixes.reserve(points.size());
    // Whole turns added to the raw longitudes so far; it carries over to every later fix. A raw
    // 179.9 followed by -179.9 gives a step of -359.8, so shift becomes 360 and the second fix is
    // stored at 180.1; a third at -179.8 then lands on 180.2 without a further correction.
    double shift = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const IgcFlight::Point& point = points[i];
        if (!point.valid || !point.hasPosition()) {
            continue;
        }
        double longitude = point.longitude + shift;
        if (!fixes.empty()) {
            // Measured from the last fix kept, so skipped points in between cannot upset the
            // unwrapping.
            const double step = longitude - fixes.back().longitude;
            if (step > 180.0) {
                shift -= 360.0;
                longitude -= 360.0;
            } else if (step < -180.0) {
                shift += 360.0;
                longitude += 360.0;
            }
        }
        fixes.push_back({point.latitude, longitude});
        // Kept in step with the fixes: origins[k] is the index in `points` of fixes[k]. The caller
        // must pass it in empty.
        origins.push_back(i);
    }
    return fixes;
}

// The best course of every kind that scores more than `toBeat`'s.
std::optional<FoundCourse> bestCourse(CourseSearch& search, std::optional<FoundCourse> toBeat) {
    // None comes back when nothing beats `toBeat`, even if `toBeat` holds a course, so the caller
    // has to keep its own.
    std::optional<FoundCourse> best = search.bestFreeDistance(toBeat ? toBeat->score : 0.0);
    // With nothing better in free distance, the closed courses still have to beat the score handed
    // in, not zero.
    double score = std::max(best ? best->score : 0.0, toBeat ? toBeat->score : 0.0);
    for (const CourseKind kind : {CourseKind::OutAndReturn, CourseKind::Triangle}) {
        if (std::optional<FoundCourse> closed = search.bestClosedCourse(kind, score)) {
            // Raising the bar here makes a triangle beat the out-and-return as well, and lets its
            // search discard more.
            score = closed->score;
            best = std::move(closed);
        }
    }
    return best;
}

ScoredFix scoredFix(const IgcFlight::Point& point) {
    // Taken from the recorded point rather than the fix, so an unwrapped longitude such as 180.1
    // does not reach the result.
    return {point.time, point.latitude, point.longitude};
}

} // namespace

std::optional<FlightScore> FlightScorer::score(const std::vector<IgcFlight::Point>& points,
                                               const ScoringRules& rules,
                                               const ScoreOptions& options,
                                               const LongOperation* operation) {
    std::vector<std::size_t> origins;
    std::vector<Fix> fixes = usableFixes(points, origins);
    if (fixes.empty()) {
        return std::nullopt;
    }
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (options.timeLimit) {
        // One fixed moment for both passes: time spent on the first is lost to the second.
        deadline = std::chrono::steady_clock::now() + *options.timeLimit;
    }
    const CourseSearch::StopCheck stop = [operation] {
        return operation != nullptr && operation->cancelled();
    };
    // A first pass over every k-th fix finds a course close to the best in
    // a fraction of the time; its score lets the full search set aside
    // everything that cannot beat it, and it stands when the time runs out.
    std::optional<FoundCourse> best;
    const std::size_t passFixes = std::max<std::size_t>(1, options.firstPassFixes);
    // Rounded up, so the sample never exceeds passFixes: 4000 fixes at 1500 give a step of 3 and
    // 1334 samples, while 1500 fixes give 1 and skip the pass. The floor of 1 above prevents a
    // division by zero.
    const std::size_t step = (fixes.size() + passFixes - 1) / passFixes;
    if (step > 1) {
        std::vector<Fix> sparse;
        for (std::size_t i = 0; i < fixes.size(); i += step) {
            sparse.push_back(fixes[i]);
        }
        const FixTree sparseTree(std::move(sparse), options.formula);
        CourseSearch first(sparseTree, rules, deadline, stop);
        best = bestCourse(first, std::nullopt);
        if (best) {
            for (std::size_t& i : best->turnpoints) {
                // Sample k is fix k * step, so with a step of 3 sample 500 is fix 1500. Without
                // this the indices would pick wrong entries of `origins` below.
                i *= step;
            }
            if (best->closing) {
                best->closing =
                    std::pair{best->closing->first * step, best->closing->second * step};
            }
        }
    }
    // Empties `fixes`, so the sampling above has to come first.
    const FixTree tree(std::move(fixes), options.formula);
    CourseSearch search(tree, rules, deadline, stop);
    if (std::optional<FoundCourse> better = bestCourse(search, best)) {
        best = std::move(better);
    }
    FlightScore result;
    result.rules = &rules;
    // The full search alone decides this; a pass over a sample proves nothing about the whole
    // track.
    result.optimal = search.optimal();
    // A result without a course, unlike the nullopt above, means that there were usable fixes but
    // no course counted.
    if (!best) {
        return result;
    }
    result.course = best->rule;
    result.distanceKm = best->distanceKm;
    result.multiplier = best->rule->multiplier;
    result.score = best->score;
    result.legsKm = best->legsKm;
    for (const std::size_t i : best->turnpoints) {
        // Two steps back: from the index in the tree to the recorded point through `origins`.
        result.turnpoints.push_back(scoredFix(points[origins[i]]));
    }
    if (best->closing) {
        result.closing = {scoredFix(points[origins[best->closing->first]]),
                          scoredFix(points[origins[best->closing->second]])};
        result.closingKm = best->closingKm;
    }
    return result;
}

} // namespace tdl::scoring
