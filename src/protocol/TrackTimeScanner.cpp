// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackTimeScanner.h"

#include "protocol/TrackDataSplitter.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/UtcTime.h"

namespace tdl {
namespace {

using S = TrackDataSplitter;

// The size of the item that starts with `type`; 1 for a byte the splitter
// skips.
std::size_t itemSize(std::uint8_t type) {
    if (type == S::kHeaderType) {
        return S::kBlockHeaderSize;
    }
    if (type >= S::kFirstLocationType && type <= S::kLastLocationType) {
        return S::kLocationRecordSize;
    }
    if (type == HRecord::kRecordType) {
        return HRecord::kSize;
    }
    if (type == GRecord::kRecordType) {
        return GRecord::kSize;
    }
    // A size of 1 keeps the scan moving past a byte that starts no known item; a size of 0 would
    // loop on it forever.
    return 1;
}

} // namespace

void TrackTimeScanner::advance(ByteView dataSoFar) {
    // position_ stays 0 until the leading header has arrived whole; before that nothing is read
    // and no state changes.
    if (position_ == 0) {
        if (dataSoFar.size() < S::kLeadingHeaderSize) {
            return;
        }
        position_ = S::kLeadingHeaderSize;
    }
    while (position_ < dataSoFar.size()) {
        const std::uint8_t type = dataSoFar[position_];
        const std::size_t size = itemSize(type);
        // position_ stays on the type byte of a cut-off item, so the next call reads it whole:
        // with 10 of a location record's 15 bytes here, nothing is taken yet.
        if (dataSoFar.size() - position_ < size) {
            return;
        }
        const ByteView item = dataSoFar.subspan(position_, size);
        if (type == S::kHeaderType) {
            // Later location records count their seconds from this time; if the header gives none,
            // the old reference is dropped too and they carry no time.
            reference_ = UtcTime::fromInstrumentComponents(
                item[S::kBlockYearOffset], item[S::kBlockMonthOffset], item[S::kBlockDayOffset],
                item[S::kBlockHourOffset], item[S::kBlockMinuteOffset],
                item[S::kBlockSecondOffset]);
        } else if (size == S::kLocationRecordSize) {
            const std::optional<std::int64_t> time =
                LocationSample::initWithLogRecord(item, reference_).sampleDate;
            if (time) {
                // Set once, while latest_ follows data order and so need not be the greatest time.
                first_ = first_.value_or(*time);
                latest_ = time;
            }
        }
        position_ += size;
    }
}

} // namespace tdl
