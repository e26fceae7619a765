// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordingDelegate.h"
#include "protocol/TovrinDevice.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>
#include <memory>

namespace tdl::test {

// A simulated instrument on a pseudo-terminal and a device object connected
// to it as a hot-plug match would connect it. Configure `instrument` (add
// handlers, faults) before calling connect().
class SimConnection {
public:
    SimConnection() : device(&delegate) {
        device.setSleepFunction([](std::chrono::milliseconds) {});
    }

    // Starts the instrument, matches its port and configures the line.
    void connect(bool configure = true) {
        ASSERT_FALSE(instrument.slavePath().empty()) << instrument.error();
        instrument.start();
        device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
        ASSERT_NE(device.deviceFile(), nullptr);
        if (configure) {
            ASSERT_TRUE(device.initializeDevice());
        }
    }

    sim::SimulatedInstrument instrument;
    RecordingDelegate delegate;
    TovrinDevice device;
};

} // namespace tdl::test
