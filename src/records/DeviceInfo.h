// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tdl {

// The device information map: "DeviceId" (serial number), "FirmwareVer"
// (version times 1000) and "BatteryVoltage" (tenths of a volt), raw values.
using DeviceInfo = std::map<std::string, std::uint32_t>;

inline constexpr const char* kDeviceIdKey = "DeviceId";
inline constexpr const char* kFirmwareVerKey = "FirmwareVer";
inline constexpr const char* kBatteryVoltageKey = "BatteryVoltage";

} // namespace tdl
