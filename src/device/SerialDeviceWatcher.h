// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/DeviceNotificationSource.h"
#include "device/SerialDeviceNotifications.h"
#include "device/UdevHandles.h"

#include <deque>

namespace tdl {

class DeviceConnection;

// Watches the system's serial ports ("tty" devices) for the instrument and
// reports arrivals and removals to the device object. The instruments
// present at start are reported inside start(); later notices come from a
// udev monitor whose descriptor the owner watches.
class SerialDeviceWatcher final : public DeviceNotificationSource {
public:
    explicit SerialDeviceWatcher(DeviceConnection& device);
    ~SerialDeviceWatcher() override;
    SerialDeviceWatcher(const SerialDeviceWatcher&) = delete;
    SerialDeviceWatcher& operator=(const SerialDeviceWatcher&) = delete;

    // Starts the monitor, then reports the instruments already attached, in
    // enumeration order. Runs once; later calls do nothing.
    void start();
    // The monitor's descriptor, or -1.
    int descriptor() const override;

    // Takes every pending notice off the monitor into the queue.
    void receivePending() override;
    void deliverQueued() override;
    bool hasQueued() const override { return !queue_.empty(); }

private:
    struct Notice {
        UdevDevicePtr client;
        bool arrival;
    };

    DeviceConnection& device_;
    UdevContextPtr context_;
    UdevMonitorPtr monitor_;
    ReportedPorts reported_;
    std::deque<Notice> queue_;
    bool started_ = false;
    bool delivering_ = false;
};

} // namespace tdl
