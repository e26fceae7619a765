// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonOutput.h"

#include <QJsonArray>
#include <cstdio>

namespace tdl::cli {
namespace {

QJsonObject place(double latitude, double longitude) {
    return {{"latitude", latitude}, {"longitude", longitude}};
}

} // namespace

QString JsonOutput::startTime(const FlightRecord& flight) {
    // The logbook's year counts from 2000.
    return QString("%1-%2-%3T%4:%5:00")
        .arg(2000 + flight.year, 4, 10, QChar('0'))
        .arg(flight.month, 2, 10, QChar('0'))
        .arg(flight.day, 2, 10, QChar('0'))
        .arg(flight.hour, 2, 10, QChar('0'))
        .arg(flight.minute, 2, 10, QChar('0'));
}

QJsonObject JsonOutput::flight(const FlightRecord& flight) {
    return {{"number", flight.flightNumber},
            {"start", startTime(flight)},
            {"durationSeconds", flight.duration}};
}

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
    const QByteArray text = document.toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
}

} // namespace tdl::cli
