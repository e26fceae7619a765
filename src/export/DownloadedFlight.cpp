// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/DownloadedFlight.h"

#include "flightdata/KmlFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "protocol/TovrinDevice.h"
#include "support/LongOperation.h"

namespace tdl {

// Holds one flight fetched from the instrument and turns it into file text, a file name or an
// in-memory IgcFlight. The download fills a local struct, the device call writing the two records
// straight into it, so a failed or stopped download drops everything at once. The text methods
// then choose the KML or IGC writer by format and hand it the stored samples and records. They are
// const and keep no state between calls, so they can run in any order once the download has
// succeeded.
std::optional<DownloadedFlight> DownloadedFlight::download(TovrinDevice& device,
                                                           std::int64_t flightNumber,
                                                           PilotDataRead pilotData,
                                                           LongOperation& operation) {
    DownloadedFlight flight;
    flight.flightNumber = flightNumber;
    flight.pilotData = std::move(pilotData);
    std::optional<std::vector<LocationSample>> samples =
        device.downloadLocationSamplesForFlightNumber(flightNumber, flight.hRecord, flight.gRecord,
                                                      operation);
    if (!samples) {
        return std::nullopt;
    }
    flight.samples = std::move(*samples);
    return flight;
}

std::optional<DownloadedFlight> DownloadedFlight::download(TovrinDevice& device,
                                                           std::int64_t flightNumber,
                                                           PilotDataRead pilotData) {
    // A local operation to which the caller has no reference, so this overload offers it neither
    // progress nor a way to stop the download.
    LongOperation unobserved;
    return download(device, flightNumber, std::move(pilotData), unobserved);
}

std::string DownloadedFlight::text(TrackFormat format,
                                   const IgcFileWriter::Environment& environment) const {
    if (format == TrackFormat::Kml) {
        return KmlFileWriter::generateKmlFileForSamples(samples, pilotData.record, hRecord,
                                                        gRecord);
    }
    return IgcFileWriter::generateIgcFileForSamples(samples, pilotData.record, hRecord, gRecord,
                                                    environment);
}

void DownloadedFlight::appendTextPiece(TrackFormat format,
                                       const IgcFileWriter::Environment& environment,
                                       std::size_t index, std::string& out) const {
    // `index` is passed on unchecked and has to be below textPieceCount(): with 100 samples the
    // pieces run from 0 to 101.
    if (format == TrackFormat::Kml) {
        KmlFileWriter::appendPiece(index, samples, out);
        return;
    }
    IgcFileWriter::appendPiece(index, samples, pilotData.record, hRecord, gRecord, environment,
                               out);
}

bool DownloadedFlight::writeText(TrackFormat format, const IgcFileWriter::Environment& environment,
                                 const TextSink& sink) const {
    if (format == TrackFormat::Kml) {
        return KmlFileWriter::writeKmlFileForSamples(samples, sink);
    }
    return IgcFileWriter::writeIgcFileForSamples(samples, pilotData.record, hRecord, gRecord,
                                                 environment, sink);
}

std::optional<IgcFileWriter::ControlCharacterField>
DownloadedFlight::unwritableField(TrackFormat format) const {
    // Only IGC is checked, so a KML export is not refused for a control character in a header
    // text.
    if (format != TrackFormat::Igc) {
        return std::nullopt;
    }
    return IgcFileWriter::fieldWithControlCharacter(pilotData.record, hRecord);
}

std::optional<std::string> DownloadedFlight::unwritableBecause(TrackFormat format) const {
    // Built on unwritableField, so the sentence and the field shown by a window cannot disagree.
    // Both openings below end in a quote mark, which the text after the caption closes.
    const std::optional<IgcFileWriter::ControlCharacterField> field = unwritableField(format);
    if (!field) {
        return std::nullopt;
    }
    return std::string(field->fromPilotData ? "the pilot data field \""
                                            : "the flight header's \"") +
           field->caption +
           "\" holds a control character (such as a line break), which an IGC file cannot carry";
}

std::string DownloadedFlight::proposedName() const {
    return TrackFileName::proposedName(hRecord, flightNumber);
}

IgcFlight DownloadedFlight::igcFlight() const {
    IgcFlight flight;
    flight.points.reserve(samples.size());
    for (const LocationSample& sample : samples) {
        // Must stay ahead of the dereference below, as the time is optional. The reserve above is
        // therefore only an upper bound.
        if (!sample.sampleDate) {
            continue;
        }
        IgcFlight::Point point;
        point.time = *sample.sampleDate;
        point.latitude = sample.latitude;
        point.longitude = sample.longitude;
        point.pressureAltitude = sample.barometerElevation;
        point.gpsAltitude = sample.gpsElevation;
        flight.points.push_back(point);
    }
    constexpr std::int64_t kSecondsPerDay = 86400;
    if (!flight.points.empty()) {
        const std::int64_t first = flight.points.front().time;
        // Rounds the first kept time down to midnight. The double remainder keeps the offset
        // positive before 1970 as well: 90000 gives 3600 and the date 86400, while -1 gives 86399
        // and the date -86400. Without kept points the date stays at its default.
        flight.header.date = first - ((first % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    }
    const PilotData& pilot = pilotData.record;
    flight.header.loggerId = hRecord.loggerIdText();
    flight.header.pilot = pilot.pilot();
    flight.header.gliderType = pilot.gliderType();
    flight.header.gliderId = pilot.gliderId();
    flight.header.recorderType = hRecord.recorderType();
    flight.header.site = pilot.site();
    return flight;
}

// Carries no "-2" suffix for flights that share a name; FlightFolder::fileNameFor adds that from
// the logbook.
std::string DownloadedFlight::proposedFileName(TrackFormat format) const {
    return proposedName() + trackExtension(format);
}

} // namespace tdl
