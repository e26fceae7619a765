// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tdl {

// The current call stack as one line of text, for the transport's error
// log lines.
std::string currentCallStack();

} // namespace tdl
