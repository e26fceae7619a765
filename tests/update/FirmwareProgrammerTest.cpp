// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FirmwareProgrammer.h"

#include "common/RecordingOperation.h"
#include "common/SRecords.h"
#include "common/ScriptedDevice.h"
#include "protocol/FirmwareLineMessage.h"
#include "protocol/TovrinDevice.h"
#include "support/ByteOrder.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using test::ScriptedByteChannel;

FirmwareImage imageOf(std::size_t lines) {
    const std::string text = test::s19Text(lines);
    std::optional<FirmwareImage> image = FirmwareImage::prepare(
        ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_TRUE(image);
    return *image;
}

std::string textOf(const Bytes& request) {
    return std::string(request.begin() + 3, request.end() - 1);
}

// An instrument that accepts every line, or answers one line (counted from
// 0) with `status`, or falls silent there.
class FirmwareProgrammerTest : public ::testing::Test, protected test::ScriptedDevice {
protected:
    FirmwareProgrammerTest() {
        channel->setResponder([this](ByteView written, ScriptedByteChannel& line) {
            const std::size_t index = lineCount++;
            if (textOf(Bytes(written.begin(), written.end())) ==
                FirmwareLineMessage::kClosingRecord) {
                return;
            }
            if (silentAt && *silentAt == index) {
                return;
            }
            const std::uint8_t status = rejectAt && *rejectAt == index ? 5 : 0;
            line.feed(
                FirmwareLineMessage::encodeStatus(ByteOrder::bigEndian16(written, 1), status));
        });
    }

    FirmwareProgrammingResult program(std::size_t lines) {
        const FirmwareImage image = imageOf(lines);
        test::RecordingOperation operation;
        const FirmwareProgrammingResult result =
            FirmwareProgrammer(device).program(image, operation);
        for (const test::RecordingOperation::Step& step : operation.steps) {
            EXPECT_EQ(step.total, lines);
            progress.push_back(FirmwareProgrammer::progressPercent(step.done, step.total));
        }
        return result;
    }

    // The number that went with the closing record, from the last write.
    std::uint16_t closingNumber() const {
        const Bytes& last = channel->writes().back();
        EXPECT_EQ(textOf(last), FirmwareLineMessage::kClosingRecord);
        return ByteOrder::bigEndian16(last, 1);
    }

    std::size_t lineCount = 0;
    std::optional<std::size_t> rejectAt;
    std::optional<std::size_t> silentAt;
    std::vector<int> progress;
};

TEST_F(FirmwareProgrammerTest, ProgressSteps) {
    struct Case {
        std::size_t lines;
        std::size_t reports;
        std::vector<int> first;
        int last;
    };
    const Case cases[] = {
        {250, 125, {0, 1, 2}, 100}, // every second line
        {251, 125, {0, 1, 2}, 99},  // the 251st line reports nothing
        {50, 50, {2, 4, 6}, 100},   // fewer than 100 lines: every line
        {2, 2, {50, 100}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        progress.clear();
        const FirmwareProgrammingResult result = program(c.lines);
        EXPECT_TRUE(result.succeeded());
        EXPECT_EQ(result.total, c.lines);
        EXPECT_EQ(result.closingNumber, c.lines);
        EXPECT_EQ(closingNumber(), c.lines);
        ASSERT_EQ(progress.size(), c.reports);
        EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + c.first.size()), c.first);
        EXPECT_EQ(progress.back(), c.last);
    }
}

TEST_F(FirmwareProgrammerTest, LinesGoInOrderWithTheirIndex) {
    const FirmwareImage image = imageOf(3);
    FirmwareProgrammer(device).program(image);
    ASSERT_EQ(channel->writes().size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(channel->writes()[i], FirmwareLineMessage::encode(image.lines()[i], i));
    }
    EXPECT_EQ(channel->writes()[3], FirmwareLineMessage::encode("SE050001DE2CEF", 3));
}

TEST_F(FirmwareProgrammerTest, RejectedTenthLineStopsTheProgramming) {
    rejectAt = 9;
    const FirmwareProgrammingResult result = program(250);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.failedLine, 9u);
    EXPECT_EQ(result.failedStatus, 5);
    EXPECT_EQ(result.closingNumber, 9u);
    EXPECT_EQ(channel->writes().size(), 11u); // lines 0 to 9 and the closing record
    EXPECT_EQ(closingNumber(), 9);
}

TEST_F(FirmwareProgrammerTest, SilentLineFailsWithStatusOne) {
    silentAt = 0;
    const FirmwareProgrammingResult result = program(20);
    EXPECT_EQ(result.failedLine, 0u);
    EXPECT_EQ(result.failedStatus, 1);
    EXPECT_EQ(closingNumber(), 0);
    EXPECT_TRUE(progress.empty());
}

TEST_F(FirmwareProgrammerTest, LineNumbersWrapPast65535) {
    const FirmwareProgrammingResult result = program(65538);
    ASSERT_TRUE(result.succeeded());
    const std::vector<Bytes>& writes = channel->writes();
    ASSERT_EQ(writes.size(), 65539u);
    EXPECT_EQ(ByteOrder::bigEndian16(writes[65535], 1), 65535);
    EXPECT_EQ(ByteOrder::bigEndian16(writes[65536], 1), 0);
    EXPECT_EQ(ByteOrder::bigEndian16(writes[65537], 1), 1);
    EXPECT_EQ(result.closingNumber, 65538u);
    EXPECT_EQ(closingNumber(), 2); // 65538's low 16 bits
}

TEST(FirmwareProgrammerStepTest, StepIsAHundredthAndNeverZero) {
    EXPECT_EQ(FirmwareProgrammer::progressStep(1), 1u);
    EXPECT_EQ(FirmwareProgrammer::progressStep(99), 1u);
    EXPECT_EQ(FirmwareProgrammer::progressStep(100), 1u);
    EXPECT_EQ(FirmwareProgrammer::progressStep(250), 2u);
    EXPECT_EQ(FirmwareProgrammer::progressStep(10000), 100u);
    EXPECT_EQ(FirmwareProgrammer::progressPercent(2, 250), 0);
    EXPECT_EQ(FirmwareProgrammer::progressPercent(250, 251), 99);
}

} // namespace
} // namespace tdl
