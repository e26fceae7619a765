// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/FixTree.h"

#include <algorithm>
#include <cmath>

namespace tdl::scoring {
namespace {

Box unionOf(const Box& a, const Box& b) {
    return {std::min(a.minLatitude, b.minLatitude), std::max(a.maxLatitude, b.maxLatitude),
            std::min(a.minLongitude, b.minLongitude), std::max(a.maxLongitude, b.maxLongitude)};
}

} // namespace

FixTree::FixTree(std::vector<Fix> fixes, DistanceFormula formula)
    : fixes_(std::move(fixes)), formula_(formula) {
    const auto pairBoxes = [](std::size_t count, const auto& boxAt) {
        std::vector<Box> above;
        above.reserve((count + 1) / 2);
        for (std::size_t i = 0; i < count; i += 2) {
            above.push_back(i + 1 < count ? unionOf(boxAt(i), boxAt(i + 1)) : boxAt(i));
        }
        return above;
    };
    if (fixes_.size() > 1) {
        boxes_.push_back(pairBoxes(fixes_.size(), [this](std::size_t i) { return leafBox(i); }));
    }
    while (!boxes_.empty() && boxes_.back().size() > 1) {
        const std::vector<Box>& below = boxes_.back();
        boxes_.push_back(pairBoxes(below.size(), [&below](std::size_t i) { return below[i]; }));
    }
    counts_.push_back(fixes_.size());
    for (const std::vector<Box>& level : boxes_) {
        counts_.push_back(level.size());
    }
    latitudeScale_.resize(kSteps + 1);
    longitudeScale_.resize(kSteps + 1);
    for (int i = 0; i <= kSteps; ++i) {
        latitudeScale_[i] = kilometresPerDegreeOfLatitude(i / kStepsPerDegree);
        longitudeScale_[i] = std::max(0.0, kilometresPerDegreeOfLongitude(i / kStepsPerDegree));
    }
    // The fast formula's bounds hold for its own distances up to rounding;
    // for the geodesic they are widened by more than the fast formula's
    // error over the longest legs of a flight (under 0.01 % at 500 km).
    upperSlack_ = formula_ == DistanceFormula::Exact ? 1.002 : 1.0 + 1e-9;
    lowerSlack_ = formula_ == DistanceFormula::Exact ? 0.998 : 1.0 - 1e-9;
}

double FixTree::distance(std::size_t i, std::size_t j) const {
    const Fix& a = fixes_[i];
    const Fix& b = fixes_[j];
    return distanceKm(formula_, a.latitude, a.longitude, b.latitude, b.longitude);
}

double FixTree::lowerBound(const Box& a, const Box& b) const {
    const double north =
        std::max({0.0, a.minLatitude - b.maxLatitude, b.minLatitude - a.maxLatitude});
    const double span = std::max(a.maxLongitude - b.minLongitude, b.maxLongitude - a.minLongitude);
    // Boxes more than half the world apart in unwrapped longitude may be
    // near each other the other way round.
    const double east =
        span > 180.0
            ? 0.0
            : std::max({0.0, a.minLongitude - b.maxLongitude, b.minLongitude - a.maxLongitude});
    const Scales scales =
        scalesBetween((a.minLatitude + b.minLatitude) / 2.0, (a.maxLatitude + b.maxLatitude) / 2.0);
    const double n = scales.latitudeMin * north;
    const double e = scales.longitudeMin * east;
    return std::sqrt(n * n + e * e) * lowerSlack_;
}

} // namespace tdl::scoring
