// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/NumberText.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>

namespace tdl {
namespace {

// Checks the number formatting against snprintf, which serves as the reference for every expected
// text. Each test appends a number to an empty string and compares it with what the matching
// printf format gives, over chosen edge values and then a full sweep of coordinates. The buffer
// must hold the longest case, -1e308 with five decimals, which takes 316 characters.
std::string printfText(const char* format, auto... values) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

TEST(NumberText, ZeroPaddedIntegersMatchPrintf) {
    // The sign counts towards the width, so -7 at width 3 is "-07", and a number wider than asked
    // is not cut. The minimum has no positive counterpart in 64 bits, so it cannot simply be
    // negated.
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{-12}, std::int64_t{512},
          std::int64_t{1234}, std::int64_t{32767}, std::int64_t{-32768}, std::int64_t{65535},
          std::int64_t{99999}, std::int64_t{100000}, std::int64_t{-1000000},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        for (const int width : {0, 1, 2, 3, 4, 5, 9}) {
            std::string text;
            NumberText::appendZeroPadded(text, value, width);
            EXPECT_EQ(text, printfText("%0*lld", width, static_cast<long long>(value)))
                << value << " width " << width;
        }
    }
}

// Ties such as 0.015625 (exactly halfway at five decimals) round as printf
// rounds them.
TEST(NumberText, FixedPointMatchesPrintf) {
    // Negative zero keeps its sign, 179.999995 tests a carry through all the nines, and infinities
    // and NaNs are padded with spaces despite the zero flag.
    for (const double value : {0.0,
                               -0.0,
                               8.5,
                               -8.5,
                               46.25,
                               -46.25,
                               -123.25,
                               7.2020566666666666,
                               46.49999999999999,
                               0.015625,
                               -0.015625,
                               0.000005,
                               179.999995,
                               -179.999995,
                               1e-10,
                               123456789.123456789,
                               1e300,
                               -1e308,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::quiet_NaN()}) {
        for (const int width : {0, 9, 12}) {
            for (const int precision : {0, 1, 2, 4, 5}) {
                std::string text;
                // Precision comes before width here, the reverse of the printf arguments below.
                NumberText::appendFixed(text, value, precision, width);
                EXPECT_EQ(text, printfText("%0*.*f", width, precision, value))
                    << value << " width " << width << " precision " << precision;
            }
        }
    }
}

TEST(NumberText, FixedPointMatchesPrintfOnEveryTieBetweenCoordinates) {
    // A 64th is 0.015625, so every odd n ends in a 5 at the sixth decimal and lies exactly between
    // two five-decimal results; even n need no rounding.
    for (int n = -180 * 64; n <= 180 * 64; ++n) {
        const double value = n / 64.0;
        std::string text;
        NumberText::appendFixed(text, value, 5, 9);
        // Stops at the first mismatch, as one fault could otherwise report thousands of values.
        ASSERT_EQ(text, printfText("%09.5f", value)) << value;
    }
}

} // namespace
} // namespace tdl
