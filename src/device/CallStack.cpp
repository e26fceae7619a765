// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/CallStack.h"

#include <cstdlib>
#include <execinfo.h>
#include <memory>

namespace tdl {

// Captures up to 32 stack frames and joins their descriptions into one line.
std::string currentCallStack() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // backtrace_symbols() returns a single allocated block for the array and its strings, so one
    // free() releases both and the texts are copied out first.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                               &std::free);
    if (!symbols) {
        return "(unavailable)";
    }
    std::string out;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (!out.empty()) {
            out += " | ";
        }
        out += symbols.get()[i];
    }
    return out;
}

} // namespace tdl
