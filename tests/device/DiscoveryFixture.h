// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Testbed.h"
#include "common/RecordingDelegate.h"
#include "protocol/TovrinDevice.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tdl::test {

// A port that is never used: these tests watch which paths are opened.
class IdlePort final : public ByteChannel {
public:
    std::optional<Bytes> read(std::uint64_t, std::string&) override { return Bytes{}; }
    bool write(ByteView, std::string&) override { return true; }
    int fileDescriptor() const override { return -1; }
};

// A testbed and a device object whose port opener records each path it is
// asked to open.
class DiscoveryTest : public ::testing::Test {
protected:
    DiscoveryTest() : device(&delegate) {
        device.setSleepFunction([](std::chrono::milliseconds) {});
        device.setPortOpener([this](const std::string& path, PortOpenError&) {
            opened.push_back(path);
            return std::make_unique<IdlePort>();
        });
    }

    void SetUp() override {
        ASSERT_TRUE(Testbed::preloaded()) << "run under tests/device/run-under-umockdev";
    }

    // Waits for the discovery's descriptor and handles what is pending.
    void handleNotices() {
        ASSERT_TRUE(waitReadable(device.notificationDescriptor()));
        device.handlePendingNotifications();
    }

    Testbed testbed;
    RecordingDelegate delegate;
    TovrinDevice device;
    std::vector<std::string> opened;
};

} // namespace tdl::test
