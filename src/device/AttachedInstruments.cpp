// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/AttachedInstruments.h"

#include "device/SerialDeviceNotifications.h"
#include "device/UdevHandles.h"

namespace tdl {
namespace {

// Takes one snapshot of the serial devices udev lists and describes those that have a device node
// and pass isInstrument. Udev answers null for a value it does not have; text() makes that an
// empty string, since a std::string must not be built from null.
std::string text(const char* value) {
    return value ? std::string(value) : std::string();
}

AttachedInstrument describe(udev_device* client, const char* node) {
    AttachedInstrument instrument;
    instrument.path = node;
    std::int32_t vendor = 0;
    std::int32_t product = 0;
    // The parent belongs to client and must not be released here. Without one, busPosition stays
    // empty.
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(client, "usb", "usb_device");
    if (!usb) {
        usb = findNumberedAncestor(client, vendor, product);
    }
    if (usb) {
        instrument.busPosition = text(udev_device_get_sysname(usb));
        instrument.serial = text(udev_device_get_sysattr_value(usb, "serial"));
    }
    if (instrument.serial.empty()) {
        instrument.serial = text(udev_device_get_property_value(client, "ID_SERIAL_SHORT"));
    }
    return instrument;
}

} // namespace

std::vector<AttachedInstrument> listAttachedInstruments() {
    std::vector<AttachedInstrument> instruments;
    const UdevContextPtr context(udev_new());
    for (const UdevDevicePtr& client : enumerateSerialClients(context.get())) {
        // The node text belongs to the udev device, so describe() copies it.
        const char* const node = udev_device_get_devnode(client.get());
        if (node && isInstrument(client.get())) {
            instruments.push_back(describe(client.get(), node));
        }
    }
    return instruments;
}

} // namespace tdl
