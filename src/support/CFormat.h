// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdarg>
#include <string>

namespace tdl {

// printf-family formatting in the "C" locale, whatever locale the process
// runs in: the decimal separator is always a full stop.
[[gnu::format(printf, 1, 2)]] std::string cformat(const char* format, ...);

// Appends to `out` instead of returning a new string.
[[gnu::format(printf, 2, 3)]] void cformatAppend(std::string& out, const char* format, ...);

// The same with a va_list.
[[gnu::format(printf, 2, 0)]] void cformatAppendV(std::string& out, const char* format,
                                                  va_list args);

} // namespace tdl
