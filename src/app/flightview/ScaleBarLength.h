// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tdl::scalebar {

// The largest of 1, 2 and 5 times a power of ten that is at most `metres`:
// the length a scale bar shows.
[[nodiscard]] double roundLength(double metres);
// "500 m", "2 km".
[[nodiscard]] QString lengthText(double metres);

} // namespace tdl::scalebar
