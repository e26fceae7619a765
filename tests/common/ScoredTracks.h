// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tracks with a contest course worth scoring, as flights and as IGC text.

#include "flightdata/IgcFlight.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tdl::test {

// A fix about every 100 m along straight lines between the corners
// (latitude, longitude), one every 10 s from 2021-07-14 11:00:00 UTC.
inline IgcFlight flightThrough(const std::vector<std::pair<double, double>>& corners) {
    IgcFlight flight;
    flight.header.date = 1626220800; // 2021-07-14
    std::int64_t time = 1626260400;
    const auto add = [&](double latitude, double longitude) {
        flight.points.push_back({time, latitude, longitude, 1500, 1520, true});
        time += 10;
    };
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const auto [fromLatitude, fromLongitude] = corners[i];
        const auto [toLatitude, toLongitude] = corners[i + 1];
        const double north = (toLatitude - fromLatitude) * 111.2;
        const double east =
            (toLongitude - fromLongitude) * 111.2 * std::cos(fromLatitude * M_PI / 180);
        const int steps = std::max(1, static_cast<int>(std::hypot(north, east) / 0.1));
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            add(fromLatitude + (toLatitude - fromLatitude) * t,
                fromLongitude + (toLongitude - fromLongitude) * t);
        }
    }
    add(corners.back().first, corners.back().second);
    return flight;
}

// Nearly equilateral, about 10 km a side, closed 300 m from its start.
inline IgcFlight triangleFlight() {
    return flightThrough(
        {{46.0, 8.0}, {46.09, 8.0}, {46.045, 8.1123}, {46.0, 8.0}, {46.0027, 8.0}});
}

// 25 km straight to the east-north-east.
inline IgcFlight straightFlight() {
    return flightThrough({{45.5, 6.2}, {45.6, 6.5}});
}

// The flight as the lines of an IGC file: a date, the fixes, nothing else.
inline std::string igcTextOf(const IgcFlight& flight) {
    std::string text = "AXXXTST\r\nHFDTE140721\r\n";
    const auto angle = [](double degrees, int wholeDigits, char positive, char negative) {
        const char hemisphere = degrees < 0 ? negative : positive;
        const double value = std::abs(degrees);
        const int whole = static_cast<int>(value);
        const int thousandths = static_cast<int>(std::lround((value - whole) * 60000));
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%0*d%05d%c", wholeDigits, whole, thousandths,
                      hemisphere);
        return std::string(buffer);
    };
    for (const IgcFlight::Point& point : flight.points) {
        const std::int64_t day = point.time % 86400;
        char record[160];
        std::snprintf(record, sizeof record, "B%02d%02d%02d%s%sA%05d%05d\r\n",
                      static_cast<int>(day / 3600), static_cast<int>(day / 60 % 60),
                      static_cast<int>(day % 60), angle(point.latitude, 2, 'N', 'S').c_str(),
                      angle(point.longitude, 3, 'E', 'W').c_str(), point.pressureAltitude,
                      point.gpsAltitude);
        text += record;
    }
    return text;
}

} // namespace tdl::test
