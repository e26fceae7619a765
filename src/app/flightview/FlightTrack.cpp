// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FlightTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tdl {
namespace {

// Marks a missing figure inside the plain float arrays. NaN is unequal even to itself, so it has
// to be tested with std::isnan, as valueOf does.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

std::optional<double> valueOf(float value) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Fills both arrays and finds the first and last fix with a position in one pass. The source is
// judged from the member, since the parameter has been moved from by then; flight_ must therefore
// stay declared before source_.
FlightTrack::FlightTrack(IgcFlight flight)
    : flight_(std::move(flight)), source_(FlightFigures::altitudeSourceOf(flight_)) {
    const std::vector<IgcFlight::Point>& points = flight_.points;
    climb_.assign(points.size(), kNone);
    speed_.assign(points.size(), kNone);
    // The latest fix with an altitude at least the window before the fix
    // at hand; it only moves forward: one pass over the flight.
    std::optional<std::size_t> from;
    std::size_t next = 0;
    std::optional<std::size_t> lastPosition;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const IgcFlight::Point& point = points[i];
        if (point.hasPosition()) {
            if (!launch_) {
                launch_ = i;
            }
            landing_ = i;
            // Two fixes with the same time would divide by zero, so the later one keeps NaN. It
            // still becomes the start for the next speed.
            if (lastPosition && point.time > points[*lastPosition].time) {
                const IgcFlight::Point& before = points[*lastPosition];
                const double metres = FlightFigures::distance(before.latitude, before.longitude,
                                                              point.latitude, point.longitude);
                speed_[i] =
                    static_cast<float>(metres / static_cast<double>(point.time - before.time));
            }
            lastPosition = i;
        }
        const std::optional<std::int32_t> here = altitude(i);
        if (!here) {
            continue;
        }
        // With a 10 s window and fixes at 0, 4, 8, 12 and 16 s, the fix at 12 s is measured from 0
        // s and the one at 16 s from 4 s. Fixes without an altitude are passed over, leaving the
        // earlier start in place.
        while (next < i && points[i].time - points[next].time >= FlightFigures::kRateWindow) {
            if (altitude(next)) {
                from = next;
            }
            ++next;
        }
        if (from) {
            // Divides by the real time between the two fixes, not the window: 30 m gained over 12
            // s is 2.5 m/s.
            const auto span = static_cast<double>(points[i].time - points[*from].time);
            climb_[i] = static_cast<float>((*here - *altitude(*from)) / span);
        }
    }
}

std::optional<std::int32_t> FlightTrack::altitude(std::size_t index) const {
    return FlightFigures::altitudeOf(flight_.points[index], source_);
}

std::optional<double> FlightTrack::climbOverWindow(std::size_t index) const {
    return valueOf(climb_[index]);
}

// Searches back on each call instead of reading a stored figure. The nearest earlier fix with an
// altitude settles the result: if its time is not earlier, there is no figure, and the search goes
// no further.
std::optional<double> FlightTrack::climbSinceLastFix(std::size_t index) const {
    const std::optional<std::int32_t> here = altitude(index);
    if (!here) {
        return std::nullopt;
    }
    // The test comes before the decrement, so the unsigned counter ends after fix 0 and index 0
    // never enters the loop.
    for (std::size_t j = index; j-- > 0;) {
        if (const std::optional<std::int32_t> before = altitude(j)) {
            const std::int64_t span = flight_.points[index].time - flight_.points[j].time;
            if (span <= 0) {
                return std::nullopt;
            }
            return (*here - *before) / static_cast<double>(span);
        }
    }
    return std::nullopt;
}

std::optional<double> FlightTrack::groundSpeed(std::size_t index) const {
    return valueOf(speed_[index]);
}

std::optional<double> FlightTrack::distanceFromLaunch(std::size_t index) const {
    const IgcFlight::Point& point = flight_.points[index];
    if (!launch_ || !point.hasPosition()) {
        return std::nullopt;
    }
    const IgcFlight::Point& first = flight_.points[*launch_];
    return FlightFigures::distance(first.latitude, first.longitude, point.latitude,
                                   point.longitude);
}

// A binary search, so it relies on times that never fall. Times outside the flight give its first
// or last fix. An empty flight gives 0, which is no valid fix; FlightCursor::setIndex ignores it
// then.
std::size_t FlightTrack::indexAt(double time) const {
    const std::vector<IgcFlight::Point>& points = flight_.points;
    if (points.empty()) {
        return 0;
    }
    const auto after = std::lower_bound(points.begin(), points.end(), time,
                                        [](const IgcFlight::Point& point, double t) {
                                            return static_cast<double>(point.time) < t;
                                        });
    if (after == points.begin()) {
        return 0;
    }
    if (after == points.end()) {
        return points.size() - 1;
    }
    const auto before = std::prev(after);
    // A tie goes to the earlier fix: between fixes at 10 and 14 s, 12 gives the first and 12.5 the
    // second.
    const bool nearerBefore =
        time - static_cast<double>(before->time) <= static_cast<double>(after->time) - time;
    return static_cast<std::size_t>((nearerBefore ? before : after) - points.begin());
}

// Replaces the earlier list. Indices past the end are dropped, so those kept can be passed to
// fix(); duplicates stay.
void FlightTrack::setGlitches(std::vector<std::size_t> indices) {
    std::erase_if(indices, [this](std::size_t index) { return index >= size(); });
    std::sort(indices.begin(), indices.end());
    glitches_ = std::move(indices);
}

} // namespace tdl
