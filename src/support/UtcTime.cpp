// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UtcTime.h"

#include "support/CFormat.h"

#include <cinttypes>

namespace tdl {
namespace {

// Converts between UTC seconds since 1970 and calendar fields using integer arithmetic alone, and
// prints the result as fixed-width text. Going in, components are range-checked first and then
// turned into a day count plus seconds of the day. Coming back, the seconds are split into a day
// and a remainder, and the day is unfolded into year, month and day by the reverse calculation.
// The functions share no state, so they can be called in any order.
constexpr std::int64_t kSecondsPerDay = 86400;

bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(std::int64_t year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (civil calendar
// arithmetic on 400-year eras, valid for every year).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March here, so that a leap day falls at the end of its year and month
    // lengths follow one formula. For 1970-01-01 the year becomes 1969, era 4, year of era 369,
    // day of year 306 and day of era 135080; 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Rounds toward negative infinity for a positive divisor, where C++ division rounds toward zero.
// Second -1 gives day -1, leaving 86399 seconds, which is 23:59:59 on 1969-12-31.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

} // namespace

std::optional<std::int64_t> UtcTime::fromComponents(std::int64_t year, int month, int day, int hour,
                                                    int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        return std::nullopt;
    }
    // The month must already be known to lie in 1 to 12, because daysInMonth() uses it as an array
    // index.
    if (day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    return daysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

std::optional<std::int64_t> UtcTime::fromInstrumentComponents(int yearSince2000, int month, int day,
                                                              int hour, int minute, int second) {
    if (yearSince2000 < 0 || yearSince2000 > 99) {
        return std::nullopt;
    }
    return fromComponents(2000 + yearSince2000, month, day, hour, minute, second);
}

UtcTime::Components UtcTime::components(std::int64_t utcSeconds) {
    const std::int64_t days = floorDiv(utcSeconds, kSecondsPerDay);
    const std::int64_t secondOfDay = utcSeconds - days * kSecondsPerDay;

    const std::int64_t shifted = days + 719468;
    const std::int64_t era = floorDiv(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March. Day of year 306 gives (1530 + 2) / 153 = 10, which becomes January below,
    // with day 306 - 306 + 1 = 1.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;

    Components result;
    result.day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    result.month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    result.year = yearOfEra + era * 400 + (result.month <= 2 ? 1 : 0);
    result.hour = static_cast<int>(secondOfDay / 3600);
    result.minute = static_cast<int>(secondOfDay / 60 % 60);
    result.second = static_cast<int>(secondOfDay % 60);
    return result;
}

std::string UtcTime::dateTimeText(std::int64_t utcSeconds) {
    std::string text;
    appendDateTimeText(text, utcSeconds);
    return text;
}

void UtcTime::appendDateTimeText(std::string& out, std::int64_t utcSeconds) {
    const Components c = components(utcSeconds);
    // The template below has room for exactly four year digits and no sign.
    if (c.year < 0 || c.year > 9999) {
        cformatAppend(out, "%04" PRId64 "-%02d-%02d %02d:%02d:%02d +0000", c.year, c.month, c.day,
                      c.hour, c.minute, c.second);
        return;
    }
    // The same text without printf: sample lists print millions of these.
    char text[] = "0000-00-00 00:00:00 +0000";
    const auto put = [&text](std::size_t at, int value, int width) {
        for (int i = width - 1; i >= 0; --i) {
            text[at + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    };
    put(0, static_cast<int>(c.year), 4);
    put(5, c.month, 2);
    put(8, c.day, 2);
    put(11, c.hour, 2);
    put(14, c.minute, 2);
    put(17, c.second, 2);
    // Leaves out the array's terminating null.
    out.append(text, sizeof text - 1);
}

void UtcTime::writeTimeOfDay(std::int64_t utcSeconds, char* out) {
    const std::int64_t secondOfDay =
        utcSeconds - floorDiv(utcSeconds, kSecondsPerDay) * kSecondsPerDay;
    const int parts[3] = {static_cast<int>(secondOfDay / 3600),
                          static_cast<int>(secondOfDay / 60 % 60),
                          static_cast<int>(secondOfDay % 60)};
    for (int i = 0; i < 3; ++i) {
        // Writes exactly six characters and no terminator, so the caller provides the room.
        out[2 * i] = static_cast<char>('0' + parts[i] / 10);
        out[2 * i + 1] = static_cast<char>('0' + parts[i] % 10);
    }
}

std::string UtcTime::timeOfDayText(std::int64_t utcSeconds) {
    std::string text(6, '0');
    writeTimeOfDay(utcSeconds, text.data());
    return text;
}

} // namespace tdl
