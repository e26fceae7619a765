// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/Geodesy.h"

#include <cmath>
#include <numbers>

namespace tdl::scoring {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kSemiMajorAxisKm = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
// The polar radius, about 6356.752 km; exactDistanceKm gets its unit of kilometres from it.
constexpr double kSemiMinorAxisKm = kSemiMajorAxisKm * (1.0 - kFlattening);
constexpr int kMaxIterations = 200;

} // namespace

// Takes off as many whole turns as needed: 190 becomes 190 - 360 * floor(370 / 360) = -170, and
// 540 becomes -180. Values already in range, both ends included, come back untouched and so
// without rounding error.
double wrappedLongitudeDifference(double delta) {
    if (delta > 180.0) {
        return delta - 360.0 * std::floor((delta + 180.0) / 360.0);
    }
    if (delta < -180.0) {
        return delta + 360.0 * std::floor((180.0 - delta) / 360.0);
    }
    return delta;
}

// Even in the latitude, so both hemispheres give the same: about 110.567 at the equator and
// 111.699 at the poles.
double kilometresPerDegreeOfLatitude(double latitude) {
    const double phi = latitude * kRadiansPerDegree;
    return 111.13209 - 0.56605 * std::cos(2.0 * phi) + 0.00120 * std::cos(4.0 * phi);
}

// About 111.321 at the equator, falling to nearly 0 at the poles, where rounding decides the last
// bits; FixTree therefore clamps its table at 0.
double kilometresPerDegreeOfLongitude(double latitude) {
    const double phi = latitude * kRadiansPerDegree;
    return 111.41513 * std::cos(phi) - 0.09455 * std::cos(3.0 * phi) +
           0.00012 * std::cos(5.0 * phi);
}

double fastDistanceKm(double lat1, double lon1, double lat2, double lon2) {
    // Both scales are taken at the mean latitude. The bounds in FixTree rely on this: they look up
    // scales for the range of possible means, so changing it here would break them.
    const double mean = (lat1 + lat2) / 2.0;
    const double north = kilometresPerDegreeOfLatitude(mean) * (lat1 - lat2);
    const double east =
        kilometresPerDegreeOfLongitude(mean) * wrappedLongitudeDifference(lon1 - lon2);
    return std::sqrt(north * north + east * east);
}

double exactDistanceKm(double lat1, double lon1, double lat2, double lon2) {
    const double a = kSemiMajorAxisKm;
    const double b = kSemiMinorAxisKm;
    const double f = kFlattening;
    // Wrapping lets fixes with longitudes past 180 be passed in as they are.
    const double l = wrappedLongitudeDifference(lon2 - lon1) * kRadiansPerDegree;
    // Reduced latitudes, which carry the two points over to an auxiliary sphere; the loop then
    // corrects the longitude difference on that sphere, starting from the real one.
    const double u1 = std::atan((1.0 - f) * std::tan(lat1 * kRadiansPerDegree));
    const double u2 = std::atan((1.0 - f) * std::tan(lat2 * kRadiansPerDegree));
    const double sinU1 = std::sin(u1);
    const double cosU1 = std::cos(u1);
    const double sinU2 = std::sin(u2);
    const double cosU2 = std::cos(u2);
    double lambda = l;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double sinLambda = std::sin(lambda);
        const double cosLambda = std::cos(lambda);
        const double x = cosU2 * sinLambda;
        const double y = cosU1 * sinU2 - sinU1 * cosU2 * cosLambda;
        const double sinSigma = std::sqrt(x * x + y * y);
        // The same point twice ends here; going on would divide zero by zero in sinAlpha.
        if (sinSigma == 0.0) {
            return 0.0;
        }
        const double cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLambda;
        const double sigma = std::atan2(sinSigma, cosSigma);
        const double sinAlpha = cosU1 * cosU2 * sinLambda / sinSigma;
        const double cosSqAlpha = 1.0 - sinAlpha * sinAlpha;
        // Along the equator cosSqAlpha is 0 and the quotient would be 0 / 0. Any finite value
        // serves there, as c and later bigB, which multiply it, are 0 too.
        const double cos2SigmaM =
            cosSqAlpha != 0.0 ? cosSigma - 2.0 * sinU1 * sinU2 / cosSqAlpha : 0.0;
        const double c = f / 16.0 * cosSqAlpha * (4.0 + f * (4.0 - 3.0 * cosSqAlpha));
        const double previous = lambda;
        lambda = l + (1.0 - c) * f * sinAlpha *
                         (sigma +
                          c * sinSigma *
                              (cos2SigmaM + c * cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM)));
        // In radians: 1e-12 is some 6 micrometres at the equator. The distance series below is
        // needed only once, after lambda has settled.
        if (std::fabs(lambda - previous) < 1e-12) {
            const double uSq = cosSqAlpha * (a * a - b * b) / (b * b);
            const double bigA =
                1.0 + uSq / 16384.0 * (4096.0 + uSq * (-768.0 + uSq * (320.0 - 175.0 * uSq)));
            const double bigB = uSq / 1024.0 * (256.0 + uSq * (-128.0 + uSq * (74.0 - 47.0 * uSq)));
            const double deltaSigma =
                bigB * sinSigma *
                (cos2SigmaM + bigB / 4.0 *
                                  (cosSigma * (-1.0 + 2.0 * cos2SigmaM * cos2SigmaM) -
                                   bigB / 6.0 * cos2SigmaM * (-3.0 + 4.0 * sinSigma * sinSigma) *
                                       (-3.0 + 4.0 * cos2SigmaM * cos2SigmaM)));
            return b * bigA * (sigma - deltaSigma);
        }
    }
    // Nearly antipodal points, where the iteration does not settle: no
    // flight has a leg of half the Earth's circumference.
    return fastDistanceKm(lat1, lon1, lat2, lon2);
}

// FixTree picks the slack of its bounds by the same formula value, so a new formula needs a slack
// there as well.
double distanceKm(DistanceFormula formula, double lat1, double lon1, double lat2, double lon2) {
    return formula == DistanceFormula::Exact ? exactDistanceKm(lat1, lon1, lat2, lon2)
                                             : fastDistanceKm(lat1, lon1, lat2, lon2);
}

} // namespace tdl::scoring
