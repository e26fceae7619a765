// SPDX-License-Identifier: GPL-3.0-or-later
// The track data of a flight, garbled: split as it stands, and again as the
// bytes of a run of sectors (4-byte heads that count their payload).
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"
#include "support/Log.h"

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

// The splitter logs every byte it skips. This program's log drops its
// lines: a sink that keeps nothing, and no system log, whose syslog(3) costs
// a socket and a connect per line where no log daemon listens, many times
// the work of the input itself.
extern "C" void syslog(int, const char*, ...) {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tdl::Log::setMirrorToStandardError(false);
    tdl::Log::setSink([](std::string_view) {});
    return 0;
}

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
