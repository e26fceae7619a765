// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "common/ScriptedDevice.h"
#include "protocol/FirmwareLineMessage.h"
#include "protocol/TovrinDevice.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using test::ScriptedByteChannel;

// Drives the firmware calls of the device over a scripted channel that records what is written and
// how many bytes are asked for. A line travels as 0x0B, its number in two bytes with the high one
// first, its text and a closing zero. An uploaded line is then answered with four bytes, whereas
// the closing record must not wait for an answer at all.
Bytes textBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

class FirmwareExchangeTest : public ::testing::Test, protected test::ScriptedDevice {
protected:
    LogCapture log;
};

TEST_F(FirmwareExchangeTest, LineBytesOnTheWire) {
    struct Case {
        std::string_view line;
        std::uint64_t number;
        Bytes head;
    };
    // Only the low 16 bits of the number are sent: 70000 - 65536 = 4464, which is 0x1170, and
    // 65536 itself goes out as zero.
    const Case cases[] = {
        {"S00600004844521B", 300, {0x0B, 0x01, 0x2C}},
        {"S00600004844521B", 70000, {0x0B, 0x11, 0x70}},
        {"S00600004844521B", 65535, {0x0B, 0xFF, 0xFF}},
        {"S00600004844521B", 65536, {0x0B, 0x00, 0x00}},
        {"", 1, {0x0B, 0x00, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        device.uploadFirmwareLine(c.line, c.number);
        ASSERT_FALSE(channel->writes().empty());
        EXPECT_EQ(channel->writes().back(), concat({c.head, textBytes(c.line), {0x00}}));
        EXPECT_EQ(channel->readCounts().back(), 4u);
    }
    // The first case again, as a plain count: 3 bytes of head, 16 of text and the closing zero.
    EXPECT_EQ(channel->writes().front().size(), 20u);
}

TEST_F(FirmwareExchangeTest, StatusFromTheLastAnswerByte) {
    struct Case {
        const char* name;
        Bytes answer;
        std::int64_t status;
    };
    // The first three bytes do not matter, even when they fail to echo the line. ThreeBytes ends
    // in zero but must not pass for an accepted line: a short answer gives 1, as silence does.
    const Case cases[] = {
        {"Accepted", {0xAA, 0xBB, 0xCC, 0x00}, 0},
        {"Rejected", {0x0B, 0x01, 0x2C, 0x05}, 5},
        {"RejectedWithTheHighestStatus", {0x00, 0x00, 0x00, 0xFF}, 255},
        {"ThreeBytes", {0x0B, 0x01, 0x00}, 1},
        {"Silence", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        channel->answerWrites({c.answer});
        EXPECT_EQ(device.uploadFirmwareLine("S9030000FC", 0), c.status);
    }
}

TEST_F(FirmwareExchangeTest, ClosingRecordIsSentAndNotAnswered) {
    device.rebootDeviceAfterFirmwareUpdate(FirmwareLineMessage::kClosingRecord, 1200);
    ASSERT_EQ(channel->writes().size(), 1u);
    EXPECT_EQ(channel->writes()[0],
              concat({{0x0B, 0x04, 0xB0}, textBytes("SE050001DE2CEF"), {0x00}}));
    EXPECT_EQ(channel->writes()[0].size(), 18u);
    EXPECT_TRUE(channel->readCounts().empty());
}

TEST_F(FirmwareExchangeTest, NoPortSendsNothing) {
    device.setDeviceFile(nullptr);
    EXPECT_EQ(device.uploadFirmwareLine("S9030000FC", 3), 1);
    device.rebootDeviceAfterFirmwareUpdate(FirmwareLineMessage::kClosingRecord, 3);
    // One line from each of the two calls; the upload also returns 1, the same status as for an
    // unanswered line.
    EXPECT_EQ(log.count("deviceFile is nil"), 2u);
    EXPECT_FALSE(log.containsPrefix("deviceWriteData"));
}

} // namespace
} // namespace tdl
