// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/WebMercator.h"

#include "flightdata/FlightFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tdl {
namespace {

// Converts between degrees and the unit square of the Web Mercator projection. latitudeOf() and
// longitudeOf() undo toWorld() for latitudes inside its clamp.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

} // namespace

QPointF WebMercator::toWorld(double latitude, double longitude) {
    // Towards a pole the tangent grows without bound; the clamp keeps y within the square.
    const double phi = std::clamp(latitude, -kMostLatitude, kMostLatitude) * kRadiansPerDegree;
    const double x = (longitude + 180.0) / 360.0;
    // The equator gives 0.5, and the north comes out smaller.
    const double y = (1.0 - std::asinh(std::tan(phi)) / std::numbers::pi) / 2.0;
    return {x, y};
}

double WebMercator::latitudeOf(double worldY) {
    return std::atan(std::sinh(std::numbers::pi * (1.0 - 2.0 * worldY))) / kRadiansPerDegree;
}

double WebMercator::longitudeOf(double worldX) {
    return worldX * 360.0 - 180.0;
}

// Shrinks with the cosine: at 60° a world unit is half as many metres as at the equator.
double WebMercator::metresPerWorldUnit(double latitude) {
    return 2 * std::numbers::pi * FlightFigures::kEarthRadius *
           std::cos(std::clamp(latitude, -kMostLatitude, kMostLatitude) * kRadiansPerDegree);
}

} // namespace tdl
