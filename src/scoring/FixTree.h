// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/Geodesy.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tdl::scoring {

// A position in degrees; longitudes are unwrapped along the track (a flight
// across the antimeridian goes on past 180 instead of jumping to -180), so
// that the fixes of a stretch of track have a small box around them.
struct Fix {
    double latitude;
    double longitude;
};

struct Box {
    double minLatitude;
    double maxLatitude;
    double minLongitude;
    double maxLongitude;
};

// A stretch of the track: the fixes from `first` to `last` (both included).
struct Node {
    std::uint8_t level = 0;
    std::uint32_t index = 0;
};

// The fixes of a track and the boxes around them, level by level: level 0
// has one box per fix, and each box of level L + 1 covers two of level L
// (fixes 2^L * k to 2^L * (k + 1) - 1). Gives the distances of the scoring
// and bounds on them that never fall short (upper) or run over (lower) for
// any two fixes inside two boxes.
class FixTree {
public:
    FixTree(std::vector<Fix> fixes, DistanceFormula formula);

    [[nodiscard]] std::size_t size() const { return fixes_.size(); }
    [[nodiscard]] const Fix& fix(std::size_t i) const { return fixes_[i]; }
    [[nodiscard]] int levels() const { return static_cast<int>(counts_.size()); }
    [[nodiscard]] std::size_t nodesAt(int level) const { return counts_[level]; }
    // A fix's own box is made from the fix when asked for: a list of them
    // would hold twice the fixes' bytes.
    [[nodiscard]] Box box(Node node) const {
        return node.level == 0 ? leafBox(node.index) : innerBox(node);
    }
    [[nodiscard]] Box leafBox(std::size_t i) const {
        const Fix& at = fixes_[i];
        return {at.latitude, at.latitude, at.longitude, at.longitude};
    }
    // A node of level 1 or up.
    [[nodiscard]] const Box& innerBox(Node node) const {
        return boxes_[node.level - 1][node.index];
    }
    [[nodiscard]] std::size_t first(Node node) const {
        return static_cast<std::size_t>(node.index) << node.level;
    }
    [[nodiscard]] std::size_t last(Node node) const {
        const std::size_t end = (static_cast<std::size_t>(node.index) + 1) << node.level;
        return std::min(end, fixes_.size()) - 1;
    }

    [[nodiscard]] double distance(std::size_t i, std::size_t j) const;
    // Inline: the searches spend most of their time here.
    [[nodiscard]] double upperBound(const Box& a, const Box& b) const {
        const double north = std::max(a.maxLatitude - b.minLatitude, b.maxLatitude - a.minLatitude);
        const double east = std::min(
            180.0, std::max(a.maxLongitude - b.minLongitude, b.maxLongitude - a.minLongitude));
        const Scales scales = scalesBetween((a.minLatitude + b.minLatitude) / 2.0,
                                            (a.maxLatitude + b.maxLatitude) / 2.0);
        const double n = scales.latitudeMax * north;
        const double e = scales.longitudeMax * east;
        return std::sqrt(n * n + e * e) * upperSlack_;
    }
    [[nodiscard]] double lowerBound(const Box& a, const Box& b) const;

private:
    // The kilometres per degree at the far and near ends of a range of
    // latitudes, rounded outwards so that no latitude inside beats them.
    struct Scales {
        double latitudeMax;
        double longitudeMax;
        double latitudeMin;
        double longitudeMin;
    };
    // The scales are tabulated every 1/64 degree of latitude.
    static constexpr double kStepsPerDegree = 64.0;
    static constexpr int kSteps = 90 * 64;
    [[nodiscard]] Scales scalesBetween(double lowLatitude, double highLatitude) const {
        const double far =
            std::min(90.0, std::max(std::fabs(lowLatitude), std::fabs(highLatitude)));
        const double near = (lowLatitude <= 0 && highLatitude >= 0)
                                ? 0.0
                                : std::min(std::fabs(lowLatitude), std::fabs(highLatitude));
        const auto farStep = static_cast<int>(std::ceil(far * kStepsPerDegree));
        const auto nearStep = static_cast<int>(std::floor(near * kStepsPerDegree));
        return {latitudeScale_[std::min(farStep, kSteps)], longitudeScale_[nearStep],
                latitudeScale_[nearStep], longitudeScale_[std::min(farStep, kSteps)]};
    }

    std::vector<Fix> fixes_;
    DistanceFormula formula_;
    // The boxes of level 1 and up.
    std::vector<std::vector<Box>> boxes_;
    std::vector<std::size_t> counts_; // nodes of each level
    std::vector<double> latitudeScale_;
    std::vector<double> longitudeScale_;
    double upperSlack_;
    double lowerSlack_;
};

} // namespace tdl::scoring
