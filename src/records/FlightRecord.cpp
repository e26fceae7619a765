// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FlightRecord.h"

#include "support/CFormat.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tdl {
namespace {

// Truncation toward zero as a C cast does it, kept defined for values that do
// not fit (the record's doubles are open for writing).
std::int32_t truncatedToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    if (value >= kMax) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= kMin) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// Whole degrees, a point, then the minutes with four decimals: the
// instrument's own degrees-and-minutes form. A negative value carries one
// minus sign in front (the flight list never gives one).
void appendDegreesAndMinutes(std::string& out, double value) {
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);
    const std::int32_t degrees = truncatedToInt(magnitude);
    const double minutes = (magnitude - degrees) * 60;
    cformatAppend(out, "%s%d.%0.4f", negative ? "-" : "", degrees, minutes);
}

} // namespace

std::string FlightRecord::recordStringTitle() const {
    return cformat("%d: %02d-%02d-%02d    %02d:%02d", flightNumber, year, month, day, hour, minute);
}

std::string FlightRecord::recordCsvStringTitle() {
    return "flightnumber,date,time,duration,start altitude,end altitude,max altitude,max "
           "distance,max lift, avg Lift,max sink,max temp,min temp,max ground speed,max wind "
           "speed,launch lat,launch long,landing lat,landing lon";
}

std::string FlightRecord::recordCsvString() const {
    const std::string date = dayComesBeforeMonthDateFormat ? cformat("%d/%d/%d", day, month, year)
                                                           : cformat("%d/%d/%d", month, day, year);
    const std::int32_t durationMinutes = truncatedToInt(duration / 60);
    const std::int32_t durationSeconds = truncatedToInt(duration) % 60;

    std::string row = cformat(
        "%d,%s,%02d:%02d,%02d:%02d,%d,%d,%d,%0.2f,%0.1f,%0.1f,%0.1f,%d,%d,"
        "%0.1f,%0.1f,",
        flightNumber, date.c_str(), hour, minute, durationMinutes, durationSeconds, startAltitude,
        endAltitude, maxAltitude, maxDistance / 100, maxLift / 10, avgLift / 10, maxSink / 10,
        maxTemperature, minTemperature, maxGroundSpeed / 10, maxWindSpeed / 10);
    appendDegreesAndMinutes(row, launchLatitude);
    row += ',';
    appendDegreesAndMinutes(row, launchLongitude);
    row += ',';
    appendDegreesAndMinutes(row, landingLatitude);
    row += ',';
    appendDegreesAndMinutes(row, landingLongitude);
    return row;
}

std::string FlightRecord::description() const {
    return recordCsvString();
}

} // namespace tdl
