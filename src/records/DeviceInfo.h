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

// The oldest firmware TDL works with, times 1000 (1.301).
inline constexpr std::uint32_t kOldestUsableFirmware = 1301;

// The value of `key`; `fallback` when the map has none.
[[nodiscard]] std::uint32_t deviceInfoValue(const DeviceInfo& info, const char* key,
                                            std::uint32_t fallback = 0);
// A firmware version as the instrument's owner reads it: 1301 is "1.301".
[[nodiscard]] std::string firmwareVersionText(std::uint32_t firmware);
// True for a firmware older than kOldestUsableFirmware, as its text orders.
[[nodiscard]] bool firmwareIsTooOld(std::uint32_t firmware);

} // namespace tdl
