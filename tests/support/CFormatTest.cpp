// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CFormat.h"

#include "support/HexText.h"

#include <clocale>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Files and log lines must carry a full stop whatever the user's locale.
TEST(CFormat, DecimalSeparatorIsAFullStopInEveryLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because later setlocale calls may overwrite the string behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
        // A locale that is not installed gives null and leaves the current one in force, so it is
        // skipped.
        if (!std::setlocale(LC_NUMERIC, name)) {
            continue;
        }
        EXPECT_EQ(cformat("%09.5f,%0.1f", 8.5, -3.8), "008.50000,-3.8") << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(CFormat, LongOutputIsNotCut) {
    const std::string wide(1000, 'x');
    EXPECT_EQ(cformat("[%s]", wide.c_str()), "[" + wide + "]");
}

TEST(HexText, RendersBytesAsSpacedHexPairs) {
    EXPECT_EQ(hexText(Bytes{}), "");
    // Digits are lower case, 0x0f keeps its leading zero, and no space follows the last pair.
    EXPECT_EQ(hexText(Bytes{0x02, 0x00, 0xE2, 0x0f}), "02 00 e2 0f");
}

} // namespace
} // namespace tdl
