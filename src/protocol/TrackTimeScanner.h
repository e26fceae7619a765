// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tdl {

// Follows a flight's track data while its sectors arrive: the times of the
// first and of the latest complete location record so far, from the block
// headers' reference times, so that a download can tell how far into the
// flight it is. Reads only the bytes it is given; an item cut off by the end
// of the data so far is read when the rest has come.
class TrackTimeScanner {
public:
    // `dataSoFar` is the track data received so far: the buffer of the
    // previous call, grown. Reads what lies beyond the last complete item.
    void advance(ByteView dataSoFar);

    // UTC seconds since 1970; none before the first location record with a
    // time.
    [[nodiscard]] std::optional<std::int64_t> firstSampleTime() const { return first_; }
    [[nodiscard]] std::optional<std::int64_t> latestSampleTime() const { return latest_; }

private:
    std::size_t position_ = 0;
    std::optional<std::int64_t> reference_;
    std::optional<std::int64_t> first_;
    std::optional<std::int64_t> latest_;
};

} // namespace tdl
