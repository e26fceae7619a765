// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCapture.h"
#include "SimConnection.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using Events = std::vector<std::string>;

// Owns copies of the hook's arguments: those come as string views, and the text behind a view need
// not outlive the call, while the tests look at the alerts later.
struct Alert {
    std::string title, button, text;
};

// Fixture with a device that has no port yet. Its sleep function only records the pause, so
// retries cost no real time and their lengths can be checked; alerts are collected in the same
// way.
class Connection : public ::testing::Test {
protected:
    Connection() : device(&delegate) {
        device.setSleepFunction(
            [this](std::chrono::milliseconds pause) { sleeps.push_back(pause); });
        device.setAlertHook(
            [this](std::string_view title, std::string_view button, std::string_view text) {
                alerts.push_back({std::string(title), std::string(button), std::string(text)});
            });
    }

    // Declared before the device, which gets its address on construction, so it is built first and
    // destroyed last.
    test::RecordingDelegate delegate;
    TovrinDevice device;
    std::vector<std::chrono::milliseconds> sleeps;
    std::vector<Alert> alerts;
};

TEST_F(Connection, PortThatCannotBeOpenedIsTriedThreeTimesThenAlerted) {
    const LogCapture log;
    device.tovrinDeviceMatchedAtBsdPath("/dev/tdl-no-such-port", {});
    // One pause of 1000 ms goes with each of the three attempts, the last included, not just with
    // the gaps between them.
    EXPECT_EQ(sleeps, std::vector<std::chrono::milliseconds>(3, std::chrono::milliseconds(1000)));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "Error opening the device");
    EXPECT_EQ(alerts[0].button, "Close");
    EXPECT_EQ(alerts[0].text, "The device is probably open by the system. Try to disconnect and "
                              "reconnect it again, make sure no one else is using it");
    EXPECT_TRUE(delegate.events.empty());
    // The connected state follows the match, not the open port: it is true here although there is
    // no device file.
    EXPECT_TRUE(device.deviceIsConnected());
    EXPECT_EQ(device.deviceFile(), nullptr);
    // The log names the path and the system's reason.
    EXPECT_TRUE(log.contains("Unable to open /dev/tdl-no-such-port (attempt 3 of 3): No such file "
                             "or directory"));

    // Its termination still tells the delegate, although it never connected.
    device.tovrinDeviceTerminatedAtBsdPath("/dev/tdl-no-such-port");
    EXPECT_EQ(delegate.events, Events{"disconnected"});
    EXPECT_FALSE(device.deviceIsConnected());
}

TEST_F(Connection, SecondInstrumentReplacesTheFirst) {
    sim::SimulatedInstrument first;
    sim::SimulatedInstrument second;
    first.start();
    second.start();
    const LogCapture log;
    device.tovrinDeviceMatchedAtBsdPath(first.slavePath(), {});
    device.tovrinDeviceMatchedAtBsdPath(second.slavePath(), {});
    // The middle "disconnected" belongs to the first instrument: the delegate sees the old one go
    // before the new one is announced.
    EXPECT_EQ(delegate.events, (Events{"connected", "disconnected", "connected"}));
    EXPECT_EQ(device.deviceBsdPath(), second.slavePath());
    EXPECT_EQ(log.lines(),
              (Events{"Device has been matched", "Device terminated", "Device has been matched"}));

    // The first one's later removal only leaves a log line.
    device.tovrinDeviceTerminatedAtBsdPath(first.slavePath());
    // The path is no longer the current one, so the delegate hears nothing and the second port
    // stays open, which the exchanges below confirm.
    EXPECT_EQ(delegate.events.size(), 3u);
    EXPECT_EQ(log.count("Device terminated"), 2u);
    EXPECT_EQ(device.deviceBsdPath(), second.slavePath());
    ASSERT_TRUE(device.initializeDevice());
    EXPECT_TRUE(device.getDeviceInfo());
}

TEST_F(Connection, TerminationWithoutAPathDoesNothing) {
    sim::SimulatedInstrument instrument;
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    // Starts after the match, so that the line logged for it is not counted.
    const LogCapture log;
    device.tovrinDeviceTerminatedAtBsdPath(std::nullopt);
    device.tovrinDeviceMatchedAtBsdPath(std::nullopt, {});
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(delegate.events, Events{"connected"});
}

TEST_F(Connection, TerminationClosesThePortAndDropsTheRegistryReference) {
    sim::SimulatedInstrument instrument;
    auto entry = std::make_shared<int>(7);
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), entry);
    // One reference is the test's own, the other is held by the device until termination.
    EXPECT_EQ(entry.use_count(), 2);
    EXPECT_NE(device.deviceFile(), nullptr);
    device.tovrinDeviceTerminatedAtBsdPath(instrument.slavePath());
    EXPECT_EQ(entry.use_count(), 1);
    EXPECT_EQ(device.deviceFile(), nullptr);
    EXPECT_FALSE(device.deviceIsConnected());
    EXPECT_EQ(delegate.events, (Events{"connected", "disconnected"}));
}

} // namespace
} // namespace tdl
