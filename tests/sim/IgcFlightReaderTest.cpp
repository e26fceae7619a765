// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator replays a recorded flight in the instrument's own numbers,
// taken from the file's digits as they stand.
#include "sim/IgcFlightReader.h"

#include "support/UtcTime.h"

#include <gtest/gtest.h>

namespace tdl::sim {
namespace {

// Feeds short IGC texts to the reader and pins both of its results. An accepted text yields a
// flight whose header and points are compared field by field, while a refused one yields no value
// and leaves the reason in the error string. The reading from disk is tested only on a path that
// does not exist.
TEST(IgcFlightReader, PointsAreTheDigitsOfTheBRecords) {
    const std::string text = "AXTRK7Q2ABCDEFGHIJKLM\r\n"
                             "HFDTE170819\r\n"
                             "B2359584554321N00612385EA0182301840\r\n"
                             "B2359594500999S17959999WV-001200000\r\n"
                             "B0000010000000N00000000EA9999999999\r\n";
    std::string error;
    const std::optional<IgcFlightReader::Flight> flight = IgcFlightReader::parse(text, error);
    ASSERT_TRUE(flight) << error;
    const std::int64_t day = *UtcTime::fromComponents(2019, 8, 17, 0, 0, 0);
    EXPECT_EQ(flight->header.date, day);
    EXPECT_EQ(flight->header.loggerId, "XTRK7Q2ABCDEFGHI") << "cut to the HRecord's field";

    // Degrees and minutes share one integer and the fraction counts ten-thousandths of a minute:
    // 4554321N is 45 degrees 54.321 minutes, so 4554 and 3210.
    struct Expected {
        std::int64_t time;
        bool south, west;
        std::uint16_t latitudeInt, latitudeFract, longitudeInt, longitudeFract;
        std::int16_t barometer, gps;
    };
    // Times are seconds from the midnight of the HFDTE date: 23:59:58 is 86398. The third record's
    // clock runs back to 00:00:01, which must count as the next day, 86400 + 1.
    const Expected expected[] = {
        {day + 86398, false, false, 4554, 3210, 612, 3850, 1823, 1840},
        {day + 86399, true, true, 4500, 9990, 17959, 9990, -12, 0},
        // Past midnight; five-digit altitudes beyond the instrument's 16 bits.
        {day + 86401, false, false, 0, 0, 0, 0, 32767, 32767},
    };
    // The loop indexes points by the expected count, so a differing size has to end the test here.
    ASSERT_EQ(flight->points.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const SimTrackPoint& p = flight->points[i];
        const Expected& e = expected[i];
        EXPECT_EQ(p.time, e.time);
        EXPECT_EQ(p.south, e.south);
        EXPECT_EQ(p.west, e.west);
        EXPECT_EQ(p.latitudeInt, e.latitudeInt);
        EXPECT_EQ(p.latitudeFract, e.latitudeFract);
        EXPECT_EQ(p.longitudeInt, e.longitudeInt);
        EXPECT_EQ(p.longitudeFract, e.longitudeFract);
        EXPECT_EQ(p.barometerElevation, e.barometer);
        EXPECT_EQ(p.gpsElevation, e.gps);
    }
}

TEST(IgcFlightReader, RefusesWhatItCannotReplay) {
    struct Case {
        const char* text;
        const char* error;
    };
    // In turn: a fix with no date before it, a B record cut short on the third line, and a dated
    // file without fixes.
    const Case cases[] = {
        {"AXTRK7Q2\r\nB1230054554321N00612385EA0182301840\r\n", "no HFDTE date record"},
        {"AXTRK7Q2\r\nHFDTE170819\r\nB12300545543\r\n",
         "line 3: a B record needs 35 characters, this one has 12"},
        {"AXTRK7Q2\r\nHFDTE170819\r\n", "the file holds no fixes (B records)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(IgcFlightReader::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(IgcFlightReader::readFile("/nonexistent/flight.igc", error));
    EXPECT_EQ(error, "/nonexistent/flight.igc: No such file or directory");
}

} // namespace
} // namespace tdl::sim
