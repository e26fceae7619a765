// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDataStart.h"

#include "protocol/TrackDataSplitter.h"
#include "records/FlightRecord.h"

namespace tdl {

// Tells whether track data starts in the minute the logbook gives for a flight.
bool TrackDataStart::beginsAs(ByteView flightData, const FlightRecord& entry) {
    using TD = TrackDataSplitter;
    if (flightData.size() < kLength || flightData[0] != TD::kHeaderType) {
        return false;
    }
    // The size test above covers this slice, which ends at byte 9 + 7 = 16. Its seconds are left
    // out of the comparison.
    const ByteView block = flightData.subspan(TD::kLeadingHeaderSize, TD::kBlockHeaderSize);
    return block[0] == TD::kHeaderType && block[TD::kBlockYearOffset] == entry.year &&
           block[TD::kBlockMonthOffset] == entry.month && block[TD::kBlockDayOffset] == entry.day &&
           block[TD::kBlockHourOffset] == entry.hour &&
           block[TD::kBlockMinuteOffset] == entry.minute;
}

} // namespace tdl
