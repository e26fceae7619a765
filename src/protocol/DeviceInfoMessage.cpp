// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/DeviceInfoMessage.h"

#include "support/ByteOrder.h"

namespace tdl {

std::optional<DeviceInfo> DeviceInfoMessage::decode(ByteView response) {
    // The length is tested first, so an empty answer is never indexed and all the fixed offsets
    // below lie inside the 18 bytes.
    if (response.size() != kResponseLength || response[0] != kResponseId) {
        return std::nullopt;
    }
    // Bytes 00 01 E2 40 at the device id offset give 123456. The battery value is the raw byte,
    // unscaled.
    return DeviceInfo{
        {kDeviceIdKey, ByteOrder::bigEndian32(response, kDeviceIdOffset)},
        {kFirmwareVerKey, ByteOrder::bigEndian16(response, kFirmwareVersionOffset)},
        {kBatteryVoltageKey, response[kBatteryVoltageOffset]},
    };
}

std::optional<std::uint8_t> DeviceInfoMessage::decodeUnits(ByteView response) {
    // This answer repeats its request code 0D, whereas the information request 01 is answered with
    // 02.
    if (response.size() != kUnitsResponseLength || response[0] != kUnitsRequest) {
        return std::nullopt;
    }
    return response[1];
}

Bytes DeviceInfoMessage::encode(std::uint32_t deviceId, std::uint16_t firmwareVersion,
                                std::uint8_t batteryVoltage) {
    // Bytes without a field (5, 6 and 10 to 17) stay 0; decode does not look at them.
    Bytes out(kResponseLength, 0);
    out[0] = kResponseId;
    ByteOrder::putBigEndian32(out, kDeviceIdOffset, deviceId);
    ByteOrder::putBigEndian16(out, kFirmwareVersionOffset, firmwareVersion);
    out[kBatteryVoltageOffset] = batteryVoltage;
    return out;
}

} // namespace tdl
