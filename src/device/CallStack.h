#pragma once

#include <string>

namespace tdl {

// The current call stack as one line of text, for the transport's error
// log lines.
std::string currentCallStack();

} // namespace tdl
