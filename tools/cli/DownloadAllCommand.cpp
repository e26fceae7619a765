// SPDX-License-Identifier: GPL-3.0-or-later
// download-all: every flight of the logbook under its proposed name. Which
// flights the folder holds already, and the names of new ones, follow the
// export layer's folder rule; the pilot data are read once for the run.
#include "CommandArguments.h"
#include "Commands.h"
#include "FlightProgress.h"
#include "OutputFile.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFolder.h"
#include "protocol/PilotDataExchange.h"
#include "records/FlightRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <set>

namespace tdl::cli {
namespace {

QString prefix(std::size_t index, std::size_t count, std::int32_t flightNumber) {
    return QString("[%1/%2] flight %3").arg(index).arg(count).arg(flightNumber);
}

// Flights in the desktop's documents folder (XDG), such as ~/Documents/Flights.
QString defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Flights";
}

struct Tally {
    int saved = 0;
    int present = 0;
    int failed = 0;
};

// One run over the connected instrument's logbook.
int saveNewFlights(CliSession& session, const QDir& folder, TrackFormat kind, bool overwrite) {
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    FlightFolder saved(*flights, kind, FlightFolder::fileNamesIn(folder.path().toStdString()));
    const auto pathOf = [&](const std::string& name) {
        return folder.filePath(QString::fromStdString(name));
    };

    // Outside a terminal the lines per flight are the progress.
    ProgressReport report(ProgressReport::styleFor(session.quiet()));
    ProgressReport trackReport(report.style() == ProgressReport::Style::Terminal
                                   ? ProgressReport::Style::Terminal
                                   : ProgressReport::Style::Quiet);
    std::optional<PilotDataRead> pilotData;
    std::set<QString> writtenThisRun;
    Tally tally;
    const std::vector<FlightRecord> order = saved.downloadOrder();
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FlightRecord& flight = order[i];
        const QString label = prefix(i + 1, order.size(), flight.flightNumber);
        const auto say = [&](const QString& what) { report.note(label + ": " + what); };
        const auto sayError = [&](const QString& what) {
            report.end();
            std::fprintf(stderr, "%s: %s\n", qPrintable(label), qPrintable(what));
        };
        if (!overwrite && saved.holds(flight)) {
            say(QString("%1 exists, not downloaded").arg(pathOf(*saved.predictedFileName(flight))));
            ++tally.present;
            continue;
        }
        say("downloading");
        if (!pilotData) {
            pilotData = exchange::readPilotData(session.device());
            if (pilotData->outcome == PilotDataReadOutcome::Failed) {
                CliSession::fail(QString("the instrument on %1 did not send its pilot data: the "
                                         "files carry no pilot, glider or competition")
                                     .arg(session.port()));
            }
        }
        std::optional<DownloadedFlight> track;
        {
            FlightProgress progress(trackReport, label, flight.duration);
            track = DownloadedFlight::download(session.device(), flight.flightNumber, *pilotData,
                                               progress.operation());
            if (track) {
                progress.finish();
            }
        }
        if (!track) {
            sayError("the track download failed");
            ++tally.failed;
            continue;
        }
        saved.learnSerialPart(track->hRecord);
        const std::string name = saved.fileNameFor(*track);
        const QString path = pathOf(name);
        if (writtenThisRun.count(path)) {
            sayError(QString("%1 was written for another flight of this run, not saved").arg(path));
            ++tally.failed;
            continue;
        }
        if (QFileInfo::exists(path) && !overwrite) {
            say(QString("%1 exists, kept").arg(path));
            ++tally.present;
            continue;
        }
        if (!OutputFile::save(path, track->text(kind, CliSession::igcEnvironment()))) {
            ++tally.failed;
            continue;
        }
        writtenThisRun.insert(path);
        saved.add(name);
        QString what = QString("saved %1 (%2 points)").arg(path).arg(track->samples.size());
        if (const std::optional<std::int32_t> first = saved.firstOfName(flight.flightNumber)) {
            what += QString(", with -%1 in its name: flight %2 of the same day has the plain name")
                        .arg(saved.rankInName(flight.flightNumber))
                        .arg(*first);
        }
        say(what);
        ++tally.saved;
    }
    report.note(QString("download-all: %1 saved, %2 already present, %3 failed")
                    .arg(tally.saved)
                    .arg(tally.present)
                    .arg(tally.failed));
    return tally.failed == 0 ? kSuccess : kFailure;
}

} // namespace

int runDownloadAll(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Downloads every flight of the logbook into DIR, each under the name the window "
        "proposes, with progress on standard error. An existing file is never overwritten "
        "unless --force is given: a second run fetches only the new flights (and reads one "
        "short track to learn the logger's identifier).");
    const QCommandLineOption dir(
        "dir", "Folder of the files (default: Flights in the documents folder, created at first).",
        "DIR", defaultFolder());
    const QCommandLineOption format("format", "igc or kml (default igc).", "FORMAT", "igc");
    const QCommandLineOption force("force", "Overwrite existing files.");
    const QCommandLineOption wait(
        "wait", "Wait for the instrument to be plugged in (one attached already counts).");
    const QCommandLineOption watch("watch", "Keep waiting, and save the new flights at every "
                                            "plug-in, until stopped.");
    parser.addOptions({dir, format, force, wait, watch});
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "download-all", arguments, session, status)) {
        return status;
    }
    const std::optional<TrackFormat> kind = trackFormatArgument(parser.value(format));
    if (!kind) {
        CliSession::fail("--format takes igc or kml");
        return kUsage;
    }
    const bool waiting = parser.isSet(wait) || parser.isSet(watch);
    if (waiting && !session.port().isEmpty()) {
        CliSession::fail("--wait and --watch take the instrument that is plugged in, not --port");
        return kUsage;
    }
    const QDir folder(parser.value(dir));
    if (!QDir().mkpath(folder.path())) {
        CliSession::fail(QString("cannot create the folder %1").arg(folder.path()));
        return kFailure;
    }
    const bool overwrite = parser.isSet(force);
    if (!waiting) {
        if (!session.connect()) {
            return kFailure;
        }
        return saveNewFlights(session, folder, *kind, overwrite);
    }
    ProgressReport report(ProgressReport::styleFor(session.quiet()));
    for (;;) {
        report.note("download-all: waiting for the instrument to be plugged in");
        if (!session.waitForInstrument()) {
            if (!parser.isSet(watch) || session.port().isEmpty()) {
                return kFailure;
            }
            session.waitForRemoval();
            continue;
        }
        report.note(
            QString("download-all: the instrument on %1 is plugged in").arg(session.port()));
        const int status = saveNewFlights(session, folder, *kind, overwrite);
        if (!parser.isSet(watch)) {
            return status;
        }
        session.waitForRemoval();
    }
}

} // namespace tdl::cli
