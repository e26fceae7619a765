// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/FlightTrack.h"

#include <QString>
#include <QTimeZone>
#include <cstddef>
#include <vector>

namespace tdl {

// What the flight view says of the fix under its cursor, as texts.
class FlightReadout {
public:
    enum class Field {
        timeUtc,
        timeLocal,
        pressureAltitude,
        gpsAltitude,
        climbOverWindow,
        climbSinceLastFix,
        groundSpeed,
        distanceFromLaunch
    };
    static constexpr std::size_t kFields = static_cast<std::size_t>(Field::distanceFromLaunch) + 1;

    // Local time is the computer's time zone unless one is given.
    [[nodiscard]] static FlightReadout of(const FlightTrack& track, std::size_t index,
                                          const QTimeZone& zone = QTimeZone::systemTimeZone());

    [[nodiscard]] static QString label(Field field);
    [[nodiscard]] QString value(Field field) const {
        return values_[static_cast<std::size_t>(field)];
    }
    // Texts that stand for "no such figure at this fix".
    static constexpr const char* kNone = "—";

private:
    QString values_[kFields];
};

} // namespace tdl
