// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LocationSample.h"

#include "support/CFormat.h"
#include "support/UtcTime.h"

#include <cinttypes>
#include <cmath>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// The exact doubles matter: the last bit shows in printed coordinates.
TEST(LocationIntFractToDegrees, GivesTheExactDoubles) {
    struct Case {
        std::uint16_t intPart, fractPart;
        double degrees;
    };
    // The integer part packs degrees and whole minutes as degrees * 100 + minutes, and the
    // fraction counts ten-thousandths of a minute. So 712 and 1234 read as 7 degrees 12.1234
    // minutes, and 7 + 12.1234 / 60 gives 7.20205667. The 65535 pair shows that nothing is
    // range-checked: it becomes 655 degrees 41.5535 minutes.
    for (const Case& c :
         {Case{4630, 0, 46.49999999999999}, Case{4624, 5000, 46.40833333333334},
          Case{712, 1234, 7.2020566666666666}, Case{4699, 0, 47.650000000000006}, Case{0, 0, 0.0},
          Case{9000, 0, 90.0}, Case{18000, 0, 180.0}, Case{65535, 65535, 655.6925583333334}}) {
        EXPECT_EQ(locationIntFractToDegrees(c.intPart, c.fractPart), c.degrees)
            << c.intPart << " " << c.fractPart;
    }
}

// Fifteen bytes, with big-endian words after the type: 0x003C is 60 seconds after the reference
// time, 0x1216 and 0x0000 are latitude 4630 and 0, 0x02C8 and 0x04D2 are longitude 712 and 1234,
// and 0x01F4 and 0x01F9 are the altitudes 500 and 505. Tests that patch bytes by index depend on
// this layout.
Bytes exampleRecord(std::uint8_t recordType) {
    return {recordType, 0x00, 0x3C, 0x12, 0x16, 0x00, 0x00, 0x02,
            0xC8,       0x04, 0xD2, 0x01, 0xF4, 0x01, 0xF9};
}

const std::optional<std::int64_t> k20130502At0900 = UtcTime::fromComponents(2013, 5, 2, 9, 0, 0);

TEST(LocationSample, FromTheInstrumentsRecord) {
    const LocationSample s =
        LocationSample::initWithLogRecord(exampleRecord(0xFA), k20130502At0900);
    // The record holds only an offset, so 09:01:00 is the reference 09:00:00 plus its 60 seconds.
    EXPECT_EQ(s.sampleDate, UtcTime::fromComponents(2013, 5, 2, 9, 1, 0));
    EXPECT_EQ(s.latitude, 46.49999999999999);
    EXPECT_EQ(s.longitude, 7.2020566666666666);
    EXPECT_EQ(s.deviceLatitudeInt, 4630);
    EXPECT_EQ(s.deviceLatitudeFract, 0);
    EXPECT_EQ(s.deviceLongitudeInt, 712);
    EXPECT_EQ(s.deviceLongitudeFract, 1234);
    EXPECT_EQ(s.barometerElevation, 500);
    EXPECT_EQ(s.gpsElevation, 505);
    EXPECT_EQ(s.description(), "time: 2013-05-02 09:01:00 +0000, lat: 46.50000, lon: 7.20206, "
                               "barometerElevation: 500, gpsElevation: 505");
}

TEST(LocationSample, RecordTypeGivesTheHemispheres) {
    struct Case {
        std::uint8_t recordType;
        double latitude, longitude;
    };
    // The two low bits of the type carry the signs: a set lowest bit makes the latitude negative,
    // and a clear second bit makes the longitude negative. 0xF9 ends in binary 01, so both are
    // negative.
    for (const Case& c : {Case{0xFA, 46.49999999999999, 7.2020566666666666},
                          Case{0xFB, -46.49999999999999, 7.2020566666666666},
                          Case{0xF8, 46.49999999999999, -7.2020566666666666},
                          Case{0xF9, -46.49999999999999, -7.2020566666666666}}) {
        const LocationSample s =
            LocationSample::initWithLogRecord(exampleRecord(c.recordType), k20130502At0900);
        EXPECT_EQ(s.latitude, c.latitude) << int{c.recordType};
        EXPECT_EQ(s.longitude, c.longitude) << int{c.recordType};
        EXPECT_EQ(s.deviceLatitudeInt, 4630) << "raw numbers keep no hemisphere";
        EXPECT_EQ(s.deviceLongitudeInt, 712);
    }
}

TEST(LocationSample, ZeroInTheSouthAndWestIsNegativeZero) {
    Bytes record = exampleRecord(0xF9);
    // Bytes 3 to 10 are the four position words. Time and altitudes stay as they were, so the
    // description below differs from the usual one only in its coordinates.
    std::fill(record.begin() + 3, record.begin() + 11, std::uint8_t{0});
    const LocationSample s = LocationSample::initWithLogRecord(record, k20130502At0900);
    // -0.0 compares equal to 0.0, so EXPECT_EQ could not tell them apart; only the sign bit shows
    // that the hemisphere was applied to a zero.
    EXPECT_TRUE(std::signbit(s.latitude));
    EXPECT_TRUE(std::signbit(s.longitude));
    EXPECT_EQ(s.description(), "time: 2013-05-02 09:01:00 +0000, lat: -0.00000, lon: -0.00000, "
                               "barometerElevation: 500, gpsElevation: 505");
}

TEST(LocationSample, SignedAltitudesAndTheLargestTimeOffset) {
    Bytes record = exampleRecord(0xFA);
    // The offset 0xFFFF must be read unsigned, as 65535 seconds; read signed it would be one
    // second before the reference. The altitudes are the opposite case: 0xFF38 is -200 and 0x8000
    // is -32768 in two's complement.
    record[1] = 0xFF;
    record[2] = 0xFF;
    record[11] = 0xFF;
    record[12] = 0x38;
    record[13] = 0x80;
    record[14] = 0x00;
    const LocationSample s = LocationSample::initWithLogRecord(record, k20130502At0900);
    EXPECT_EQ(s.barometerElevation, -200);
    EXPECT_EQ(s.gpsElevation, -32768);
    // 18 h 12 min 15 s after 09:00:00.
    EXPECT_EQ(s.sampleDate, UtcTime::fromComponents(2013, 5, 3, 3, 12, 15));
}

TEST(LocationSample, WithoutReferenceTimeKeepsPositionAndAltitudes) {
    // Without a reference the offset cannot become a date, but that must not discard the rest of
    // the record.
    const LocationSample s = LocationSample::initWithLogRecord(exampleRecord(0xFB), std::nullopt);
    EXPECT_FALSE(s.sampleDate.has_value());
    EXPECT_EQ(s.latitude, -46.49999999999999);
    EXPECT_EQ(s.deviceLongitudeFract, 1234);
    EXPECT_EQ(s.gpsElevation, 505);
    EXPECT_EQ(s.description(), "time: (none), lat: -46.50000, lon: 7.20206, "
                               "barometerElevation: 500, gpsElevation: 505");
}

TEST(LocationSample, ShortRecordIsNotRead) {
    const Bytes record = exampleRecord(0xFA);
    // One byte less than a whole record is enough to leave the sample at its defaults, even though
    // the position bytes are all present.
    const LocationSample s = LocationSample::initWithLogRecord(
        ByteView(record).first(LocationSample::kLogRecordSize - 1), k20130502At0900);
    EXPECT_FALSE(s.sampleDate.has_value());
    EXPECT_EQ(s.deviceLatitudeInt, 0);
}

// The description is written without printf; it must be printf's text for
// every value, the rounding of halfway decimals and negative zero included.
TEST(LocationSample, DescriptionIsThePrintfText) {
    // Besides values near a rounding step in the fifth decimal, the list has 1e-300, which prints
    // as zeros but keeps its sign when negated, and 1e300, which needs 301 digits before the
    // point.
    const double positions[] = {0.0,       -0.0,       46.5,      7.2020566666666666, 0.000005,
                                0.000015,  -0.0000049, 89.999995, 179.999999,         -180.0,
                                12.345675, 1e-300,     1e300,     46.49999999999999};
    // These are the epoch, 2013-05-02 09:01:00, the first second of year 1, the last second of
    // year 9999 and the second after it. Year 1 needs padding to four digits, and year 10000 must
    // widen to five.
    const std::int64_t times[] = {0, 1367485260, -62135596800, 253402300799, 253402300800};
    for (const double latitude : positions) {
        for (const std::int64_t time : times) {
            LocationSample s;
            s.sampleDate = time;
            s.latitude = latitude;
            s.longitude = -latitude;
            s.barometerElevation = -32768;
            s.gpsElevation = 32767;
            const std::string expected = cformat(
                "time: %s, lat: %0.5f, lon: %0.5f, barometerElevation: %d, gpsElevation: %d",
                cformat("%04" PRId64 "-%02d-%02d %02d:%02d:%02d +0000",
                        UtcTime::components(time).year, UtcTime::components(time).month,
                        UtcTime::components(time).day, UtcTime::components(time).hour,
                        UtcTime::components(time).minute, UtcTime::components(time).second)
                    .c_str(),
                latitude, -latitude, -32768, 32767);
            EXPECT_EQ(s.description(), expected);
        }
    }
}

// The same over many positions as the instrument's records give them
// (degrees and thousandths of minutes) and arbitrary doubles.
TEST(LocationSample, DescriptionIsThePrintfTextForManyPositions) {
    // A fixed seed makes a failing position reproducible. The generator wraps modulo 2^64, and
    // dropping the low 11 bits leaves 53, which a double holds exactly.
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    };
    LocationSample s;
    for (int i = 0; i < 50000; ++i) {
        const double recordLike =
            static_cast<double>(next() % 181) + static_cast<double>(next() % 60000) / 60000.0;
        // Dividing by 2^53 gives a value in [0, 1), so the result lies in [-180, 180).
        const double arbitrary = static_cast<double>(next()) / 9007199254740992.0 * 360.0 - 180.0;
        s.latitude = (i % 2 ? -1 : 1) * recordLike;
        s.longitude = arbitrary;
        const std::string expected =
            cformat("time: (none), lat: %0.5f, lon: %0.5f, barometerElevation: 0, gpsElevation: 0",
                    s.latitude, s.longitude);
        // ASSERT rather than EXPECT, so that one formatting error stops the loop at its first
        // position and does not report thousands.
        ASSERT_EQ(s.description(), expected);
    }
}

} // namespace
} // namespace tdl
