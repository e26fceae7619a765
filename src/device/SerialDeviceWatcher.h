#pragma once

#include "device/SerialDeviceNotifications.h"
#include "device/UdevHandles.h"

#include <deque>

namespace tdl {

class DeviceConnection;

// Watches the system's serial ports ("tty" devices) for the instrument and
// reports arrivals and removals to the device object. The instruments
// present at start are reported inside start(); later notices come from a
// udev monitor whose descriptor the owner watches.
//
// Receiving and delivering are separate steps so that an event loop can take
// notices off the socket at any time but hand them on only when it is free
// to run a whole connection set-up: received notices wait in order.
class SerialDeviceWatcher {
public:
    explicit SerialDeviceWatcher(DeviceConnection& device);
    ~SerialDeviceWatcher();
    SerialDeviceWatcher(const SerialDeviceWatcher&) = delete;
    SerialDeviceWatcher& operator=(const SerialDeviceWatcher&) = delete;

    // Starts the monitor, then reports the instruments already attached, in
    // enumeration order. Runs once; later calls do nothing.
    void start();
    // The monitor's descriptor (readable when notices are pending), or -1.
    int descriptor() const;

    // Takes every pending notice off the monitor into the queue; reports
    // nothing.
    void receivePending();
    // Reports the queued notices in order. A call made while a delivery is
    // under way (from inside the device object's handling) returns at once;
    // the running delivery goes on with what is queued.
    void deliverQueued();
    bool hasQueued() const { return !queue_.empty(); }

    // Receives and delivers at once (for users without an event loop).
    void handlePending();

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
