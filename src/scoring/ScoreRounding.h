// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tdl::scoring {

// A distance or score rounded to `decimals` places the way the leagues'
// published figures are: to the nearest, halves away from zero, judged on
// the exact value of the double; the result is the double nearest to the
// rounded decimal.
[[nodiscard]] double roundToDecimals(double value, int decimals);

} // namespace tdl::scoring
