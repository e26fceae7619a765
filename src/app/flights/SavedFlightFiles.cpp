// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/SavedFlightFiles.h"

#include "export/FlightFolder.h"

#include <algorithm>

namespace tdl {

// Finds the saved file of each logbook flight without reading a track: loggerIdRecord() builds an
// HRecord holding nothing but its type and the remembered identifier, and find() passes that to
// the folder rule, which then predicts the file names.
std::optional<HRecord> SavedFlightFiles::loggerIdRecord(const std::optional<QByteArray>& field) {
    if (!field || field->size() != static_cast<qsizetype>(HRecord::kLoggerIdText.size)) {
        return std::nullopt;
    }
    HRecord record;
    record.bytes()[HRecord::kRecordTypeOffset] = HRecord::kRecordType;
    std::copy(field->begin(), field->end(),
              record.bytes().begin() + static_cast<std::ptrdiff_t>(HRecord::kLoggerIdText.offset));
    return record;
}

std::map<std::int32_t, QString> SavedFlightFiles::find(const std::vector<FlightRecord>& logbook,
                                                       TrackFormat format, const QString& folder,
                                                       const std::optional<HRecord>& loggerId) {
    std::map<std::int32_t, QString> files;
    if (!loggerId || logbook.empty()) {
        return files;
    }
    FlightFolder rule = FlightFolder::onDisk(logbook, format, folder.toStdString());
    // The rule has to learn the instrument's part of the names before it is asked about a flight.
    // The predicted name is dereferenced unchecked, on the strength of holds().
    rule.learnSerialPart(*loggerId);
    for (const FlightRecord& flight : logbook) {
        if (rule.holds(flight)) {
            files[flight.flightNumber] = QString::fromStdString(*rule.predictedFileName(flight));
        }
    }
    return files;
}

} // namespace tdl
