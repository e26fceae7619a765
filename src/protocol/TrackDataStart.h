// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <cstddef>

namespace tdl {

class FlightRecord;

// How a flight's track data begins: the leading header, then a block header
// whose date, hour and minute are the logbook's start of that flight. Data
// that an instrument sends on from the middle of an earlier, stopped run
// begins otherwise.
class TrackDataStart {
public:
    // The bytes it takes to tell: the leading header and one block header.
    static constexpr std::size_t kLength = 16;

    // False too when the data is shorter than kLength.
    [[nodiscard]] static bool beginsAs(ByteView flightData, const FlightRecord& entry);
};

} // namespace tdl
