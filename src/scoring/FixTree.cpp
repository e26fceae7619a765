// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/FixTree.h"

#include <algorithm>
#include <cmath>

namespace tdl::scoring {
namespace {

// The scales are tabulated every 1/64 degree of latitude.
constexpr double kStepsPerDegree = 64.0;
constexpr int kSteps = 90 * 64;

Box boxOf(const Fix& fix) {
    return {fix.latitude, fix.latitude, fix.longitude, fix.longitude};
}

Box unionOf(const Box& a, const Box& b) {
    return {std::min(a.minLatitude, b.minLatitude), std::max(a.maxLatitude, b.maxLatitude),
            std::min(a.minLongitude, b.minLongitude), std::max(a.maxLongitude, b.maxLongitude)};
}

} // namespace

FixTree::FixTree(std::vector<Fix> fixes, DistanceFormula formula)
    : fixes_(std::move(fixes)), formula_(formula) {
    std::vector<Box> level;
    level.reserve(fixes_.size());
    for (const Fix& fix : fixes_) {
        level.push_back(boxOf(fix));
    }
    boxes_.push_back(std::move(level));
    while (boxes_.back().size() > 1) {
        const std::vector<Box>& below = boxes_.back();
        std::vector<Box> above;
        above.reserve((below.size() + 1) / 2);
        for (std::size_t i = 0; i < below.size(); i += 2) {
            above.push_back(i + 1 < below.size() ? unionOf(below[i], below[i + 1]) : below[i]);
        }
        boxes_.push_back(std::move(above));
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

std::size_t FixTree::last(Node node) const {
    const std::size_t end = (static_cast<std::size_t>(node.index) + 1) << node.level;
    return std::min(end, fixes_.size()) - 1;
}

double FixTree::distance(std::size_t i, std::size_t j) const {
    const Fix& a = fixes_[i];
    const Fix& b = fixes_[j];
    return distanceKm(formula_, a.latitude, a.longitude, b.latitude, b.longitude);
}

FixTree::Scales FixTree::scalesBetween(double lowLatitude, double highLatitude) const {
    const double far = std::min(90.0, std::max(std::fabs(lowLatitude), std::fabs(highLatitude)));
    const double near = (lowLatitude <= 0 && highLatitude >= 0)
                            ? 0.0
                            : std::min(std::fabs(lowLatitude), std::fabs(highLatitude));
    const auto farStep = static_cast<int>(std::ceil(far * kStepsPerDegree));
    const auto nearStep = static_cast<int>(std::floor(near * kStepsPerDegree));
    return {latitudeScale_[std::min(farStep, kSteps)], longitudeScale_[nearStep],
            latitudeScale_[nearStep], longitudeScale_[std::min(farStep, kSteps)]};
}

double FixTree::upperBound(const Box& a, const Box& b) const {
    const double north = std::max(a.maxLatitude - b.minLatitude, b.maxLatitude - a.minLatitude);
    const double east =
        std::min(180.0, std::max(a.maxLongitude - b.minLongitude, b.maxLongitude - a.minLongitude));
    const Scales scales =
        scalesBetween((a.minLatitude + b.minLatitude) / 2.0, (a.maxLatitude + b.maxLatitude) / 2.0);
    const double n = scales.latitudeMax * north;
    const double e = scales.longitudeMax * east;
    return std::sqrt(n * n + e * e) * upperSlack_;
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
