// SPDX-License-Identifier: GPL-3.0-or-later
// The track download of TovrinDevice: the flight's sectors collected into
// one buffer, then split into samples and the two IGC records.
#include "protocol/TrackLogExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"
#include "records/LocationSample.h"
#include "support/Log.h"

namespace tdl::exchange {
namespace {

// Far more than an instrument's memory holds (about 4 million location
// records); an instrument that never marks its last sector is given up on.
constexpr std::size_t kMaximumSectors = 262144;

} // namespace

std::optional<std::vector<LocationSample>>
downloadLocationSamplesForFlightNumber(DeviceConnection& device, std::int64_t flightNumber,
                                       HRecord& returnHRecord, GRecord& returnGRecord,
                                       LongOperation& operation) {
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return std::nullopt;
    }
    const auto request = UploadSectorMessage::request(flightNumber);
    Bytes flightData;
    const auto report = [&] { operation.progressed({flightData.size(), 0, flightData}); };
    device.deviceWriteData(request);
    for (std::size_t sectors = 1;; ++sectors) {
        const std::optional<Bytes> uploadSectorHeaderData =
            device.deviceReadDataOfLength(UploadSectorMessage::kHeadLength);
        const std::optional<UploadSectorMessage::Head> head =
            uploadSectorHeaderData ? UploadSectorMessage::decodeHead(*uploadSectorHeaderData)
                                   : std::nullopt;
        if (!head) {
            Log::write("uploadSectorHeaderData is nil or has a wrong length");
            return std::nullopt;
        }
        if (head->messageId != UploadSectorMessage::kMessageId) {
            Log::write("This is not a DEV_DRV_UPLOAD_SECTOR");
            return std::nullopt;
        }
        const std::optional<Bytes> response =
            device.deviceReadDataOfLength(UploadSectorMessage::kSectorReadLength);
        if (!response || !UploadSectorMessage::appendPayload(*head, *response, flightData)) {
            Log::write("response is nil!");
            return std::nullopt;
        }
        if (head->isLastSector()) {
            report();
            break;
        }
        if (operation.cancelled()) {
            Log::writef("The track download was stopped after %zu sectors", sectors);
            return std::nullopt;
        }
        if (sectors == kMaximumSectors) {
            Log::write("The track data does not end, giving up");
            return std::nullopt;
        }
        // The next request goes out before the progress is told, so that
        // what its receiver does (a window painting) overlaps the instrument's answer
        // instead of holding up the line.
        device.deviceWriteData(request);
        report();
    }
    return TrackDataSplitter::split(flightData, returnHRecord, returnGRecord);
}

} // namespace tdl::exchange
