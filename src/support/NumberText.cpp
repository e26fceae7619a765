// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tdl {
namespace {

// Writes integers and doubles with printf's padding, into a buffer the caller provides or onto a
// string by way of a stack buffer. Doubles are converted first; padLeft then shifts everything
// from firstDigit on to the right and fills the gap, so "-1.5" at width 6 becomes "-001.5".
// Integers work out their zeros beforehand. No terminating zero is written: the returned end marks
// the length.
char* padLeft(char* start, char* end, std::size_t firstDigit, int width, char pad) {
    const std::size_t length = static_cast<std::size_t>(end - start);
    if (width <= 0 || length >= static_cast<std::size_t>(width)) {
        return end;
    }
    const std::size_t fill = static_cast<std::size_t>(width) - length;
    std::memmove(start + firstDigit + fill, start + firstDigit, length - firstDigit);
    std::memset(start + firstDigit, pad, fill);
    return end + fill;
}

char* writeNonFinite(char* out, double value, int width) {
    char* end = out;
    // signbit also sees the sign of a NaN, which a comparison with zero would miss.
    if (std::signbit(value)) {
        *end++ = '-';
    }
    const char* word = std::isnan(value) ? "nan" : "inf";
    end = std::copy_n(word, 3, end);
    return padLeft(out, end, 0, width, ' ');
}

} // namespace

char* NumberText::writeZeroPadded(char* out, std::int64_t value, int width) {
    char* end = out;
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *end++ = '-';
        // Negating in unsigned arithmetic also works for the smallest int64 value, whose magnitude
        // has no signed form.
        magnitude = ~magnitude + 1;
    }
    char digits[kMaxIntegerChars];
    std::size_t count = 0;
    // Digits come out lowest first and are reversed at the end; the loop runs at least once, so 0
    // gives "0".
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const std::size_t signLength = static_cast<std::size_t>(end - out);
    const std::size_t zeros = width > 0 && static_cast<std::size_t>(width) > count + signLength
                                  ? static_cast<std::size_t>(width) - count - signLength
                                  : 0;
    end = std::fill_n(end, zeros, '0');
    return std::reverse_copy(digits, digits + count, end);
}

char* NumberText::writeFixed(char* out, double value, int precision, int width) {
    if (!std::isfinite(value)) {
        return writeNonFinite(out, value, width);
    }
    // With precision held to 17, the longest result is a sign, 309 digits, the point and 17
    // decimals: 328 characters, within kMaxFixedChars.
    const auto result = std::to_chars(out, out + kMaxFixedChars, value, std::chars_format::fixed,
                                      std::clamp(precision, 0, 17));
    // Looks at the text rather than the value, as -0.0 also gets a minus sign.
    const std::size_t firstDigit = *out == '-' ? 1 : 0;
    return padLeft(out, result.ptr, firstDigit, width, '0');
}

void NumberText::appendZeroPadded(std::string& out, std::int64_t value, int width) {
    char buffer[kMaxIntegerChars + 64];
    // The buffer has 64 characters to spare for padding, so larger widths are cut to 64.
    const int clamped = std::clamp(width, 0, 64);
    out.append(buffer, writeZeroPadded(buffer, value, clamped));
}

void NumberText::appendFixed(std::string& out, double value, int precision, int width) {
    char buffer[kMaxFixedChars + 64];
    const int clamped = std::clamp(width, 0, 64);
    out.append(buffer, writeFixed(buffer, value, precision, clamped));
}

} // namespace tdl
