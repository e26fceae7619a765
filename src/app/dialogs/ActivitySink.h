// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace tdl {

// Where a controller tells the pilot what it is doing now: the activity line
// of the main window, repainted at once (long exchanges hold the main loop).
// An empty text clears it.
using ActivitySink = std::function<void(const QString& text)>;

} // namespace tdl
