// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/TrackTimeScanner.h"
#include "support/Bytes.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tdl {

// How far a track download has come, for whoever shows it: the share of the
// flight's logbook duration that the latest complete location record so far
// has reached, and the time left at the pace so far. Fed the track data so
// far after each sector.
class TrackDownloadProgress {
public:
    explicit TrackDownloadProgress(double durationSeconds) : durationSeconds_(durationSeconds) {}

    // `dataSoFar`: the buffer of the previous call, grown.
    void advance(ByteView dataSoFar);

    [[nodiscard]] std::size_t bytes() const { return bytes_; }
    // 0 to 99; none before a location record with a time, or without a
    // duration. The last sample may fall short of the logbook's duration,
    // so 100 % is left for the download's end.
    [[nodiscard]] std::optional<int> percentDone() const;
    // The same share as a fraction, 0 to 0.99: 0 before there is anything
    // to go by.
    [[nodiscard]] double share() const;

    // The seconds left when `percent` of the work took `elapsed`; none
    // before there is anything to go by, and at 100 %.
    [[nodiscard]] static std::optional<std::int64_t> secondsLeft(int percent,
                                                                 std::chrono::milliseconds elapsed);
    // "0:14 left", "1:02:03 left".
    [[nodiscard]] static std::string timeLeftText(std::int64_t seconds);
    // The time alone: "0:14", "1:02:03" (none below 0).
    [[nodiscard]] static std::string clockText(std::int64_t seconds);

private:
    // The latest sample's time over the duration, unbounded.
    [[nodiscard]] std::optional<double> rawShare() const;

    double durationSeconds_;
    TrackTimeScanner scanner_;
    std::size_t bytes_ = 0;
};

} // namespace tdl
