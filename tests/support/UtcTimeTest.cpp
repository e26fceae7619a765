// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UtcTime.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace tdl {
namespace {

// Checks the conversion between UTC calendar components and seconds since 1970 in both directions,
// and the texts made from such seconds. Tables pin known dates and refused ones, a round trip then
// walks from year 1 to the end of year 9999, and the last test switches the process's time zone
// and puts it back.
TEST(UtcTime, ValidComponentsGiveSecondsSince1970) {
    struct Case {
        std::int64_t year;
        int month, day, hour, minute, second;
        std::int64_t seconds;
    };
    for (const Case& c :
         {Case{1970, 1, 1, 0, 0, 0, 0}, Case{2013, 5, 2, 9, 0, 0, 1367485200},
          Case{2000, 2, 29, 23, 59, 59, 951868799}, Case{2038, 1, 19, 3, 14, 8, 2147483648},
          Case{1969, 12, 31, 23, 59, 59, -1}, Case{2099, 12, 31, 0, 0, 0, 4102358400},
          Case{1, 1, 1, 0, 0, 0, -62135596800}}) {
        EXPECT_EQ(UtcTime::fromComponents(c.year, c.month, c.day, c.hour, c.minute, c.second),
                  c.seconds)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

// Years 1 to 9999 are the accepted span, so 0 and 10000 both fail. Second 60 fails too, which
// leaves a leap second without a value. 1900 divides by 100 but not by 400, so its 29 February is
// refused while that of 2000 is accepted above.
TEST(UtcTime, ComponentsOutOfRangeNameNoTime) {
    struct Case {
        std::int64_t year;
        int month, day, hour, minute, second;
    };
    for (const Case& c :
         {Case{2000, 0, 0, 0, 0, 0}, Case{2013, 13, 1, 0, 0, 0}, Case{2013, 5, 2, 24, 0, 0},
          Case{2013, 5, 2, 9, 60, 0}, Case{2013, 5, 2, 9, 0, 60}, Case{2013, 4, 31, 0, 0, 0},
          Case{2013, 2, 29, 0, 0, 0}, Case{1900, 2, 29, 0, 0, 0}, Case{2013, 5, 0, 0, 0, 0},
          Case{0, 1, 1, 0, 0, 0}, Case{10000, 1, 1, 0, 0, 0}, Case{2013, 5, 2, -1, 0, 0}}) {
        EXPECT_FALSE(
            UtcTime::fromComponents(c.year, c.month, c.day, c.hour, c.minute, c.second).has_value())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
}

TEST(UtcTime, InstrumentYearsAreTwoDigitsAfter2000) {
    EXPECT_EQ(UtcTime::fromInstrumentComponents(13, 5, 2, 9, 0, 0), 1367485200);
    EXPECT_EQ(UtcTime::fromInstrumentComponents(99, 12, 31, 23, 59, 59),
              UtcTime::fromComponents(2099, 12, 31, 23, 59, 59));
    // 100 is refused rather than read as 2100: the year must have at most two digits.
    EXPECT_FALSE(UtcTime::fromInstrumentComponents(100, 1, 1, 0, 0, 0).has_value());
    EXPECT_FALSE(UtcTime::fromInstrumentComponents(0, 0, 0, 0, 0, 0).has_value());
}

TEST(UtcTime, ComponentsRoundTripOverCenturies) {
    // The step is 3196776 seconds, 37 days less 24 seconds, so the time of day moves along with
    // the date instead of staying at midnight. The end, the first second of year 10000, is
    // excluded because it has no valid components.
    for (std::int64_t t = -62135596800; t < 253402300800; t += 86399 * 37 + 13) {
        const UtcTime::Components c = UtcTime::components(t);
        ASSERT_EQ(UtcTime::fromComponents(c.year, c.month, c.day, c.hour, c.minute, c.second), t)
            << t;
    }
}

// The texts of a UTC time do not depend on the computer's time zone.
TEST(UtcTime, TextsIgnoreTheTimeZone) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv below may invalidate the pointer getenv returned; afterwards that
    // pointer only tells whether TZ was set.
    const std::string saved = previous ? previous : "";
    for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
        setenv("TZ", zone, 1);
        tzset();
        EXPECT_EQ(UtcTime::dateTimeText(1367485260), "2013-05-02 09:01:00 +0000") << zone;
        EXPECT_EQ(UtcTime::timeOfDayText(1367485260), "090100") << zone;
        // One second before 1970 belongs to the previous day, so the division into days must round
        // down, not towards zero.
        EXPECT_EQ(UtcTime::timeOfDayText(-1), "235959") << zone;
    }
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The C library has to read the restored TZ again, or later tests in this process would keep
    // the last zone.
    tzset();
}

} // namespace
} // namespace tdl
