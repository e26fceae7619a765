// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDataSplitter.h"

#include "support/HexText.h"
#include "support/Log.h"
#include "support/UtcTime.h"

namespace tdl {
namespace {

using S = TrackDataSplitter;

// The reference time of a block header; none for components that name no
// valid date (the all-zero ones before the first header included).
std::optional<std::int64_t> referenceTime(ByteView blockHeader) {
    // The header stores the time before the date, while the call takes the year first, so each
    // component is picked by its offset.
    return UtcTime::fromInstrumentComponents(
        blockHeader[S::kBlockYearOffset], blockHeader[S::kBlockMonthOffset],
        blockHeader[S::kBlockDayOffset], blockHeader[S::kBlockHourOffset],
        blockHeader[S::kBlockMinuteOffset], blockHeader[S::kBlockSecondOffset]);
}

bool isLocationType(std::uint8_t type) {
    return type >= S::kFirstLocationType && type <= S::kLastLocationType;
}

} // namespace

// Walks the data once, with position at the start of the next item. A block header's time holds
// for the samples after it until another block header replaces it.
std::optional<std::vector<LocationSample>>
TrackDataSplitter::split(ByteView flightData, HRecord& returnHRecord, GRecord& returnGRecord) {
    if (flightData.empty() || flightData[0] != kHeaderType) {
        Log::writef("blockHeader->headerType is not 0xFE, it is %x",
                    flightData.empty() ? 0u : unsigned{flightData[0]});
        Log::writef("(and the whole flightData is %s)", hexText(flightData).c_str());
        return std::nullopt;
    }
    std::vector<LocationSample> samples;
    // Nothing after the leading header means an empty list, not a failure. Returning here also
    // keeps the unsigned subtraction below from wrapping.
    if (flightData.size() <= kLeadingHeaderSize) {
        return samples;
    }
    // An upper bound, as if only location records followed: 309 bytes reserve room for (309 - 9) /
    // 15 = 20 samples.
    samples.reserve((flightData.size() - kLeadingHeaderSize) / kLocationRecordSize);
    std::optional<std::int64_t> reference;
    std::size_t position = kLeadingHeaderSize;
    while (position < flightData.size()) {
        const std::uint8_t type = flightData[position];
        const std::size_t left = flightData.size() - position;
        // Each branch asks for the whole item to be left, since its subspan would otherwise reach
        // past the end.
        if (type == kHeaderType && left >= kBlockHeaderSize) {
            // Assigned even when the date is invalid, so that later samples get no time instead of
            // one from an older header.
            reference = referenceTime(flightData.subspan(position, kBlockHeaderSize));
            position += kBlockHeaderSize;
        } else if (isLocationType(type) && left >= kLocationRecordSize) {
            samples.push_back(LocationSample::initWithLogRecord(
                flightData.subspan(position, kLocationRecordSize), reference));
            position += kLocationRecordSize;
        } else if (type == HRecord::kRecordType && left >= HRecord::kSize) {
            Log::write("Found HRecord");
            // If the data holds several, the last one found stays.
            returnHRecord = HRecord(flightData.subspan(position, HRecord::kSize));
            position += HRecord::kSize;
        } else if (type == GRecord::kRecordType && left >= GRecord::kSize) {
            Log::write("Found GRecord");
            returnGRecord = GRecord(flightData.subspan(position, GRecord::kSize));
            position += GRecord::kSize;
        } else {
            // Moving on by a single byte lets the walk pick up an item that starts right behind a
            // stray byte, and keeps the loop advancing.
            Log::writef("skipping unrecognized byte 0x%02X", type);
            position += 1;
        }
    }
    return samples;
}

} // namespace tdl
