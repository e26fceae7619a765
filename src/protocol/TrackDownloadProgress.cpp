// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDownloadProgress.h"

#include "support/CFormat.h"

#include <algorithm>
#include <cmath>

namespace tdl {

// Turns the track data received so far into a share done. advance feeds the grown buffer to the
// scanner, and rawShare divides the time between its first and latest samples by the logbook
// duration. percentDone and share bound that value for display, while the functions for the time
// left work from their arguments alone.
void TrackDownloadProgress::advance(ByteView dataSoFar) {
    scanner_.advance(dataSoFar);
    bytes_ = dataSoFar.size();
}

std::optional<double> TrackDownloadProgress::rawShare() const {
    const std::optional<std::int64_t> first = scanner_.firstSampleTime();
    const std::optional<std::int64_t> latest = scanner_.latestSampleTime();
    // Refusing a duration of 0 also keeps the division below defined.
    if (!first || !latest || durationSeconds_ <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(*latest - *first) / durationSeconds_;
}

std::optional<int> TrackDownloadProgress::percentDone() const {
    const std::optional<double> share = rawShare();
    if (!share) {
        return std::nullopt;
    }
    // A raw share of 0.756 gives 75, and 1.2 gives 99.
    return std::clamp(static_cast<int>(std::floor(*share * 100)), 0, 99);
}

double TrackDownloadProgress::share() const {
    return std::clamp(rawShare().value_or(0.0), 0.0, 0.99);
}

std::optional<std::int64_t> TrackDownloadProgress::secondsLeft(int percent,
                                                               std::chrono::milliseconds elapsed) {
    if (percent <= 0 || percent >= 100) {
        return std::nullopt;
    }
    // Multiplying first keeps the integer division precise: 25 % after 30000 ms gives 30000 * 75 /
    // 25 / 1000 = 90 seconds.
    return static_cast<std::int64_t>(elapsed.count()) * (100 - percent) / percent / 1000;
}

std::string TrackDownloadProgress::timeLeftText(std::int64_t seconds) {
    return clockText(seconds) + " left";
}

std::string TrackDownloadProgress::clockText(std::int64_t seconds) {
    const long long left = std::max<std::int64_t>(seconds, 0);
    if (left >= 3600) {
        return cformat("%lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    }
    return cformat("%lld:%02lld", left / 60, left % 60);
}

} // namespace tdl
