// download-all: every flight of the logbook under its proposed name.
//
// The proposed name needs the flight's HRecord, which only its track
// brings. To fetch only new flights, the command learns the logger's serial
// part from one track (the shortest flight's, first) and then predicts each
// name from the logbook entry's date: a flight whose predicted file exists
// is not downloaded. A flight that is downloaded is saved under the name its
// own HRecord gives, and an existing file is kept unless --force.
#include "Commands.h"
#include "TrackExport.h"
#include "flightdata/TrackFileName.h"
#include "records/FlightRecord.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <set>

namespace tdl::cli {
namespace {

void progress(std::size_t index, std::size_t count, std::int32_t flightNumber,
              const QString& what) {
    std::fprintf(stderr, "[%zu/%zu] flight %d: %s\n", index, count, flightNumber, qPrintable(what));
}

// The shortest flight first, the others in the logbook's order.
std::vector<FlightRecord> downloadOrder(std::vector<FlightRecord> flights) {
    const auto shortest =
        std::min_element(flights.begin(), flights.end(),
                         [](const auto& a, const auto& b) { return a.duration < b.duration; });
    if (shortest != flights.end()) {
        std::rotate(flights.begin(), shortest, shortest + 1);
    }
    return flights;
}

struct Tally {
    int saved = 0;
    int present = 0;
    int failed = 0;
};

} // namespace

int runDownloadAll(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Downloads every flight of the logbook into DIR, each under the name the window "
        "proposes, with progress on standard error. An existing file is never overwritten "
        "unless --force is given: a second run fetches only the new flights (and reads one "
        "short track to learn the logger's identifier).");
    const QCommandLineOption dir("dir", "Folder of the files (default: the current folder).", "DIR",
                                 ".");
    const QCommandLineOption format("format", "igc or kml (default igc).", "FORMAT", "igc");
    const QCommandLineOption force("force", "Overwrite existing files.");
    parser.addOptions({dir, format, force});
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "download-all", arguments, session, status)) {
        return status;
    }
    const std::optional<TrackFormat> kind = trackFormatNamed(parser.value(format));
    if (!kind) {
        CliSession::fail("--format takes igc or kml");
        return kUsage;
    }
    const QDir folder(parser.value(dir));
    if (!QDir().mkpath(folder.path())) {
        CliSession::fail(QString("cannot create the folder %1").arg(folder.path()));
        return kFailure;
    }
    if (!session.connect()) {
        return kFailure;
    }
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    const bool overwrite = parser.isSet(force);
    const QString extension = trackExtension(*kind);
    const auto pathOf = [&](const std::string& name) {
        return folder.filePath(QString::fromStdString(name) + extension);
    };

    std::optional<std::string> serialPart;
    std::set<QString> writtenThisRun;
    Tally tally;
    const std::vector<FlightRecord> order = downloadOrder(*flights);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FlightRecord& flight = order[i];
        const auto say = [&](const QString& what) {
            progress(i + 1, order.size(), flight.flightNumber, what);
        };
        if (serialPart && !overwrite) {
            const QString predicted = pathOf(TrackFileName::proposedName(
                static_cast<std::uint8_t>(flight.year), static_cast<std::uint8_t>(flight.month),
                static_cast<std::uint8_t>(flight.day), *serialPart, flight.flightNumber));
            if (QFileInfo::exists(predicted)) {
                say(QString("%1 exists, not downloaded").arg(predicted));
                ++tally.present;
                continue;
            }
        }
        say("downloading");
        const std::optional<DownloadedTrack> track = downloadTrack(session, flight.flightNumber);
        if (!track) {
            say("the track download failed");
            ++tally.failed;
            continue;
        }
        if (track->hRecord.recordType() == HRecord::kRecordType) {
            serialPart = TrackFileName::serialPart(track->hRecord);
        }
        const QString path =
            pathOf(TrackFileName::proposedName(track->hRecord, flight.flightNumber));
        if (writtenThisRun.count(path)) {
            say(QString("%1 was written for another flight of this run, not saved").arg(path));
            ++tally.failed;
            continue;
        }
        if (QFileInfo::exists(path) && !overwrite) {
            say(QString("%1 exists, kept").arg(path));
            ++tally.present;
            continue;
        }
        if (!saveTextFile(path, trackText(*track, *kind))) {
            ++tally.failed;
            continue;
        }
        writtenThisRun.insert(path);
        say(QString("saved %1 (%2 points)").arg(path).arg(track->samples.size()));
        ++tally.saved;
    }
    std::fprintf(stderr, "download-all: %d saved, %d already present, %d failed\n", tally.saved,
                 tally.present, tally.failed);
    return tally.failed == 0 ? kSuccess : kFailure;
}

} // namespace tdl::cli
