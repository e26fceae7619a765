// SPDX-License-Identifier: GPL-3.0-or-later
// The device information and measurement-units exchanges of TovrinDevice.
#include "protocol/DeviceInfoExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/DeviceInfoMessage.h"
#include "support/HexText.h"
#include "support/Log.h"

namespace tdl::exchange {
namespace {

// Counts the first try as well, so each exchange sends its request at most twice.
constexpr int kAttempts = 2;

// Expects attempts counted from 1: attempt 1 gives "Trying again", attempt 2 "Giving up".
const char* retryText(int attempt) {
    return attempt < kAttempts ? "Trying again" : "Giving up";
}

} // namespace

std::optional<DeviceInfo> getDeviceInfo(DeviceConnection& device) {
    // Ends before the loop: nothing is sent and no attempt is spent.
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return std::nullopt;
    }
    const Bytes request{DeviceInfoMessage::kRequest};
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        // The request goes out again on each attempt, because every answer read belongs to a
        // request of its own.
        device.deviceWriteData(request);
        const std::optional<Bytes> response =
            device.deviceReadDataOfLength(DeviceInfoMessage::kResponseLength);
        if (response) {
            // An answer that arrives but does not decode uses up the attempt just as a missing one
            // does.
            if (std::optional<DeviceInfo> info = DeviceInfoMessage::decode(*response)) {
                return info;
            }
        }
        // The byte list is empty when no answer came. The text behind c_str() lives until the end
        // of this call, which is long enough for the log to format it.
        Log::writef("getDeviceInfo: error, read bytes: %s",
                    response ? hexText(*response).c_str() : "");
        Log::writef("Reading device info attempt has failed. %s", retryText(attempt));
    }
    return std::nullopt;
}

// A failed read and a genuine 0 look the same here. downloadLogbook accepts that and carries on
// with 0 instead of abandoning the listing.
std::uint8_t downloadMeasurementUnitsBitfield(DeviceConnection& device) {
    return readMeasurementUnitsBitfield(device).value_or(0);
}

std::optional<std::uint8_t> readMeasurementUnitsBitfield(DeviceConnection& device) {
    const Bytes request{DeviceInfoMessage::kUnitsRequest};
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        device.deviceWriteData(request);
        const std::optional<Bytes> response =
            device.deviceReadDataOfLength(DeviceInfoMessage::kUnitsResponseLength);
        if (response) {
            // The test is on the optional, not on the byte: a bitfield of 0 is a success and ends
            // the loop.
            if (const std::optional<std::uint8_t> bits =
                    DeviceInfoMessage::decodeUnits(*response)) {
                return bits;
            }
        }
        Log::writef("Reading measurements bitfield attempt has failed. %s", retryText(attempt));
    }
    return std::nullopt;
}

} // namespace tdl::exchange
