// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include <QJsonArray>
#include <cstdio>

namespace tdl::cli {
namespace {

// The logbook keeps a position's degrees without its hemisphere: the names
// say so, so that no reader takes 20.26 for north when the flight was south.
QJsonObject place(double latitude, double longitude) {
    return {{"unsignedLatitude", latitude}, {"unsignedLongitude", longitude}};
}

// Century years are leap years only when divisible by 400: 2000 is one, 2100 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isPossibleStart(const FlightRecord& f) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be checked before it is used as an index into kDays below.
    if (f.month < 1 || f.month > 12 || f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 ||
        f.year < 0) {
        return false;
    }
    // Year 24 stands for 2024, so February gets 28 + 1 = 29 days; year 25 leaves it at 28.
    const int days = kDays[f.month - 1] + (f.month == 2 && isLeapYear(2000 + f.year) ? 1 : 0);
    return f.day >= 1 && f.day <= days;
}

} // namespace

std::optional<QString> JsonOutput::startTime(const FlightRecord& flight) {
    // Checking first means that no impossible date is ever formatted; flight() turns the missing
    // value into null.
    if (!isPossibleStart(flight)) {
        return std::nullopt;
    }
    // The logbook's year counts from 2000.
    return QString("%1-%2-%3T%4:%5:00")
        .arg(2000 + flight.year, 4, 10, QChar('0'))
        .arg(flight.month, 2, 10, QChar('0'))
        .arg(flight.day, 2, 10, QChar('0'))
        .arg(flight.hour, 2, 10, QChar('0'))
        .arg(flight.minute, 2, 10, QChar('0'));
}

QJsonObject JsonOutput::flight(const FlightRecord& flight) {
    const std::optional<QString> start = startTime(flight);
    // An empty QJsonValue is JSON null, so "start" is present in every object.
    QJsonObject object{{"number", flight.flightNumber},
                       {"start", start ? QJsonValue(*start) : QJsonValue()},
                       {"durationSeconds", flight.duration}};
    // The raw numbers are added only when the start is null, so that what the instrument reported
    // is not lost.
    if (!start) {
        object["startFields"] = QJsonObject{{"yearSince2000", flight.year},
                                            {"month", flight.month},
                                            {"day", flight.day},
                                            {"hour", flight.hour},
                                            {"minute", flight.minute}};
    }
    return object;
}

// Builds on flight(), so an entry has the same first fields, including a null start with its
// startFields, and then adds the figures of the logbook.
QJsonObject JsonOutput::logbookEntry(const FlightRecord& f) {
    // The scales of the logbook CSV: the instrument counts distance in
    // hundredths and rates and speeds in tenths.
    QJsonObject entry = flight(f);
    entry["startAltitude"] = f.startAltitude;
    entry["endAltitude"] = f.endAltitude;
    entry["maxAltitude"] = f.maxAltitude;
    entry["maxDistance"] = f.maxDistance / 100;
    entry["maxLift"] = f.maxLift / 10;
    entry["averageLift"] = f.avgLift / 10;
    entry["maxSink"] = f.maxSink / 10;
    entry["maxTemperature"] = f.maxTemperature;
    entry["minTemperature"] = f.minTemperature;
    entry["maxGroundSpeed"] = f.maxGroundSpeed / 10;
    entry["maxWindSpeed"] = f.maxWindSpeed / 10;
    entry["launch"] = place(f.launchLatitude, f.launchLongitude);
    entry["landing"] = place(f.landingLatitude, f.landingLongitude);
    return entry;
}

void JsonOutput::print(const QJsonDocument& document) {
    // The indented form already ends with a line feed, so nothing is added when writing.
    const QByteArray text = document.toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

} // namespace tdl::cli
