// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tdl {

// A flight's track data, as its sectors deliver it: a 9-byte leading header
// (0xFE and eight bytes), then items told apart by their first byte: block
// headers (0xFE, 7 bytes) that set the reference time, location records
// (0xF8 to 0xFB, 15 bytes), the HRecord (0xF5) and the GRecord (0xF6). Any
// other byte, and an item cut off by the end of the data, is skipped one
// byte at a time.
class TrackDataSplitter {
public:
    static constexpr std::uint8_t kHeaderType = 0xFE;
    static constexpr std::size_t kLeadingHeaderSize = 9;
    static constexpr std::size_t kBlockHeaderSize = 7;
    // Block header: hour, minute, second, day, month, year since 2000.
    static constexpr std::size_t kBlockHourOffset = 1;
    static constexpr std::size_t kBlockMinuteOffset = 2;
    static constexpr std::size_t kBlockSecondOffset = 3;
    static constexpr std::size_t kBlockDayOffset = 4;
    static constexpr std::size_t kBlockMonthOffset = 5;
    static constexpr std::size_t kBlockYearOffset = 6;
    static constexpr std::uint8_t kFirstLocationType = 0xF8;
    static constexpr std::uint8_t kLastLocationType = 0xFB;
    static constexpr std::size_t kLocationRecordSize = LocationSample::kLogRecordSize;

    // The samples in the order of their records, or none when the data does
    // not begin with 0xFE. A record found overwrites the caller's; one not
    // found leaves it as it was. Samples before the first block header, or
    // under a block header that names no valid date, have no time.
    static std::optional<std::vector<LocationSample>>
    split(ByteView flightData, HRecord& returnHRecord, GRecord& returnGRecord);
};

} // namespace tdl
