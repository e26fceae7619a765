// The track data of a flight, garbled: split as it stands, and again as the
// bytes of a run of sectors (4-byte heads that count their payload).
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

tdl::Bytes collectSectors(tdl::ByteView input) {
    tdl::Bytes flightData;
    std::size_t position = 0;
    while (position + tdl::UploadSectorMessage::kHeadLength <= input.size()) {
        const auto head = tdl::UploadSectorMessage::decodeHead(
            input.subspan(position, tdl::UploadSectorMessage::kHeadLength));
        position += tdl::UploadSectorMessage::kHeadLength;
        const std::size_t received = std::min<std::size_t>(
            tdl::UploadSectorMessage::kSectorReadLength, input.size() - position);
        if (!tdl::UploadSectorMessage::appendPayload(*head, input.subspan(position, received),
                                                     flightData)) {
            break;
        }
        position += received;
        if (head->isLastSector()) {
            break;
        }
    }
    return flightData;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tdl::ByteView input(data, size);
    tdl::HRecord h;
    tdl::GRecord g;
    if (const auto samples = tdl::TrackDataSplitter::split(input, h, g)) {
        for (const tdl::LocationSample& sample : *samples) {
            (void)sample.description();
        }
    }
    const tdl::Bytes collected = collectSectors(input);
    (void)tdl::TrackDataSplitter::split(collected, h, g);
    return 0;
}
