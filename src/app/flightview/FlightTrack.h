// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tdl {

// A flight as the flight view reads it: its fixes, and for each fix the
// climb over the last 10 s and the ground speed since the fix before, kept
// as floats (a million fixes cost 8 MB more than the flight).
class FlightTrack {
public:
    explicit FlightTrack(IgcFlight flight);

    [[nodiscard]] const IgcFlight& flight() const { return flight_; }
    [[nodiscard]] std::size_t size() const { return flight_.points.size(); }
    [[nodiscard]] bool empty() const { return flight_.points.empty(); }
    [[nodiscard]] const IgcFlight::Point& fix(std::size_t index) const {
        return flight_.points[index];
    }
    [[nodiscard]] FlightFigures::AltitudeSource altitudeSource() const { return source_; }
    [[nodiscard]] std::optional<std::int32_t> altitude(std::size_t index) const;

    // Metres a second from the last fix at least 10 s before; none at the
    // start or without altitudes.
    [[nodiscard]] std::optional<double> climbOverWindow(std::size_t index) const;
    // Metres a second from the fix before with an altitude.
    [[nodiscard]] std::optional<double> climbSinceLastFix(std::size_t index) const;
    // Metres a second from the fix before with a position.
    [[nodiscard]] std::optional<double> groundSpeed(std::size_t index) const;
    // Metres from the first fix with a position; none for a fix without one.
    [[nodiscard]] std::optional<double> distanceFromLaunch(std::size_t index) const;
    [[nodiscard]] std::optional<std::size_t> launch() const { return launch_; }
    [[nodiscard]] std::optional<std::size_t> landing() const { return landing_; }

    // The fix nearest in time to `time` (times in file order, which a
    // recorder writes rising).
    [[nodiscard]] std::size_t indexAt(double time) const;

    // Fixes the figures skip as GPS glitches; marked on the charts and the
    // map.
    void setGlitches(std::vector<std::size_t> indices);
    [[nodiscard]] const std::vector<std::size_t>& glitches() const { return glitches_; }

private:
    IgcFlight flight_;
    FlightFigures::AltitudeSource source_;
    std::vector<float> climb_; // NaN where none
    std::vector<float> speed_; // NaN where none
    std::optional<std::size_t> launch_;
    std::optional<std::size_t> landing_;
    std::vector<std::size_t> glitches_;
};

} // namespace tdl
