// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/DeviceInfo.h"

#include <cstdint>
#include <optional>

namespace tdl {

class DeviceConnection;

namespace exchange {

// The device information request, tried twice; none when both fail.
std::optional<DeviceInfo> getDeviceInfo(DeviceConnection& device);
// The measurement-units bitfield, tried twice; 0 when both fail.
std::uint8_t downloadMeasurementUnitsBitfield(DeviceConnection& device);
// The same exchange for callers that must tell a failed read from a 0 byte:
// none when both attempts fail.
std::optional<std::uint8_t> readMeasurementUnitsBitfield(DeviceConnection& device);

} // namespace exchange
} // namespace tdl
