// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data exchanges of TovrinDevice: the record moves in chunks,
// each acknowledged by the next request.
#include "protocol/PilotDataExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/PilotDataMessage.h"
#include "support/Log.h"

#include <algorithm>

namespace tdl::exchange {
namespace {

// Reads and writes the pilot record as a strict alternation of one request and one answer per
// chunk. In a read the instrument sets the pace: it announces each chunk's length, and the next
// request echoes that offset and length. In a write the host cuts the chunks and goes on only
// after an Ok answer. Both stop at the first broken answer and retry nothing.
constexpr std::uint32_t kUploadChunkLimit = 278;
// Every answer but the empty ones brings at least one of the 513 bytes; an
// instrument that keeps announcing empty chunks with more to come would
// otherwise hold the read, and the main thread, for ever.
constexpr std::size_t kMostReadAnswers = 1024;

// An empty record goes with the failure, so chunks that did arrive never reach the caller as if
// they were a record.
PilotDataRead failed() {
    return {PilotData{}, PilotDataReadOutcome::Failed};
}

} // namespace

// Fills a local record chunk by chunk and hands it out only once an answer ends the data. The
// first request has nothing to acknowledge, so it carries offset and length 0 with status Ok.
PilotDataRead readPilotData(DeviceConnection& device) {
    if (!device.deviceFile()) {
        Log::write("Fatal ERROR! deviceFile is nil");
        return failed();
    }
    Log::write("Downloading pilot data");
    PilotData record;
    PilotDataRequest request{PilotDataMessage::kCommand, PilotDataMessage::kDirectionRead, 0, 0,
                             kPilotDataStatusOk};
    std::size_t received = 0;
    for (std::size_t answers = 0;; ++answers) {
        // Tested before the request goes out, so the pass that finds 1024 answers sends nothing
        // more.
        if (answers == kMostReadAnswers) {
            Log::writef("downloadPilotData: no end of data after %zu answers", answers);
            return failed();
        }
        if (!device.deviceWriteData(PilotDataMessage::encode(request))) {
            Log::write("deviceWriteData devPilotDataReq failure");
            return failed();
        }
        // The head is read on its own because only it tells how many chunk bytes follow. A missing
        // head and one of the wrong size both end up as an empty response.
        const std::optional<Bytes> head =
            device.deviceReadDataOfLength(PilotDataMessage::kResponseLength);
        const std::optional<PilotDataResponse> response =
            head ? PilotDataMessage::decodeResponse(*head) : std::nullopt;
        if (!response) {
            Log::write("readData is not of size DRV_DEV_PILOTDATA_RESPONSE");
            return failed();
        }
        if (response->command != PilotDataMessage::kCommand) {
            Log::write("downloadPilotData: response's readDevPilotData->command is not 14");
            return failed();
        }
        if (response->status == kPilotDataStatusError) {
            Log::write("pilotDataHeader.status == PILOT_DATA_STATUS_ERROR");
            return failed();
        }
        if (response->status == kPilotDataStatusNoData) {
            Log::write("pilotDataHeader.status == PILOT_DATA_STATUS_NO_DATA");
            return {PilotData{}, PilotDataReadOutcome::NoData};
        }
        // Added in 64 bits so that a huge announced length cannot wrap around and pass. With 278
        // of 513 bytes received, a length of 235 still fits and 236 is refused. The copy below has
        // no bound of its own and relies on this test.
        if (std::uint64_t{received} + response->length > PilotData::kSize) {
            Log::write("downloadPilotData: the returned chunk is larger than the whole buffer "
                       "(struct PilotData). Something's not right");
            return failed();
        }
        const std::optional<Bytes> chunk = device.deviceReadDataOfLength(response->length);
        // Bytes that did not arrive must not enter the record, and a record
        // with a gap is no record.
        if (!chunk || chunk->size() != response->length) {
            Log::writef("downloadPilotData: chunk of %u bytes announced, %zu arrived",
                        response->length, chunk ? chunk->size() : std::size_t{0});
            return failed();
        }
        // Chunks are placed one after another by the count received; the answer's offset has no
        // say here and is only echoed in the next request.
        std::copy(chunk->begin(), chunk->end(), record.bytes().begin() + received);
        received += chunk->size();
        request.status = kPilotDataStatusOk;
        request.offset = response->offset;
        request.length = response->length;
        if (response->status == kPilotDataStatusEndOfData) {
            Log::write("Met end of data marker");
        }
        // Any status but MoreData ends the read, so a chunk sent with Ok completes the record just
        // as one with EndOfData does.
        if (response->status != kPilotDataStatusMoreData) {
            return {record, PilotDataReadOutcome::Complete};
        }
    }
}

// Here position counts the bytes sent and taken the bytes the instrument reports, and the two are
// only reconciled after the last chunk. A false result can therefore come after some chunks were
// already accepted.
bool uploadPilotData(DeviceConnection& device, const PilotData& pilotData) {
    PilotDataRequest request{PilotDataMessage::kCommand, PilotDataMessage::kDirectionWrite, 0, 0,
                             0};
    const ByteView source = pilotData.view();
    std::size_t position = 0;
    std::uint64_t taken = 0;
    for (;;) {
        const std::size_t remaining = source.size() - position;
        const std::size_t chunkSize = std::min<std::size_t>(remaining, kUploadChunkLimit);
        request.length = static_cast<std::uint32_t>(chunkSize);
        // A record of 513 bytes goes out as 278 marked MoreData, then 235 marked EndOfData.
        // Exactly 278 bytes left also count as the last chunk, so no empty chunk has to follow.
        request.status =
            remaining <= kUploadChunkLimit ? kPilotDataStatusEndOfData : kPilotDataStatusMoreData;
        Bytes message = PilotDataMessage::encode(request);
        const ByteView chunk = source.subspan(position, chunkSize);
        message.insert(message.end(), chunk.begin(), chunk.end());
        if (!device.deviceWriteData(message)) {
            return false;
        }
        const std::optional<Bytes> head =
            device.deviceReadDataOfLength(PilotDataMessage::kResponseLength);
        if (!head || head->empty()) {
            return false;
        }
        const std::optional<PilotDataResponse> response = PilotDataMessage::decodeResponse(*head);
        if (!response) {
            Log::write("Device returned wrong amount of bytes :/ Shouldn't be here");
            return false;
        }
        if (response->command != PilotDataMessage::kCommand) {
            Log::write("uploadPilotData: device returned invalid command");
            return false;
        }
        // Each chunk needs an Ok, the last one included; MoreData and EndOfData are the host's to
        // send in this direction.
        if (response->status != kPilotDataStatusOk) {
            Log::write("uploadPilotData: device returned error when trying to upload pilot data");
            return false;
        }
        // A chunk taken only in part is not sent again: position moves on by what was sent, and
        // the shortfall shows in taken after the loop.
        position += chunkSize;
        request.offset += response->length;
        taken += response->length;
        if (request.status != kPilotDataStatusMoreData) {
            break;
        }
    }
    // The instrument counts what it took; a record it took only part of
    // (however the chunks went) is not stored.
    if (taken != source.size()) {
        Log::writef("uploadPilotData: the instrument took %llu of %zu bytes",
                    static_cast<unsigned long long>(taken), source.size());
        return false;
    }
    Log::write("Pilot data uploaded successfully");
    return true;
}

} // namespace tdl::exchange
