// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tdl {

// Points in time as UTC seconds since 1970, converted to and from calendar
// components without the process time zone (no TZ, no mktime).
class UtcTime {
public:
    struct Components {
        std::int64_t year = 1970; // full year, proleptic Gregorian
        int month = 1;            // 1 to 12
        int day = 1;              // 1 to the month's length
        int hour = 0;             // 0 to 23
        int minute = 0;           // 0 to 59
        int second = 0;           // 0 to 59
        friend bool operator==(const Components&, const Components&) = default;
    };

    // None unless every component lies in its range (the day within the
    // month's length, leap years counted; the year 1 to 9999).
    static std::optional<std::int64_t> fromComponents(std::int64_t year, int month, int day,
                                                      int hour, int minute, int second);
    // The instrument's block header: the year counted from 2000, two digits
    // (a year byte above 99 names no date).
    static std::optional<std::int64_t> fromInstrumentComponents(int yearSince2000, int month,
                                                                int day, int hour, int minute,
                                                                int second);

    static Components components(std::int64_t utcSeconds);

    // "2013-05-02 09:05:00 +0000"
    static std::string dateTimeText(std::int64_t utcSeconds);
    // The same text appended to `out`.
    static void appendDateTimeText(std::string& out, std::int64_t utcSeconds);
    // "090500": hours, minutes and seconds of the day in UTC.
    static std::string timeOfDayText(std::int64_t utcSeconds);
    // The six characters of timeOfDayText written to `out`.
    static void writeTimeOfDay(std::int64_t utcSeconds, char* out);
};

} // namespace tdl
