// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

namespace tdl {

class DeviceConnection;

namespace exchange {

// Sends one firmware line; the instrument's status for it (0: accepted), 1
// when the exchange itself failed.
std::int64_t uploadFirmwareLine(DeviceConnection& device, std::string_view line,
                                std::uint64_t number);
// Sends the closing record on which the instrument restarts; reads nothing.
void rebootDeviceAfterFirmwareUpdate(DeviceConnection& device, std::string_view line,
                                     std::uint64_t number);

} // namespace exchange
} // namespace tdl
