// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEvent>

namespace tdl {

// Events a user makes with the mouse, the keyboard, touch, a tablet or a
// drop: what a window busy with the instrument drops for everything but its
// progress sheet.
[[nodiscard]] bool isUserInput(QEvent::Type type);

} // namespace tdl
