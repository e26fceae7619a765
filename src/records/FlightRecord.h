// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tdl {

// One logbook entry, its values already in the pilot's units.
class FlightRecord {
public:
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t flightNumber = 0;
    double duration = 0;
    std::int32_t startAltitude = 0;
    std::int32_t endAltitude = 0;
    std::int32_t maxAltitude = 0;
    double maxDistance = 0;
    double maxLift = 0;
    double avgLift = 0;
    double maxSink = 0;
    std::int32_t maxTemperature = 0;
    std::int32_t minTemperature = 0;
    double launchLatitude = 0;
    double launchLongitude = 0;
    double landingLatitude = 0;
    double landingLongitude = 0;
    double maxGroundSpeed = 0;
    double maxWindSpeed = 0;
    bool dayComesBeforeMonthDateFormat = false;

    // "12: 13-05-02    09:05": the flight pop-up's title.
    std::string recordStringTitle() const;
    // The logbook CSV header line, without line end.
    static std::string recordCsvStringTitle();
    // One CSV row, without line end.
    std::string recordCsvString() const;
    // The CSV row, for log lines.
    std::string description() const;
};

} // namespace tdl
