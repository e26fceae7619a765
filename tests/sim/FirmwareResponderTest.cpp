// SPDX-License-Identifier: GPL-3.0-or-later
// Programming the simulated instrument over a pseudo-terminal.
#include "sim/FirmwareResponder.h"

#include "common/SRecords.h"
#include "common/SimConnection.h"
#include "protocol/FirmwareLineMessage.h"
#include "update/FirmwareProgrammer.h"

#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace tdl {
namespace {

// Short, to keep the tests quick, and shared by the responder and the wait for it so that the two
// stay in step.
constexpr auto kRestart = std::chrono::milliseconds(100);

FirmwareImage imageOf(std::size_t lines) {
    const std::string text = test::s19Text(lines);
    return *FirmwareImage::prepare(
        ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

class FirmwareResponderTest : public ::testing::Test {
protected:
    FirmwareResponderTest()
        : firmware(
              sim.instrument.emplaceHandler<sim::FirmwareResponder>(sim.instrument.deviceInfo())) {
        firmware.setRestartDuration(kRestart);
        firmware.setNewFirmwareVersion(1400);
    }

    // The firmware version after the restart that follows the closing
    // record.
    std::uint32_t versionAfterRestart() {
        // The 100 ms on top of the restart time give the instrument room to answer again. No
        // answer is returned as version 0, which matches none of the expected versions.
        std::this_thread::sleep_for(kRestart + std::chrono::milliseconds(100));
        const std::optional<DeviceInfo> info = sim.device.getDeviceInfo();
        return info ? info->at(kFirmwareVerKey) : 0;
    }

    // Must be declared before `firmware`: members are initialised in this order, and the reference
    // refers to a handler that `sim` owns.
    test::SimConnection sim;
    sim::FirmwareResponder& firmware;
};

TEST_F(FirmwareResponderTest, CompleteProgrammingRestartsWithTheNewVersion) {
    sim.connect();
    const FirmwareImage image = imageOf(30);
    const FirmwareProgrammingResult result = FirmwareProgrammer(sim.device).program(image);
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(firmware.lines(), image.lines());
    // Lines are numbered from 0, so 30 lines run from 0 to 29 and the closing record carries the
    // next number, 30.
    std::vector<std::uint16_t> numbers(30);
    std::iota(numbers.begin(), numbers.end(), std::uint16_t{0});
    EXPECT_EQ(firmware.lineNumbers(), numbers);
    EXPECT_EQ(versionAfterRestart(), 1400u);
    EXPECT_EQ(firmware.closingNumbers(), std::vector<std::uint16_t>{30});
    EXPECT_EQ(firmware.restarts(), 1);
}

TEST_F(FirmwareResponderTest, FaultsStopTheProgrammingAndKeepTheOldVersion) {
    struct Case {
        const char* name;
        std::optional<std::size_t> rejectAt;
        std::optional<std::size_t> silentFrom;
        std::int64_t status;
    };
    const Case cases[] = {
        {"RejectedLine", 9, std::nullopt, 5},
        {"SilentLine", std::nullopt, 9, 1},
    };
    sim.connect();
    int restarts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both faults are set on every pass, so the empty optional clears the one left from the
        // case before. The instrument is shared too, hence the running count of restarts.
        firmware.setRejectLine(c.rejectAt);
        firmware.setSilentFromLine(c.silentFrom);
        const FirmwareProgrammingResult result =
            FirmwareProgrammer(sim.device).program(imageOf(30));
        EXPECT_EQ(result.failedLine, 9u);
        EXPECT_EQ(result.failedStatus, c.status);
        EXPECT_EQ(versionAfterRestart(), 1301u);
        EXPECT_EQ(firmware.closingNumbers().back(), 9);
        EXPECT_EQ(firmware.restarts(), ++restarts);
    }
}

TEST_F(FirmwareResponderTest, InstrumentChecksTheChecksum) {
    sim.connect();
    // The last byte is the ones' complement of the sum of the bytes after S0: 06 + 00 + 00 + 48 +
    // 44 + 52 is E4 in hexadecimal, and its complement is 1B. The next line is off by one, and the
    // last lacks the byte altogether.
    EXPECT_EQ(sim.device.uploadFirmwareLine("S00600004844521B", 0), 0);
    EXPECT_EQ(sim.device.uploadFirmwareLine("S00600004844521C", 1),
              sim::FirmwareResponder::kBadChecksum);
    EXPECT_EQ(sim.device.uploadFirmwareLine("S0060000484452", 2),
              sim::FirmwareResponder::kBadChecksum);
}

} // namespace
} // namespace tdl
