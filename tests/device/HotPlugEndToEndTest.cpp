// SPDX-License-Identifier: GPL-3.0-or-later
#include "Testbed.h"
#include "common/RecordingDelegate.h"
#include "protocol/TovrinDevice.h"
#include "sim/SimulatedInstrument.h"

#include <unistd.h>

namespace tdl::test {
namespace {

// A simulated instrument plugged in while discovery runs: the device object
// opens the emulated node as it would a real port, and the instrument
// answers on the node's far end.
TEST(HotPlugEndToEnd, APluggedInSimulatedInstrumentAnswersDeviceInformation) {
    ASSERT_TRUE(Testbed::preloaded()) << "run under tests/device/run-under-umockdev";
    Testbed testbed;
    RecordingDelegate delegate;
    TovrinDevice device(&delegate);
    device.setSleepFunction([](std::chrono::milliseconds) {});
    device.registerForSerialDeviceNotifications();

    testbed.add(usbSerialRecord("1-1", "2504", "0300", "ttyACM0"));
    const int farEnd = testbed.deviceFarEnd("/dev/ttyACM0");
    ASSERT_GE(farEnd, 0);
    sim::SimulatedInstrument instrument(::dup(farEnd), "/dev/ttyACM0");
    ASSERT_TRUE(instrument.error().empty()) << instrument.error();
    instrument.deviceInfo().setSerialNumber(0x00ABCDEF);
    instrument.deviceInfo().setFirmwareVersion(1402);
    instrument.start();

    ASSERT_TRUE(waitReadable(device.notificationDescriptor()));
    device.handlePendingNotifications();
    ASSERT_EQ(delegate.events, std::vector<std::string>{"connected"});
    ASSERT_TRUE(device.initializeDevice());

    const std::optional<DeviceInfo> info = device.getDeviceInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->at(kDeviceIdKey), 0x00ABCDEFu);
    EXPECT_EQ(info->at(kFirmwareVerKey), 1402u);
    instrument.stop();
}

} // namespace
} // namespace tdl::test
