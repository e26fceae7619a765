// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FlightRecord.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace tdl::cli {

// The --json forms the commands share: one document on standard output,
// numbers as numbers, dates and times in ISO 8601 with the year written
// out. The README's table documents the fields.
class JsonOutput {
public:
    // "2025-07-02T11:00:00": the logbook's start of the flight, by the
    // instrument's clock (no time zone); none for a date or time that
    // cannot be (month 13, 25:61).
    static std::optional<QString> startTime(const FlightRecord& flight);
    // number, start, durationSeconds: the form `flights` lists; a start
    // that cannot be is null, with the instrument's numbers beside it in
    // startFields.
    static QJsonObject flight(const FlightRecord& flight);
    // The flight with every figure of the logbook, in the instrument's units.
    static QJsonObject logbookEntry(const FlightRecord& flight);
    // Indented, with a line end.
    static void print(const QJsonDocument& document);
};

} // namespace tdl::cli
