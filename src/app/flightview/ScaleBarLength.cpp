// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/ScaleBarLength.h"

#include <cmath>

namespace tdl::scalebar {

// Picks a round length for a scale bar and writes it in whole metres, or in whole kilometres from
// 1000 m.
double roundLength(double metres) {
    // Negated so that NaN ends here too.
    if (!(metres >= 1)) {
        return 1;
    }
    const double power = std::pow(10.0, std::floor(std::log10(metres)));
    // For 730 the power is 100, and 5 × 100 fits first.
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * power <= metres) {
            return step * power;
        }
    }
    return power;
}

QString lengthText(double metres) {
    if (metres < 1000) {
        return QString("%1 m").arg(metres, 0, 'f', 0);
    }
    return QString("%1 km").arg(metres / 1000, 0, 'f', 0);
}

} // namespace tdl::scalebar
