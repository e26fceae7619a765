// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/SerialDeviceNotifications.h"

#include "device/DeviceConnection.h"

#include <charconv>
#include <cstring>

namespace tdl {
namespace {

// Four hex digits reach at most 0xFFFF, so a parsed number always fits the signed 32-bit result.
constexpr std::size_t kLongestUsbNumber = 4;

} // namespace

std::optional<std::int32_t> parseUsbNumber(const char* text) {
    if (!text) {
        return std::nullopt;
    }
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > kLongestUsbNumber) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // The conversion takes no sign, blank or "0x" prefix and stops at the first character that is
    // not a hex digit, so the check on `end` rejects trailing text: "2504" gives 0x2504, while
    // "25g4" stops after two characters and gives none.
    const auto [end, error] = std::from_chars(text, text + length, value, 16);
    if (error != std::errc() || end != text + length) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Writes `vendor` and `product` only on success; on null they keep the caller's values. The
// parents walked belong to their child device, so the result needs no unref and must not be used
// after `entry` is released.
udev_device* findNumberedAncestor(udev_device* entry, std::int32_t& vendor, std::int32_t& product) {
    // Each level's values replace the previous level's, so both numbers
    // always come from one device; a level with only one of them does not
    // end the walk.
    for (udev_device* current = entry; current; current = udev_device_get_parent(current)) {
        const std::optional<std::int32_t> foundVendor =
            parseUsbNumber(udev_device_get_sysattr_value(current, "idVendor"));
        const std::optional<std::int32_t> foundProduct =
            parseUsbNumber(udev_device_get_sysattr_value(current, "idProduct"));
        if (foundVendor && foundProduct) {
            vendor = *foundVendor;
            product = *foundProduct;
            return current;
        }
    }
    return nullptr;
}

bool GetDeviceVidAndPid(udev_device* entry, std::int32_t& vendor, std::int32_t& product) {
    return findNumberedAncestor(entry, vendor, product) != nullptr;
}

// The numbers are compared only once both were found, so the zeros set here never take part in the
// match.
bool isInstrument(udev_device* client) {
    std::int32_t vendor = 0;
    std::int32_t product = 0;
    return GetDeviceVidAndPid(client, vendor, product) && vendor == kInstrumentVendorId &&
           product == kInstrumentProductId;
}

RegistryHandle makeRegistryHandle(udev_device* device) {
    // The context is held too, so the handle may outlive the watcher that
    // found the device.
    udev* const context = udev_ref(udev_device_get_udev(device));
    // The deleter runs when the last copy goes and gives back both references, the device's before
    // its context's.
    return RegistryHandle(udev_device_ref(device), [context](void* held) {
        udev_device_unref(static_cast<udev_device*>(held));
        udev_unref(context);
    });
}

void SerialDeviceMatchedCallback(DeviceConnection& device, SerialClients clients,
                                 ReportedPorts& reported) {
    for (udev_device* const client : clients) {
        if (!client || !isInstrument(client)) {
            continue;
        }
        const char* const node = udev_device_get_devnode(client);
        const char* const syspath = udev_device_get_syspath(client);
        if (!node || !syspath) {
            continue;
        }
        const auto known = reported.find(syspath);
        // Only the same path with the same node counts as a repeat. A known path that now has
        // another node is recorded anew and reported again.
        if (known != reported.end() && known->second == node) {
            continue; // seen by the first scan and again by its arrival notice
        }
        // Recorded before the call, so the entry is already in place while the connection handles
        // the arrival.
        reported[syspath] = node;
        device.tovrinDeviceMatchedAtBsdPath(std::string(node), makeRegistryHandle(client));
    }
}

void SerialDeviceTerminatedCallback(DeviceConnection& device, SerialClients clients,
                                    ReportedPorts& reported) {
    for (udev_device* const client : clients) {
        const char* const syspath = client ? udev_device_get_syspath(client) : nullptr;
        if (!syspath) {
            continue;
        }
        const auto known = reported.find(syspath);
        // The map alone decides here: a removed device's USB numbers can no longer be read, so
        // isInstrument could not tell, and a tty that was never reported is passed over.
        if (known == reported.end()) {
            continue;
        }
        // Copied first, because the erase destroys the string that `known` refers to.
        const std::string node = known->second;
        reported.erase(known);
        device.tovrinDeviceTerminatedAtBsdPath(node);
    }
}

// A null context or a failed scan gives an empty list, which the caller cannot tell from no ports.
// The returned pointers own the devices, so raw pointers taken from them last only as long as the
// vector.
std::vector<UdevDevicePtr> enumerateSerialClients(udev* context) {
    std::vector<UdevDevicePtr> clients;
    const UdevEnumeratePtr scan(context ? udev_enumerate_new(context) : nullptr);
    // The filter has to be set before the scan, which would otherwise list devices of every
    // subsystem.
    if (!scan || udev_enumerate_add_match_subsystem(scan.get(), "tty") < 0 ||
        udev_enumerate_scan_devices(scan.get()) < 0) {
        return clients;
    }
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get())) {
        UdevDevicePtr client(
            udev_device_new_from_syspath(context, udev_list_entry_get_name(entry)));
        if (client) {
            clients.push_back(std::move(client));
        }
    }
    return clients;
}

} // namespace tdl
