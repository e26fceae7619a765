// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/TrackFormat.h"
#include "records/FlightRecord.h"
#include "records/HRecord.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tdl {

// Which logbook flights the flights folder holds, by the export layer's
// folder rule: the file of each flight, by flight number.
class SavedFlightFiles {
public:
    // The HRecord that a remembered logger identifier field stands for: all
    // the rule reads of a track to name the instrument's flights. None for
    // a field of the wrong size.
    [[nodiscard]] static std::optional<HRecord>
    loggerIdRecord(const std::optional<QByteArray>& field);

    // `folder`'s flights; none are known without the logger identifier.
    [[nodiscard]] static std::map<std::int32_t, QString>
    find(const std::vector<FlightRecord>& logbook, TrackFormat format, const QString& folder,
         const std::optional<HRecord>& loggerId);
};

} // namespace tdl
