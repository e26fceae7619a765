/*
 * Turns one flight of an instrument into IGC or KML text and puts it on disk. downloadTrack
 * gathers a DownloadedTrack over the session's device, trackText formats it without touching the
 * session, and saveTextFile writes the result. Words from the command line pass through
 * trackFormatNamed and flightNumberArgument, which answer bad input with an empty optional and
 * leave the message to the caller.
 */
#include "TrackExport.h"

#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "protocol/PilotDataExchange.h"
#include "support/qt/TextFileSaver.h"

#include <ctime>

namespace tdl::cli {

// The match is case-sensitive: "IGC" gives none.
std::optional<TrackFormat> trackFormatNamed(const QString& name) {
    if (name == "igc") {
        return TrackFormat::Igc;
    }
    if (name == "kml") {
        return TrackFormat::Kml;
    }
    return std::nullopt;
}

const char* trackExtension(TrackFormat format) {
    // Whatever is not Igc counts as KML here, while trackText treats whatever is not Kml as IGC; a
    // third format needs a branch in both.
    return format == TrackFormat::Igc ? ".igc" : ".kml";
}

std::optional<DownloadedTrack> downloadTrack(CliSession& session, std::int64_t flightNumber) {
    DownloadedTrack track;
    const PilotDataRead pilot = exchange::readPilotData(session.device());
    // Not fatal: the message is printed and the track is still downloaded, with pilot.record as it
    // came back.
    if (pilot.outcome == PilotDataReadOutcome::Failed) {
        CliSession::fail(QString("the instrument on %1 did not send its pilot data: the file "
                                 "carries no pilot, glider or competition")
                             .arg(session.port()));
    }
    track.pilotData = pilot.record;
    std::optional<std::vector<LocationSample>> samples =
        session.device().downloadLocationSamplesForFlightNumber(flightNumber, track.hRecord,
                                                                track.gRecord);
    if (!samples) {
        return std::nullopt;
    }
    track.samples = std::move(*samples);
    return track;
}

std::string trackText(const DownloadedTrack& track, TrackFormat format) {
    if (format == TrackFormat::Kml) {
        return KmlFileWriter::generateKmlFileForSamples(track.samples, track.pilotData,
                                                        track.hRecord, track.gRecord);
    }
    IgcFileWriter::Environment environment;
    environment.applicationVersion = TDL_VERSION_TEXT;
    // Read when the text is made, so two calls for the same track can differ.
    environment.downloadTime = static_cast<std::int64_t>(std::time(nullptr));
    return IgcFileWriter::generateIgcFileForSamples(track.samples, track.pilotData, track.hRecord,
                                                    track.gRecord, environment);
}

bool saveTextFile(const QString& path, const std::string& text) {
    QString error;
    if (!TextFileSaver::save(path, text, &error)) {
        CliSession::fail(QString("cannot save %1: %2").arg(path, error));
        return false;
    }
    return true;
}

std::optional<std::int64_t> flightNumberArgument(const QString& text) {
    bool ok = false;
    // Read as a wider number first, so that 65536 is refused instead of wrapping to 0. Base 10
    // reads "010" as ten and refuses "0x10".
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

} // namespace tdl::cli
