// SPDX-License-Identifier: GPL-3.0-or-later
// The track download of TovrinDevice: the flight's sectors collected into
// one buffer, then split into samples and the two IGC records.
#include "protocol/TrackLogExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/TrackDataSplitter.h"
#include "protocol/TrackDataStart.h"
#include "protocol/UploadSectorMessage.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "support/Log.h"

namespace tdl::exchange {
namespace {

// Far more than an instrument's memory holds (about 4 million location
// records); an instrument that never marks its last sector is given up on.
constexpr std::size_t kMaximumSectors = 262144;

using Request = std::array<std::uint8_t, UploadSectorMessage::kRequestLength>;

// One answer to the sector request: its head, with its bytes appended to
// `flightData`. None, logged, when the answer is broken.
std::optional<UploadSectorMessage::Head> readSector(DeviceConnection& device, Bytes& flightData) {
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
    const std::optional<Bytes> response = device.deviceReadDataOfLength(
        UploadSectorMessage::kSectorReadLength, head->announcedLength());
    if (!response || !UploadSectorMessage::appendPayload(*head, *response, flightData)) {
        Log::write("response is nil!");
        return std::nullopt;
    }
    return head;
}

// Asks for the rest of the instrument's run and drops it, up to the run's
// last sector, so that no later request gets it. `operation` is told after
// each sector (the bytes so far counted on from `shown`, the data shown
// being `shown`), never asked to stop. False when an answer breaks off.
bool finishRun(DeviceConnection& device, const Request& request, LongOperation& operation,
               ByteView shown) {
    Log::write("Finishing the instrument's run of sectors");
    std::size_t dropped = 0;
    Bytes sector;
    for (std::size_t sectors = 1; sectors <= kMaximumSectors; ++sectors) {
        device.deviceWriteData(request);
        sector.clear();
        const std::optional<UploadSectorMessage::Head> head = readSector(device, sector);
        if (!head) {
            return false;
        }
        dropped += sector.size();
        operation.progressed({shown.size() + dropped, 0, shown});
        if (head->isLastSector()) {
            Log::writef("The instrument's run ended %zu sectors later", sectors);
            return true;
        }
    }
    Log::write("The track data does not end, giving up");
    return false;
}

enum class Run { Complete, Failed, Stopped, AnotherFlight };

// One run of sector requests into `flightData`. With `startOf`, data that
// does not begin as that flight's does is run out and dropped.
Run collect(DeviceConnection& device, const Request& request, LongOperation& operation,
            const FlightRecord* startOf, Bytes& flightData) {
    bool startJudged = startOf == nullptr;
    const auto report = [&] {
        if (startJudged) {
            operation.progressed({flightData.size(), 0, flightData});
        }
    };
    device.deviceWriteData(request);
    for (std::size_t sectors = 1;; ++sectors) {
        const std::optional<UploadSectorMessage::Head> head = readSector(device, flightData);
        if (!head) {
            return Run::Failed;
        }
        if (!startJudged &&
            (flightData.size() >= TrackDataStart::kLength || head->isLastSector())) {
            startJudged = true;
            if (!TrackDataStart::beginsAs(flightData, *startOf)) {
                Log::writef("The track data does not begin as flight %d does",
                            startOf->flightNumber);
                flightData.clear();
                const bool ended =
                    head->isLastSector() || finishRun(device, request, operation, flightData);
                return ended ? Run::AnotherFlight : Run::Failed;
            }
        }
        if (head->isLastSector()) {
            report();
            return Run::Complete;
        }
        if (operation.cancelled()) {
            Log::writef("The track download was stopped after %zu sectors", sectors);
            finishRun(device, request, operation, flightData);
            return Run::Stopped;
        }
        if (sectors == kMaximumSectors) {
            Log::write("The track data does not end, giving up");
            return Run::Failed;
        }
        // The next request goes out before the progress is told, so that
        // what its receiver does (a window painting) overlaps the
        // instrument's answer instead of holding up the line.
        device.deviceWriteData(request);
        report();
    }
}

} // namespace

std::optional<std::vector<LocationSample>>
downloadLocationSamplesForFlightNumber(DeviceConnection& device, std::int64_t flightNumber,
                                       HRecord& returnHRecord, GRecord& returnGRecord,
                                       LongOperation& operation, const FlightRecord* logbookEntry) {
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return std::nullopt;
    }
    const Request request = UploadSectorMessage::request(flightNumber);
    Bytes flightData;
    Run run = collect(device, request, operation, logbookEntry, flightData);
    if (run == Run::AnotherFlight && !operation.cancelled()) {
        // The run just ended: the next request starts one of this flight.
        Log::write("Asking for the track once more");
        run = collect(device, request, operation, nullptr, flightData);
    }
    if (run != Run::Complete) {
        return std::nullopt;
    }
    return TrackDataSplitter::split(flightData, returnHRecord, returnGRecord);
}

} // namespace tdl::exchange
