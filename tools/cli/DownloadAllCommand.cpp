// SPDX-License-Identifier: GPL-3.0-or-later
// download-all: every flight of the logbook under its proposed name, by the
// export layer's run over the new flights, told on standard error.
#include "CommandArguments.h"
#include "Commands.h"
#include "FlightProgress.h"
#include "Interruption.h"
#include "OutputFile.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFileSaver.h"
#include "export/FlightFolder.h"
#include "export/NewFlightsObserver.h"
#include "export/NewFlightsRun.h"
#include "protocol/PilotDataExchange.h"
#include "records/FlightRecord.h"
#include "support/LongOperation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <optional>

namespace tdl::cli {
namespace {

// Saves the flights of an instrument into a folder, once or at every plug-in. runDownloadAll()
// checks the arguments and the folder, gets a connection and calls saveNewFlights(), which lists
// the logbook and starts a NewFlightsRun. The run writes through FolderFiles, tells its steps to
// RunReport and asks InterruptibleRun whether to stop. RunReport keeps references to the session,
// the folder view and the files, so these are created before it and must outlive it.
QString prefix(std::size_t index, std::size_t count, std::int32_t flightNumber) {
    return QString("[%1/%2] flight %3").arg(index).arg(count).arg(flightNumber);
}

// Flights in the desktop's documents folder (XDG), such as ~/Documents/Flights.
QString defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Flights";
}

// Files of the folder, written as every command writes its files (a failure
// is told there).
class FolderFiles final : public FlightFileSaver {
public:
    explicit FolderFiles(const QDir& folder) : folder_(folder) {}

    // Saving and the messages both go through here, so the path a message names is the one that
    // was written.
    QString pathOf(const std::string& name) const {
        return folder_.filePath(QString::fromStdString(name));
    }
    Entry entry(const std::string& fileName) const override {
        return FlightFolder::entryAt(pathOf(fileName).toStdString());
    }
    // A name the program proposes: never written through a link.
    bool save(const std::string& fileName, const std::string& text, bool replacing,
              std::string&) override {
        using Target = TextFileSaver::Target;
        // The reason parameter is left untouched, and RunReport::saveFailed() then adds no second
        // message.
        return OutputFile::save(pathOf(fileName), text,
                                replacing ? Target::ReplacedName : Target::NewName);
    }

private:
    QDir folder_;
};

// Ctrl-C or TERM stops the run, within the flight under way (whose track
// download first lets the instrument finish its run of sectors).
class InterruptibleRun final : public LongOperation {
public:
    // Holds no state of its own; the request lives in Interruption, where saveNewFlights() and
    // runDownloadAll() read it too.
    [[nodiscard]] bool cancelled() const override { return Interruption::requested(); }
};

// The run told on standard error: a line per step of each flight, and on a
// terminal the track download's progress.
class RunReport final : public NewFlightsObserver {
public:
    RunReport(CliSession& session, const FlightFolder& folder, const FolderFiles& files)
        : session_(session), folder_(folder), files_(files),
          report_(ProgressReport::styleFor(session.quiet())),
          // Outside a terminal the lines per flight are the progress.
          trackReport_(report_.style() == ProgressReport::Style::Terminal
                           ? ProgressReport::Style::Terminal
                           : ProgressReport::Style::Quiet) {}

    // Not part of the observer interface: saveNewFlights() calls it once the run has returned its
    // tally.
    void summary(const NewFlightsTally& tally) {
        report_.note(QString("download-all: %1 saved, %2 already present, %3 failed")
                         .arg(tally.saved)
                         .arg(tally.present)
                         .arg(tally.failed));
    }

    void flightBegins(const FlightRecord& flight, std::size_t index,
                      std::size_t orderSize) override {
        // Later callbacks do not all receive the flight, so a copy is kept: downloading() needs
        // its duration and saved() its number.
        flight_ = flight;
        // The index counts from 0 and the label from 1: index 0 of 12 with flight number 7 gives
        // "[1/12] flight 7".
        label_ = prefix(index + 1, orderSize, flight.flightNumber);
    }
    void alreadySaved(const std::string& fileName) override {
        say(QString("%1 exists, not downloaded").arg(files_.pathOf(fileName)));
    }
    void downloading(const NewFlightsTally&) override {
        say("downloading");
        // Must follow flightBegins(), which sets the label and the flight used here.
        progress_.emplace(trackReport_, label_, flight_.duration);
    }
    void pilotDataRead(const PilotDataRead& pilotData) override {
        if (pilotData.outcome == PilotDataReadOutcome::Failed) {
            CliSession::fail(QString("the instrument on %1 did not send its pilot data: the "
                                     "files carry no pilot, glider or competition")
                                 .arg(session_.port()));
        }
    }
    void trackProgressed(const TrackDownloadProgress& progress, const NewFlightsTally&) override {
        // Dereferenced without a check: this callback may come only between downloading() and
        // downloadEnded().
        progress_->show(progress);
    }
    // Only a completed download is shown as finished, but the progress is dropped either way, so
    // the next flight starts with a new one.
    void downloadEnded(bool downloaded, const NewFlightsTally&) override {
        if (downloaded) {
            progress_->finish();
        }
        progress_.reset();
    }
    void downloadFailed() override {
        // The device is asked at this moment, as the callback itself carries no cause.
        sayError(session_.device().instrumentIsGone()
                     ? "the track download failed: the instrument was disconnected"
                     : "the track download failed");
    }
    void nameTaken(const std::string& fileName) override {
        sayError(QString("%1 was written for another flight of this run, not saved")
                     .arg(files_.pathOf(fileName)));
    }
    void saveFailed(const std::string& fileName, const std::string& reason) override {
        // An empty reason was told by the saver itself.
        if (!reason.empty()) {
            sayError(QString("%1 not saved: %2")
                         .arg(files_.pathOf(fileName), QString::fromStdString(reason)));
        }
    }
    void kept(const std::string& fileName) override {
        say(QString("%1 exists, kept").arg(files_.pathOf(fileName)));
    }
    void saved(const DownloadedFlight& track, const std::string& fileName) override {
        QString what =
            QString("saved %1 (%2 points)").arg(files_.pathOf(fileName)).arg(track.samples.size());
        // Tells two kinds of numbered names apart. A name other than the folder's proposal got its
        // suffix because the proposal was occupied. A name equal to the proposal may still carry a
        // rank, when flights of one day share a plain name: with rank 2 behind flight 5 the line
        // ends ", with -2 in its name: flight 5 of the same day has the plain name".
        if (fileName != folder_.fileNameFor(track)) {
            what += QString(", with a suffix: the name %1 holds another flight")
                        .arg(QString::fromStdString(folder_.fileNameFor(track)));
        } else if (const std::optional<std::int32_t> first =
                       folder_.firstOfName(flight_.flightNumber)) {
            what += QString(", with -%1 in its name: flight %2 of the same day has the plain name")
                        .arg(folder_.rankInName(flight_.flightNumber))
                        .arg(*first);
        }
        say(what);
    }

private:
    void say(const QString& what) { report_.note(label_ + ": " + what); }
    // Writes to standard error directly and not through report_.note(), so that an error does not
    // depend on the report's style. The flight's label stands where fail() would put "tdl-cli".
    void sayError(const QString& what) {
        report_.end();
        std::fprintf(stderr, "%s: %s\n", qPrintable(label_), qPrintable(what));
    }

    CliSession& session_;
    const FlightFolder& folder_;
    const FolderFiles& files_;
    ProgressReport report_;
    // Must stay declared after report_: its initializer reads report_.style(), and members are
    // initialized in the order of declaration.
    ProgressReport trackReport_;
    FlightRecord flight_;
    QString label_;
    // Empty except while a track is being downloaded.
    std::optional<FlightProgress> progress_;
};

// One run over the connected instrument's logbook.
int saveNewFlights(CliSession& session, const QDir& folder, TrackFormat kind, bool overwrite) {
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    // Made anew at each call from the logbook just read, so under --watch a second instrument is
    // not matched against the flights of the first.
    FlightFolder saved = FlightFolder::onDisk(*flights, kind, folder.path().toStdString());
    FolderFiles files(folder);
    RunReport report(session, saved, files);
    // The environment is passed as a function, so its time is that of the moment the run asks for
    // it, not of the run's start.
    NewFlightsRun run(session.device(), saved, files,
                      {kind, overwrite, [] { return CliSession::igcEnvironment(); }, true});
    NewFlightsTally tally;
    {
        // Covers the run alone, not the logbook listing before it or the waits between plug-ins.
        // The request itself is still read after this block.
        const Interruption interruption;
        InterruptibleRun operation;
        tally = run.run(report, operation);
    }
    // Comes before the check for an interruption, so a stopped run still tells what it saved.
    report.summary(tally);
    if (Interruption::requested()) {
        CliSession::fail("download-all was interrupted");
        return Interruption::exitStatus();
    }
    // Flights already present are no failure: 0 saved, 12 present and 0 failed gives kSuccess.
    return tally.failed == 0 ? kSuccess : kFailure;
}

} // namespace

// The checks run from cheap to costly: usage errors end the command before the disk is touched,
// and the folder is tried before the instrument, so no long download is made that could not be
// saved.
int runDownloadAll(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Downloads every flight of the logbook into DIR, each under the name the window "
        "proposes, with progress on standard error. The file of a flight is never overwritten "
        "unless --force is given: a second run fetches only the new flights (and reads one "
        "short track to learn the logger's identifier). A flight whose name holds another "
        "file is saved under the next free -2, -3...; a symbolic link or a folder at its name "
        "fails that flight, and a link is never followed.");
    const QCommandLineOption dir(
        "dir", "Folder of the files (default: Flights in the documents folder, created at first).",
        "DIR", defaultFolder());
    const QCommandLineOption format("format", "igc or kml (default igc).", "FORMAT", "igc");
    const QCommandLineOption force("force", "Write the files of flights already present again.");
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
    // Nothing has connected yet, so a port can only have come from --port.
    if (waiting && !session.port().isEmpty()) {
        CliSession::fail("--wait and --watch take the instrument that is plugged in, not --port");
        return kUsage;
    }
    const QDir folder(parser.value(dir));
    // mkpath() also succeeds when the folder exists already.
    if (!QDir().mkpath(folder.path())) {
        CliSession::fail(QString("cannot create the folder %1").arg(folder.path()));
        return kFailure;
    }
    if (const std::optional<std::string> problem =
            FlightFolder::writeProblem(folder.path().toStdString())) {
        CliSession::fail(QString("cannot save files in the folder %1: %2; nothing was downloaded")
                             .arg(folder.path(), QString::fromStdString(*problem)));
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
    // Without --watch the first round returns; with it, a finished run leads to another wait
    // unless an interruption was requested.
    for (;;) {
        report.note("download-all: waiting for the instrument to be plugged in");
        if (!session.waitForInstrument()) {
            // Under --watch, an instrument whose port cannot be opened or set up costs only this
            // round, and unplugging it leads to the next wait. An empty port means there is no
            // instrument whose removal could be awaited.
            if (!parser.isSet(watch) || session.port().isEmpty()) {
                return kFailure;
            }
            session.waitForRemoval();
            continue;
        }
        report.note(
            QString("download-all: the instrument on %1 is plugged in").arg(session.port()));
        // Hides the outer status of the argument parsing. Under --watch a failed run's status is
        // dropped and the loop goes on.
        const int status = saveNewFlights(session, folder, *kind, overwrite);
        if (!parser.isSet(watch) || Interruption::requested()) {
            return status;
        }
        // Needed before the next round: while the instrument stays connected, waitForInstrument()
        // would return at once and the same logbook would be run over again.
        session.waitForRemoval();
    }
}

} // namespace tdl::cli
