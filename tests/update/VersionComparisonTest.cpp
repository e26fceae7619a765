// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionComparison.h"

#include <gtest/gtest.h>
#include <string>

namespace tdl {
namespace {

struct Ordering {
    std::string a;
    std::string b;
    int expected; // sign of compare(a, b)
};

int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(VersionComparison, OrdersTextsWithDigitRunsByValue) {
    const std::string hugeRun(5000, '9');
    const std::string hugerRun = "1" + std::string(5000, '0');
    const Ordering table[] = {
        {"1.301", "1.305", -1},
        {"1.9", "1.10", -1},
        {"1.301", "1.41", 1}, // 301 is greater than 41
        {"1.301", "1.400", -1},
        {"1.41", "1.400", -1},
        {"1.300", "1.301", -1},
        {"2.000", "1.301", 1},
        {"0.1.0", "0.2.0", -1},
        {"1.301", "1.301", 0},
        {"", "", 0},
        // A prefix orders first.
        {"1.3", "1.3.1", -1},
        {"1.3", "1.3b", -1},
        {"", "0", -1},
        // Other characters by their codes, case counting.
        {"1.3a", "1.3b", -1},
        {"1.3B", "1.3a", -1},
        {"1.3-beta", "1.3.1", -1}, // '-' is below '.'
        {"1.a", "1.1", 1},         // 'a' is above '1'
        {"v2", "v10", -1},
        // Leading zeros do not count: equal values tie.
        {"1.05", "1.5", 0},
        {"01.2", "1.2", 0},
        {"1.00", "1.0", 0},
        {"1.000", "1.0001", -1},
        {"1.05x", "1.5y", -1},
        // Runs far beyond any integer type.
        {hugeRun, hugerRun, -1},
        {"1." + hugeRun, "1." + hugeRun, 0},
        {"000" + hugeRun, hugeRun, 0},
        {"1." + hugeRun + "8", "1." + hugeRun + "9", -1},
        // Bytes above 127 compare as unsigned codes (UTF-8 text by code point).
        {"1.3\xc3\xa9", "1.3z", 1},
    };
    for (const Ordering& row : table) {
        const std::string where = row.a.substr(0, 20) + " vs " + row.b.substr(0, 20);
        EXPECT_EQ(sign(VersionComparison::compare(row.a, row.b)), row.expected) << where;
        EXPECT_EQ(sign(VersionComparison::compare(row.b, row.a)), -row.expected) << where;
        EXPECT_EQ(VersionComparison::ordersBefore(row.a, row.b), row.expected < 0) << where;
    }
}

} // namespace
} // namespace tdl
