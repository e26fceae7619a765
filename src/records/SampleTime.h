// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>

namespace tdl {

// A sample's time, UTC seconds since 1970, or none: an optional time in one
// 64-bit word (the smallest value, which no track reaches, stands for none),
// so that a track of a million samples holds eight bytes less per sample.
// Reads and writes as std::optional<std::int64_t> does.
class SampleTime {
public:
    constexpr SampleTime() = default;
    constexpr SampleTime(std::nullopt_t) {}
    constexpr SampleTime(std::int64_t seconds) : seconds_(seconds) {}
    constexpr SampleTime(const std::optional<std::int64_t>& seconds)
        : seconds_(seconds.value_or(kNone)) {}

    [[nodiscard]] constexpr bool has_value() const { return seconds_ != kNone; }
    constexpr explicit operator bool() const { return has_value(); }
    [[nodiscard]] constexpr std::int64_t operator*() const { return seconds_; }
    // The time itself, to change; only of a time that has a value.
    [[nodiscard]] constexpr std::int64_t& operator*() { return seconds_; }
    [[nodiscard]] constexpr std::int64_t value_or(std::int64_t other) const {
        return has_value() ? seconds_ : other;
    }
    constexpr operator std::optional<std::int64_t>() const {
        return has_value() ? std::optional<std::int64_t>(seconds_) : std::nullopt;
    }

    friend constexpr bool operator==(SampleTime a, SampleTime b) {
        return a.seconds_ == b.seconds_;
    }
    friend std::ostream& operator<<(std::ostream& out, SampleTime time) {
        return time ? out << *time : out << "(none)";
    }

private:
    static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    std::int64_t seconds_ = kNone;
};

} // namespace tdl
