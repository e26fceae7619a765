// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tdl {

// printf-identical number conversions without printf: the files we write
// hold hundreds of thousands of numbers, and the decimal separator must be a
// full stop whatever the locale.
class NumberText {
public:
    // Room that writeZeroPadded needs beyond `width`.
    static constexpr std::size_t kMaxIntegerChars = 20;
    // Room that writeFixed needs beyond `width`, for a precision up to 17.
    static constexpr std::size_t kMaxFixedChars = 330;

    // "%0<width>d": at least `width` characters, zeros after any minus sign.
    // Returns the end of what was written.
    static char* writeZeroPadded(char* out, std::int64_t value, int width);

    // "%0<width>.<precision>f" in the "C" locale, for every double (infinities
    // and NaN padded with blanks, as printf does).
    static char* writeFixed(char* out, double value, int precision, int width);

    static void appendZeroPadded(std::string& out, std::int64_t value, int width);
    static void appendFixed(std::string& out, double value, int precision, int width);
};

} // namespace tdl
