// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/RegistryHandle.h"
#include "device/UdevHandles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tdl {

class DeviceConnection;

// The instrument's USB numbers.
inline constexpr std::int32_t kInstrumentVendorId = 0x2504;
inline constexpr std::int32_t kInstrumentProductId = 0x0300;

// The serial clients ("tty" devices) that one notice reports, in order.
using SerialClients = std::span<udev_device* const>;

// The instrument ports reported as matched and not yet as terminated: sysfs
// path to device node. A removed device's sysfs entries are gone by the time
// its notice is handled, so its port is recognised by what was recorded here
// when it arrived.
using ReportedPorts = std::map<std::string, std::string>;

// Reports each instrument among `clients` with tovrinDeviceMatchedAtBsdPath
// (device node, a reference on the udev device) and records its port.
// Other devices, devices without a node and ports already reported are
// skipped.
void SerialDeviceMatchedCallback(DeviceConnection& device, SerialClients clients,
                                 ReportedPorts& reported);

// Reports each recorded port among `clients` with
// tovrinDeviceTerminatedAtBsdPath (the node recorded at arrival) and forgets
// it. Reads nothing from sysfs.
void SerialDeviceTerminatedCallback(DeviceConnection& device, SerialClients clients,
                                    ReportedPorts& reported);

// The USB numbers of the nearest device from `entry` upward that carries
// both "idVendor" and "idProduct" as well-formed hex text. True when found.
bool GetDeviceVidAndPid(udev_device* entry, std::int32_t& vendor, std::int32_t& product);

// The device that GetDeviceVidAndPid takes the numbers from (owned by
// `entry`), or null.
udev_device* findNumberedAncestor(udev_device* entry, std::int32_t& vendor, std::int32_t& product);

// A USB number from its sysfs text (1 to 4 hex digits); none when malformed.
std::optional<std::int32_t> parseUsbNumber(const char* text);

bool isInstrument(udev_device* client);

// Every serial client present now, in enumeration order. Devices that vanish
// during the scan are left out.
std::vector<UdevDevicePtr> enumerateSerialClients(udev* context);

// The registry handle of a matched device: one reference on it (and on its
// udev context) until the last copy is dropped.
RegistryHandle makeRegistryHandle(udev_device* device);

} // namespace tdl
