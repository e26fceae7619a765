// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/FlightListMessage.h"

#include "protocol/MeasurementUnits.h"
#include "records/FlightRecord.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using Kind = FlightListMessage::Answer::Kind;

// Checks how one answer of the flight list is told apart, taken to pieces and converted to the
// pilot's units. Tests of the layout pass bytes through decode, some encoded from this sample
// entry and some set by hand, while tests of the units hand the entry straight to flightRecord
// with a bitfield. The expected values further down are worked out from the numbers here, so
// changing one means recalculating them.
FlightListMessage::Entry sampleEntry() {
    FlightListMessage::Entry e;
    e.flightNumber = 12;
    e.hour = 9;
    e.minute = 5;
    e.day = 2;
    e.month = 5;
    e.year = 13;
    e.duration = 5430;
    e.startAltitude = 1000;
    e.endAltitude = 0;
    // The highest value 16 bits can hold, so that the conversion to feet, 215010, has to be done
    // in a wider type.
    e.maxAltitude = 65535;
    e.maxDistance = 1234;
    e.maxLift = 25;
    e.avgLift = 12;
    e.maxSink = -30;
    e.maxTemperature = 50;
    e.minTemperature = 31;
    // Degrees and whole minutes share the first number and the second holds ten-thousandths of a
    // minute: {712, 1234} is 7 degrees and 12.1234 minutes, or about 7.20206 degrees.
    e.launchLatitude = {4630, 0};
    e.launchLongitude = {712, 1234};
    e.landingLatitude = {4624, 5000};
    e.landingLongitude = {0, 0};
    e.maxGroundSpeed = 562;
    e.maxWindSpeed = 201;
    return e;
}

TEST(FlightListMessage, EncodedEntryDecodesToTheSameNumbers) {
    const Bytes answer = FlightListMessage::encode(sampleEntry(), 3, 85);
    // The 85 bytes of the block follow four bytes of header: the id, two for the block number and
    // one for the size. A round trip cannot reveal an offset that encoding and decoding both get
    // wrong, which is why the next test builds its answer by hand.
    ASSERT_EQ(answer.size(), 89u);
    EXPECT_EQ(FlightListMessage::decodeEntry(answer), sampleEntry());
    const FlightListMessage::Answer decoded = FlightListMessage::decode(answer, 0x01);
    EXPECT_EQ(decoded.kind, Kind::Flight);
    EXPECT_EQ(decoded.blockNumber, 3);
    EXPECT_EQ(decoded.blockSize, 85);
}

// The offsets of the answer, checked against a hand-made one in which
// every field holds a different number.
TEST(FlightListMessage, ReadsEveryFieldAtItsOffset) {
    // 53 bytes is the shortest answer taken as a flight. Bytes 4, 5, 39 and 48 belong to no field
    // checked here and keep the 0xEE, so a field read one byte off shows up as a wrong number.
    Bytes answer(53, 0xEE);
    const auto put16 = [&](std::size_t offset, std::uint16_t value) {
        answer[offset] = static_cast<std::uint8_t>(value >> 8);
        answer[offset + 1] = static_cast<std::uint8_t>(value);
    };
    answer[0] = 0x05;
    put16(1, 7);
    answer[3] = 0x55;
    put16(6, 0x0102);
    const std::uint8_t clock[] = {3, 4, 5, 6, 7};
    std::copy(std::begin(clock), std::end(clock), answer.begin() + 8);
    put16(13, 5430);
    put16(15, 1520);
    put16(17, 2210);
    put16(19, 1234);
    put16(21, 43);
    put16(23, 12);
    // The same two bytes as in the average lift above, to show that only the sink is signed:
    // 0xFFDA is 65498 there and 65498 - 65536 = -38 here.
    put16(25, 0xFFDA);
    put16(27, 0xFFDA);
    answer[29] = 0x12;
    answer[30] = 0x16;
    put16(31, 4630);
    put16(33, 0);
    put16(35, 712);
    put16(37, 1234);
    put16(40, 4624);
    put16(42, 5000);
    put16(44, 725);
    put16(46, 0);
    put16(49, 562);
    put16(51, 201);
    // With only bit 0 set the temperatures stay in Fahrenheit and the other fields metric, so the
    // record can be compared with the raw numbers.
    const FlightListMessage::Answer a = FlightListMessage::decode(answer, 0x01);
    ASSERT_EQ(a.kind, Kind::Flight);
    EXPECT_EQ(a.blockNumber, 7);
    EXPECT_EQ(a.blockSize, 0x55);
    const FlightRecord& r = a.record;
    EXPECT_EQ(r.flightNumber, 0x0102);
    EXPECT_EQ(r.hour, 3);
    EXPECT_EQ(r.minute, 4);
    EXPECT_EQ(r.day, 5);
    EXPECT_EQ(r.month, 6);
    EXPECT_EQ(r.year, 7);
    EXPECT_EQ(r.duration, 5430);
    EXPECT_EQ(r.startAltitude, 1520);
    EXPECT_EQ(r.endAltitude, 2210);
    EXPECT_EQ(r.maxAltitude, 1234);
    EXPECT_EQ(r.maxDistance, 43);
    EXPECT_EQ(r.maxLift, 12);
    EXPECT_EQ(r.avgLift, 0xFFDA); // unsigned
    EXPECT_EQ(r.maxSink, -38);    // signed
    EXPECT_EQ(r.maxTemperature, 0x12);
    EXPECT_EQ(r.minTemperature, 0x16);
    // Compared exactly, down to the last digit: the conversion gives this and not 46.5, so even
    // reordering its arithmetic can fail the test.
    EXPECT_EQ(r.launchLatitude, 46.49999999999999);
    EXPECT_EQ(r.launchLongitude, 7.2020566666666666);
    EXPECT_EQ(r.landingLatitude, 46.40833333333334);
    EXPECT_DOUBLE_EQ(r.landingLongitude, 7.0 + 25.0 / 60.0);
    EXPECT_EQ(r.maxGroundSpeed, 562);
    EXPECT_EQ(r.maxWindSpeed, 201);
}

TEST(FlightListMessage, SignedSinkAndCoordinateBytes) {
    FlightListMessage::Entry e = sampleEntry();
    Bytes answer = FlightListMessage::encode(e, 0, 0);
    answer[27] = 0xFF;
    answer[28] = 0xC4; // -60
    // 0x1216 is 4630, which is 46 degrees and 30 minutes.
    answer[31] = 0x12;
    answer[32] = 0x16;
    answer[33] = 0x00;
    answer[34] = 0x00;
    const FlightRecord r = FlightListMessage::decode(answer, 0x01).record;
    EXPECT_EQ(r.maxSink, -60);
    EXPECT_EQ(r.launchLatitude, 46.49999999999999);
    // The row gives coordinates as degrees, minutes and ten-thousandths, so it shows 46.30.0000
    // where the record's number is just below 46.5.
    EXPECT_TRUE(r.recordCsvString().ends_with(",46.30.0000,7.12.1234,46.24.5000,0.0.0000"))
        << r.recordCsvString();
}

TEST(FlightListMessage, JudgesTheAnswerByIdAndLength) {
    struct Case {
        std::size_t length;
        std::uint8_t id;
        Kind kind;
    };
    // The id is judged before the length, so a single byte with a wrong id is not called too
    // short; an empty answer has no id and is. Exactly 49 bytes mean the end of the list, and from
    // 53 on the answer counts as a flight even if it is cut before byte 89.
    const Case cases[] = {
        {0, 0x05, Kind::TooShort},        {1, 0x05, Kind::TooShort},
        {48, 0x05, Kind::TooShort},       {49, 0x05, Kind::EndMarker},
        {50, 0x05, Kind::TooShort},       {51, 0x05, Kind::TooShort},
        {52, 0x05, Kind::TooShort},       {53, 0x05, Kind::Flight},
        {88, 0x05, Kind::Flight},         {89, 0x05, Kind::Flight},
        {49, 0x04, Kind::WrongMessageId}, {89, 0x06, Kind::WrongMessageId},
        {1, 0x00, Kind::WrongMessageId},
    };
    for (const Case& c : cases) {
        Bytes answer = FlightListMessage::encode(sampleEntry(), 1, 85);
        answer.resize(c.length, 0);
        if (!answer.empty()) {
            answer[0] = c.id;
        }
        EXPECT_EQ(FlightListMessage::decode(answer, 0).kind, c.kind)
            << "length " << c.length << " id " << int{c.id};
    }
}

TEST(MeasurementUnits, ConvertsEachFieldAsTheBitSays) {
    const FlightListMessage::Entry e = sampleEntry();
    const FlightRecord metric = FlightListMessage::flightRecord(e, 0x00);
    EXPECT_EQ(metric.startAltitude, 1000);
    EXPECT_EQ(metric.maxDistance, 1234);
    EXPECT_EQ(metric.maxLift, 25);
    EXPECT_EQ(metric.maxSink, -30);
    EXPECT_EQ(metric.maxGroundSpeed, 562);
    EXPECT_TRUE(metric.dayComesBeforeMonthDateFormat);

    const FlightRecord imperial = FlightListMessage::flightRecord(e, 0x3F);
    EXPECT_EQ(imperial.startAltitude, 3281);
    EXPECT_EQ(imperial.endAltitude, 0);
    EXPECT_EQ(imperial.maxAltitude, 215010);
    EXPECT_DOUBLE_EQ(imperial.maxDistance, 766.771814);
    // Lift is multiplied by 196.850394 and then raised by 5: 25 gives 4921.25985 + 5. The 5 is
    // added to a negative sink as well, so -30 gives -5905.51182 + 5.
    EXPECT_DOUBLE_EQ(imperial.maxLift, 4926.25985);
    EXPECT_DOUBLE_EQ(imperial.avgLift, 12 * 196.850394 + 5);
    EXPECT_DOUBLE_EQ(imperial.maxSink, -5900.51182);
    EXPECT_EQ(imperial.maxTemperature, 50);
    EXPECT_EQ(imperial.minTemperature, 31);
    EXPECT_DOUBLE_EQ(imperial.maxGroundSpeed, 349.2268);
    EXPECT_DOUBLE_EQ(imperial.maxWindSpeed, 201 * 0.6214);
    EXPECT_FALSE(imperial.dayComesBeforeMonthDateFormat);
    EXPECT_EQ(imperial.recordCsvString().substr(0, 47),
              "12,5/2/13,09:05,90:30,3281,0,215010,7.67,492.6,");

    // Bits 6 and 7 change nothing.
    const FlightRecord high = FlightListMessage::flightRecord(e, 0xC0);
    EXPECT_EQ(high.recordCsvString(), metric.recordCsvString());
}

TEST(MeasurementUnits, TemperaturesTruncateTowardZero) {
    struct Case {
        std::int32_t fahrenheit;
        std::int32_t celsius;
    };
    // 31 Fahrenheit is -0.56 Celsius and becomes 0, and 0 is -17.78 and becomes -17, where
    // rounding would give -1 and -18.
    for (const Case c :
         {Case{50, 10}, Case{31, 0}, Case{0, -17}, Case{32, 0}, Case{255, 123}, Case{23, -5}}) {
        EXPECT_EQ(MeasurementUnits::fahrenheitToCelsius(c.fahrenheit), c.celsius) << c.fahrenheit;
    }
    struct Feet {
        std::int32_t metres;
        std::int32_t feet;
    };
    // Feet are rounded to the nearest, unlike the temperatures: 2 metres are 6.56 feet and give 7.
    for (const Feet c :
         {Feet{1000, 3281}, Feet{0, 0}, Feet{65535, 215010}, Feet{1, 3}, Feet{2, 7}}) {
        EXPECT_EQ(MeasurementUnits::metresToFeet(c.metres), c.feet) << c.metres;
    }
}

// Each bit acts on its own fields only.
TEST(MeasurementUnits, OneBitAtATime) {
    const FlightListMessage::Entry e = sampleEntry();
    const FlightRecord base = FlightListMessage::flightRecord(e, 0x01 | 0x08);
    struct Case {
        std::uint8_t bit;
        const char* row;
    };
    // The row prints distance in hundredths and lift, sink and speed in tenths of the record's
    // number: 4926.26 appears as 492.6. Bit 3 is set in every case, hence the month first in each
    // row.
    const Case cases[] = {
        {0x00, "12,5/2/13,09:05,90:30,1000,0,65535,12.34,2.5,1.2,-3.0,10,0,56.2,20.1"},
        {0x02, "12,5/2/13,09:05,90:30,1000,0,65535,7.67,2.5,1.2,-3.0,50,31,56.2,20.1"},
        {0x04, "12,5/2/13,09:05,90:30,3281,0,215010,12.34,2.5,1.2,-3.0,50,31,56.2,20.1"},
        {0x10, "12,5/2/13,09:05,90:30,1000,0,65535,12.34,2.5,1.2,-3.0,50,31,34.9,12.5"},
        {0x20, "12,5/2/13,09:05,90:30,1000,0,65535,12.34,492.6,236.7,-590.1,50,31,56.2,20.1"},
    };
    for (const Case& c : cases) {
        // Bit 0 set keeps Fahrenheit; the case without it shows Celsius.
        const std::uint8_t bits = c.bit == 0 ? 0x08 : static_cast<std::uint8_t>(c.bit | 0x09);
        const std::string row = FlightListMessage::flightRecord(e, bits).recordCsvString();
        // Only the length of the expected text is compared, as the coordinates that follow do not
        // depend on the bits under test.
        EXPECT_EQ(row.substr(0, std::string(c.row).size()), c.row) << int{c.bit};
    }
    EXPECT_FALSE(base.dayComesBeforeMonthDateFormat);
}

} // namespace
} // namespace tdl
