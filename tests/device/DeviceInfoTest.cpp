// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "SimConnection.h"
#include "protocol/DeviceInfoExchange.h"
#include "protocol/DeviceInfoMessage.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using Fault = sim::DeviceInfoResponder::Fault;

// Bytes 1 to 4 hold the serial number, high byte first: 00 01 E2 40 is 123456. Bytes 7 and 8 hold
// the firmware version, 05 15, which is 5 * 256 + 21 = 1301, and byte 9 the battery value, 0x25 =
// 37. The AA BB between them and the 0x77 filler up to 18 bytes must not affect the result.
TEST(DeviceInfoMessage, DecodesTheAnswerAndIgnoresUninterpretedBytes) {
    Bytes answer{0x02, 0x00, 0x01, 0xE2, 0x40, 0xAA, 0xBB, 0x05, 0x15, 0x25};
    answer.resize(18, 0x77);
    const std::optional<DeviceInfo> info = DeviceInfoMessage::decode(answer);
    ASSERT_TRUE(info);
    EXPECT_EQ(*info,
              (DeviceInfo{{"DeviceId", 123456}, {"FirmwareVer", 1301}, {"BatteryVoltage", 37}}));
}

// Starts from a valid answer of 18 bytes and spoils one property at a time: 17 bytes, 19 bytes,
// then the right length again with a wrong first byte.
TEST(DeviceInfoMessage, RefusesWrongLengthOrFirstByte) {
    Bytes answer = DeviceInfoMessage::encode(1, 2, 3);
    EXPECT_TRUE(DeviceInfoMessage::decode(answer));
    EXPECT_FALSE(DeviceInfoMessage::decode(ByteView(answer).first(17)));
    answer.push_back(0);
    EXPECT_FALSE(DeviceInfoMessage::decode(answer));
    answer.pop_back();
    answer[0] = 0x03;
    EXPECT_FALSE(DeviceInfoMessage::decode(answer));
    EXPECT_FALSE(DeviceInfoMessage::decode(Bytes{}));
    // A units answer is exactly two bytes: 0x0D, then the value.
    EXPECT_EQ(DeviceInfoMessage::decodeUnits(Bytes{0x0D, 0x2A}), 0x2A);
    EXPECT_FALSE(DeviceInfoMessage::decodeUnits(Bytes{0x0E, 0x2A}));
    EXPECT_FALSE(DeviceInfoMessage::decodeUnits(Bytes{0x0D}));
}

TEST(DeviceInfo, ReadsTheInstrumentsValues) {
    test::SimConnection link;
    // The top bit is set, so a value taken through a signed 32-bit integer would come out negative
    // and not match.
    link.instrument.deviceInfo().setSerialNumber(0xDEADBEEF);
    link.instrument.deviceInfo().setFirmwareVersion(1420);
    link.instrument.deviceInfo().setBatteryVoltage(41);
    link.connect();
    const std::optional<DeviceInfo> info = link.device.getDeviceInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(*info, (DeviceInfo{
                         {"DeviceId", 0xDEADBEEF}, {"FirmwareVer", 1420}, {"BatteryVoltage", 41}}));
}

// Each misbehaviour costs one attempt: the request is sent once more at
// once and the second answer counts.
TEST(DeviceInfo, OneBadAnswerIsRetriedOnce) {
    for (const Fault fault : {Fault::Short, Fault::WrongId, Fault::Silent}) {
        test::SimConnection link;
        // A count of 1 spoils only the first answer, leaving the second attempt to succeed.
        link.instrument.deviceInfo().setFault(fault, 1);
        link.connect();
        // Created after connecting, so that it holds only the lines of the exchange under test.
        const LogCapture log;
        EXPECT_TRUE(link.device.getDeviceInfo()) << static_cast<int>(fault);
        EXPECT_EQ(log.count("Reading device info attempt has failed. Trying again"), 1u);
        EXPECT_FALSE(log.contains("Reading device info attempt has failed. Giving up"));
        EXPECT_TRUE(log.containsPrefix("getDeviceInfo: error, read bytes: "));
        // The spoiled request counts as served too, even when the instrument stayed silent.
        EXPECT_EQ(link.instrument.deviceInfo().requestsServed(), 2);
    }
}

TEST(DeviceInfo, TwoSilentAttemptsGiveNothing) {
    test::SimConnection link;
    // Four silent answers cover both reads below, at two attempts each: the first two go to the
    // device info, the other two to the units byte.
    link.instrument.deviceInfo().setFault(Fault::Silent, 4);
    link.connect();
    const LogCapture log;
    EXPECT_FALSE(link.device.getDeviceInfo().has_value());
    // Pins the whole sequence, so an extra attempt or a changed order fails. Nothing follows
    // "deviceReadDataOfLength 18: " because no byte arrived.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "deviceWriteData: 01",
                               "deviceReadDataOfLength 18: ",
                               "getDeviceInfo: error, read bytes: ",
                               "Reading device info attempt has failed. Trying again",
                               "deviceWriteData: 01",
                               "deviceReadDataOfLength 18: ",
                               "getDeviceInfo: error, read bytes: ",
                               "Reading device info attempt has failed. Giving up",
                           }));
    const LogCapture unitsLog;
    // This call reports a failed read as 0, so its result alone does not tell failure from a real
    // zero byte.
    EXPECT_EQ(link.device.downloadMeasurementUnitsBitfield(), 0);
    EXPECT_TRUE(
        unitsLog.contains("Reading measurements bitfield attempt has failed. Trying again"));
    EXPECT_TRUE(unitsLog.contains("Reading measurements bitfield attempt has failed. Giving up"));
}

// The wrong first byte makes the first answer unusable, so 0x2A can only come from the second
// attempt.
TEST(DeviceInfo, UnitsByteIsReadWithOneRetry) {
    test::SimConnection link;
    link.instrument.deviceInfo().setUnits(0x2A);
    link.instrument.deviceInfo().setFault(Fault::WrongId, 1);
    link.connect();
    EXPECT_EQ(link.device.downloadMeasurementUnitsBitfield(), 0x2A);
}

// A units byte of 0 that was read is not a failed read.
TEST(DeviceInfo, UnitsReadTellsAFailureFromAZeroByte) {
    // One row of the table. Without a fault, `faultCount` is not used; an empty `expected` stands
    // for a failed read.
    struct Case {
        const char* what;
        std::uint8_t units;
        std::optional<Fault> fault;
        int faultCount;
        std::optional<std::uint8_t> expected;
    };
    // A read has two attempts, so one fault still gives the value and two give nothing.
    const std::vector<Case> cases{
        {"zero byte", 0x00, std::nullopt, 0, 0x00},
        {"second attempt", 0x2A, Fault::WrongId, 1, 0x2A},
        {"both attempts silent", 0x2A, Fault::Silent, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::SimConnection link;
        link.instrument.deviceInfo().setUnits(c.units);
        if (c.fault) {
            link.instrument.deviceInfo().setFault(*c.fault, c.faultCount);
        }
        link.connect();
        // Compares optionals, so the first row passes only for a present 0, not for an empty
        // result.
        EXPECT_EQ(exchange::readMeasurementUnitsBitfield(link.device), c.expected);
    }
}

// The single log line shows that the call stops before any write and that a missing port is not
// retried.
TEST(DeviceInfo, WithoutAPortNothingIsSent) {
    test::RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    const LogCapture log;
    EXPECT_FALSE(device.getDeviceInfo().has_value());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"deviceFile is nil"});
}

} // namespace
} // namespace tdl
