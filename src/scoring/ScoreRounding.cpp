// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/ScoreRounding.h"

#include <cmath>

namespace tdl::scoring {

double roundToDecimals(double value, int decimals) {
    constexpr double kScales[] = {1.0, 10.0, 100.0, 1000.0};
    const double scale =
        decimals >= 0 && decimals <= 3 ? kScales[decimals] : std::pow(10.0, decimals);
    // A long double holds the product of a double and a small power of ten
    // exactly, so a half is recognised as a half and not as a near miss.
    const long double scaled = static_cast<long double>(std::fabs(value)) * scale;
    const long double whole = std::floor(scaled + 0.5L);
    const double magnitude = static_cast<double>(whole) / scale;
    return value < 0 ? -magnitude : magnitude;
}

} // namespace tdl::scoring
