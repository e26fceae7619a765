// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/DeviceInfo.h"
#include "support/Bytes.h"

#include <cstdint>
#include <optional>

namespace tdl {

// Request 01 and its 18-byte answer; request 0D and its 2-byte answer.
class DeviceInfoMessage {
public:
    static constexpr std::uint8_t kRequest = 0x01;
    static constexpr std::uint8_t kResponseId = 0x02;
    static constexpr std::size_t kResponseLength = 18;
    static constexpr std::size_t kDeviceIdOffset = 1;
    static constexpr std::size_t kFirmwareVersionOffset = 7;
    static constexpr std::size_t kBatteryVoltageOffset = 9;

    static constexpr std::uint8_t kUnitsRequest = 0x0D;
    static constexpr std::size_t kUnitsResponseLength = 2;

    // The map, or none when the answer has the wrong length or first byte.
    static std::optional<DeviceInfo> decode(ByteView response);
    // The bitfield, or none when the answer has the wrong length or first byte.
    static std::optional<std::uint8_t> decodeUnits(ByteView response);
    // The instrument's side, for the simulated instrument.
    static Bytes encode(std::uint32_t deviceId, std::uint16_t firmwareVersion,
                        std::uint8_t batteryVoltage);
};

} // namespace tdl
