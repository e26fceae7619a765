// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tdl::scoring {

// Distances on the WGS84 ellipsoid, in kilometres, between positions in
// degrees (north and east positive).
enum class DistanceFormula {
    // The ellipsoidal flat-Earth formula of the broadcasting regulations:
    // two series in the mean latitude, exact to about 10 m over 100 km.
    Fast,
    // Vincenty's inverse solution, iterated to well under a millimetre.
    Exact,
};

[[nodiscard]] double fastDistanceKm(double lat1, double lon1, double lat2, double lon2);
[[nodiscard]] double exactDistanceKm(double lat1, double lon1, double lat2, double lon2);
[[nodiscard]] double distanceKm(DistanceFormula formula, double lat1, double lon1, double lat2,
                                double lon2);

// The two series of the fast formula: kilometres per degree of latitude and
// of longitude at a latitude. The first grows and the second shrinks with
// the distance from the equator, which is what lets a bound take them at the
// ends of a range of latitudes.
[[nodiscard]] double kilometresPerDegreeOfLatitude(double latitude);
[[nodiscard]] double kilometresPerDegreeOfLongitude(double latitude);

// A longitude difference brought into [-180, 180].
[[nodiscard]] double wrappedLongitudeDifference(double delta);

} // namespace tdl::scoring
