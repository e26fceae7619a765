// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/FlightScorer.h"

#include "scoring/CourseSearch.h"
#include "scoring/FixTree.h"

#include <cmath>

namespace tdl::scoring {
namespace {

// The usable fixes, with longitudes unwrapped along the track, and where
// each came from.
std::vector<Fix> usableFixes(const std::vector<IgcFlight::Point>& points,
                             std::vector<std::size_t>& origins) {
    std::vector<Fix> fixes;
    fixes.reserve(points.size());
    double shift = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const IgcFlight::Point& point = points[i];
        if (!point.valid || !point.hasPosition()) {
            continue;
        }
        double longitude = point.longitude + shift;
        if (!fixes.empty()) {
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
        origins.push_back(i);
    }
    return fixes;
}

ScoredFix scoredFix(const IgcFlight::Point& point) {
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
    const FixTree tree(std::move(fixes), options.formula);
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (options.timeLimit) {
        deadline = std::chrono::steady_clock::now() + *options.timeLimit;
    }
    CourseSearch search(tree, rules, deadline, [operation] {
        return operation != nullptr && operation->cancelled();
    });
    std::optional<FoundCourse> best = search.bestFreeDistance();
    const double toBeat = best ? best->score : 0.0;
    if (std::optional<FoundCourse> oar = search.bestClosedCourse(CourseKind::OutAndReturn, toBeat)) {
        best = std::move(oar);
    }
    if (std::optional<FoundCourse> triangle =
            search.bestClosedCourse(CourseKind::Triangle, best ? best->score : 0.0)) {
        best = std::move(triangle);
    }
    FlightScore result;
    result.rules = &rules;
    result.optimal = search.optimal();
    if (!best) {
        return result;
    }
    result.course = best->rule;
    result.distanceKm = best->distanceKm;
    result.multiplier = best->rule->multiplier;
    result.score = best->score;
    result.legsKm = best->legsKm;
    for (const std::size_t i : best->turnpoints) {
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
