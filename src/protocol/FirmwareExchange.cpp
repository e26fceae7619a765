// The firmware line exchanges of TovrinDevice.
#include "device/TovrinDevice.h"
#include "protocol/FirmwareLineMessage.h"
#include "support/Log.h"

namespace tdl {
namespace {

// What an upload gives when the exchange itself failed.
constexpr std::int64_t kExchangeFailed = 1;

} // namespace

std::int64_t TovrinDevice::uploadFirmwareLine(std::string_view line, std::uint64_t number) {
    if (!deviceFile()) {
        Log::write("deviceFile is nil");
        return kExchangeFailed;
    }
    // A failed write shows as a missing answer.
    deviceWriteData(FirmwareLineMessage::encode(line, number));
    const std::optional<Bytes> answer = deviceReadDataOfLength(FirmwareLineMessage::kStatusLength);
    const std::optional<std::uint8_t> status =
        answer ? FirmwareLineMessage::decodeStatus(*answer) : std::nullopt;
    return status ? std::int64_t{*status} : kExchangeFailed;
}

void TovrinDevice::rebootDeviceAfterFirmwareUpdate(std::string_view line, std::uint64_t number) {
    if (!deviceFile()) {
        Log::write("deviceFile is nil");
        return;
    }
    deviceWriteData(FirmwareLineMessage::encode(line, number));
}

} // namespace tdl
