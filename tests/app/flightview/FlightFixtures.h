// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace tdl::test {

inline constexpr std::int64_t kStart = 1626256800; // 2021-07-14 10:00:00 UTC
// Degrees of latitude in 10 m on the sphere of the figures.
inline constexpr double kTenMetresNorth = 10.0 / 6371000.0 * 180.0 / 3.14159265358979323846;

// One fix a second, due north at 10 m/s from 46° N 8° E; the pressure
// altitude climbs 2 m/s for 60 s and then sinks 3 m/s, the GPS altitude
// climbs 1 m/s throughout.
inline IgcFlight climbThenSink(int fixes = 121) {
    IgcFlight flight;
    for (int i = 0; i < fixes; ++i) {
        const int pressure = i <= 60 ? 1000 + 2 * i : 1120 - 3 * (i - 60);
        flight.points.push_back(
            {kStart + i, 46.0 + i * kTenMetresNorth, 8.0, pressure, 1010 + i, true});
    }
    return flight;
}

inline QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 45));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(40, 90, 160));
    return palette;
}

} // namespace tdl::test
