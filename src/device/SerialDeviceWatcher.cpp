#include "device/SerialDeviceWatcher.h"

#include "device/TovrinDevice.h"

namespace tdl {

// Placeholder until discovery on libudev lands: reports nothing.
SerialDeviceWatcher::SerialDeviceWatcher(TovrinDevice& device) : device_(device) {}
SerialDeviceWatcher::~SerialDeviceWatcher() = default;
void SerialDeviceWatcher::start() {}
int SerialDeviceWatcher::descriptor() const {
    return -1;
}
void SerialDeviceWatcher::handlePending() {}

} // namespace tdl
