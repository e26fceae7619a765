// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware line exchanges of TovrinDevice.
#include "protocol/FirmwareExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/FirmwareLineMessage.h"
#include "support/Log.h"

namespace tdl::exchange {
namespace {

// What an upload gives when the exchange itself failed.
constexpr std::int64_t kExchangeFailed = 1;

} // namespace

std::int64_t uploadFirmwareLine(DeviceConnection& device, std::string_view line,
                                std::uint64_t number) {
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return kExchangeFailed;
    }
    // A failed write shows as a missing answer.
    device.deviceWriteData(FirmwareLineMessage::encode(line, number));
    const std::optional<Bytes> answer =
        device.deviceReadDataOfLength(FirmwareLineMessage::kStatusLength);
    const std::optional<std::uint8_t> status =
        answer ? FirmwareLineMessage::decodeStatus(*answer) : std::nullopt;
    return status ? std::int64_t{*status} : kExchangeFailed;
}

void rebootDeviceAfterFirmwareUpdate(DeviceConnection& device, std::string_view line,
                                     std::uint64_t number) {
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return;
    }
    device.deviceWriteData(FirmwareLineMessage::encode(line, number));
}

} // namespace tdl::exchange
