#pragma once

namespace tdl {

class TovrinDevice;

// Watches the system's serial ports for the instrument and reports arrivals
// and removals to the device object.
class SerialDeviceWatcher {
public:
    explicit SerialDeviceWatcher(TovrinDevice& device);
    ~SerialDeviceWatcher();
    SerialDeviceWatcher(const SerialDeviceWatcher&) = delete;
    SerialDeviceWatcher& operator=(const SerialDeviceWatcher&) = delete;

    // Reports the instruments already attached, then starts watching.
    void start();
    int descriptor() const;
    void handlePending();

private:
    TovrinDevice& device_;
};

} // namespace tdl
