// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandArguments.h"
#include "Commands.h"
#include "FlightProgress.h"
#include "Interruption.h"
#include "OutputFile.h"
#include "export/DownloadedFlight.h"
#include "protocol/PilotDataExchange.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace tdl::cli {
namespace {

// "there is no flight 99 (the logbook holds 1 to 12)".
QString noSuchFlight(std::int64_t flightNumber, const std::vector<FlightRecord>& flights) {
    std::vector<std::int32_t> numbers;
    for (const FlightRecord& flight : flights) {
        // Records numbered 0 are left out of the range, and a logbook holding only such records is
        // reported as empty.
        if (flight.flightNumber != 0) {
            numbers.push_back(flight.flightNumber);
        }
    }
    if (numbers.empty()) {
        return QString("there is no flight %1 (the logbook is empty)").arg(flightNumber);
    }
    // The list must not be empty here, since both iterators are dereferenced. No order is assumed:
    // flights 7, 3 and 12 give "3 to 12", and gaps between them are not mentioned.
    const auto [lowest, highest] = std::minmax_element(numbers.begin(), numbers.end());
    return QString("there is no flight %1 (the logbook holds %2 to %3)")
        .arg(flightNumber)
        .arg(*lowest)
        .arg(*highest);
}

} // namespace

// Goes from cheap checks to slow work: arguments, connection, logbook, pilot data, track, then the
// file. A failure ends the command at that step, except for the pilot data, which the file can do
// without. Nothing is written until the whole track has been downloaded.
int runTrack(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Downloads the track of flight N and saves it as IGC (default) or KML. Without -o the "
        "file is named as the window proposes it (for example 2013-5-4-XTR-1A2-07.igc) in the "
        "current folder, and an existing file of that name is kept unless --force is given. "
        "Prints the path of the file written; -o - writes the file to standard output.");
    parser.addPositionalArgument("N", "The flight number, as 'tdl-cli flights' lists it.");
    const QCommandLineOption format("format", "igc or kml (default igc).", "FORMAT", "igc");
    const QCommandLineOption output({"o", "output"}, "Write the file FILE (- is standard output).",
                                    "FILE");
    const QCommandLineOption force("force", "Overwrite an existing file of the proposed name.");
    parser.addOptions({format, output, force});
    int status = kSuccess;
    if (!parseCommandLine(parser, "track", arguments, session, status)) {
        return status;
    }
    const QStringList words = parser.positionalArguments();
    if (words.size() != 1) {
        CliSession::fail("track takes one flight number");
        return kUsage;
    }
    const std::optional<std::int64_t> flightNumber = flightNumberArgument(words[0]);
    if (!flightNumber) {
        CliSession::fail(QString("'%1' is not a flight number (1 to 65535)").arg(words[0]));
        return kUsage;
    }
    const std::optional<TrackFormat> kind = trackFormatArgument(parser.value(format));
    if (!kind) {
        CliSession::fail("--format takes igc or kml");
        return kUsage;
    }
    if (!session.connect()) {
        return kFailure;
    }
    // The logbook is needed before the track: it shows whether the flight exists, and its entry
    // gives the duration for the progress display.
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    const auto entry = std::find_if(flights->begin(), flights->end(), [&](const FlightRecord& f) {
        return f.flightNumber == *flightNumber;
    });
    if (entry == flights->end()) {
        CliSession::fail(noSuchFlight(*flightNumber, *flights));
        return kFailure;
    }
    const PilotDataRead pilotData = exchange::readPilotData(session.device());
    // The message is printed but the command goes on, and it can still end with kSuccess.
    if (pilotData.outcome == PilotDataReadOutcome::Failed) {
        CliSession::fail(QString("the instrument on %1 did not send its pilot data: the file "
                                 "carries no pilot, glider or competition")
                             .arg(session.port()));
    }
    // Declared outside the block below because the progress object draws on it and must be gone
    // first.
    ProgressReport report(ProgressReport::styleFor(session.quiet()));
    std::optional<DownloadedFlight> flight;
    {
        // Lives only as long as the download, where an interrupt asks the work to stop. Once the
        // block ends, an interrupt ends the program again, also while the file is being saved.
        const Interruption interruption;
        FlightProgress progress(report, QString("flight %1").arg(*flightNumber), entry->duration);
        flight = DownloadedFlight::download(session.device(), *flightNumber, pilotData,
                                            progress.operation());
        if (flight) {
            progress.finish();
        }
    }
    // Tested before the missing flight, so that a cancelled download is not reported as a failed
    // one. A flight that was completed just as the interrupt came is dropped too. The request is
    // read after the Interruption object is gone, so it has to outlast that object.
    if (Interruption::requested()) {
        CliSession::fail(QString("the track download of flight %1 was interrupted, nothing saved")
                             .arg(*flightNumber));
        return Interruption::exitStatus();
    }
    if (!flight) {
        CliSession::fail(QString("the track download of flight %1 from %2 failed (%3)")
                             .arg(*flightNumber)
                             .arg(session.port(), session.device().instrumentIsGone()
                                                      ? "the instrument was disconnected"
                                                      : "--verbose shows the exchange"));
        return kFailure;
    }
    // Asked before a path is chosen, so a flight that cannot be written in this format leaves no
    // file behind.
    if (const std::optional<std::string> reason = flight->unwritableBecause(*kind)) {
        CliSession::fail(QString("flight %1 is not saved: %2")
                             .arg(*flightNumber)
                             .arg(QString::fromStdString(*reason)));
        return kFailure;
    }
    const bool named = parser.isSet(output);
    const QString path =
        named ? parser.value(output) : QString::fromStdString(flight->proposedFileName(*kind));
    // Guards only the proposed name; a path given with -o is the user's choice and is not checked.
    // A symbolic link passes this test and is left to save() with the NewName target.
    if (!named && !parser.isSet(force) && QFileInfo(path).isFile() &&
        !QFileInfo(path).isSymLink()) {
        CliSession::fail(
            QString("%1 exists, kept (--force overwrites it, -o names another file)").arg(path));
        return kFailure;
    }
    // The proposed name is never written through a link; -o follows one.
    using Target = TextFileSaver::Target;
    // So -o x.igc gives ChosenPath, with or without --force; --force alone gives ReplacedName, and
    // neither option gives NewName.
    const Target target =
        named ? Target::ChosenPath : (parser.isSet(force) ? Target::ReplacedName : Target::NewName);
    // A long flight's text runs to tens of megabytes: it goes out piece by
    // piece from the samples.
    const IgcFileWriter::Environment environment = CliSession::igcEnvironment();
    // Holds references to the flight, the format and the environment, so it may only run while
    // this function does. Standard output runs it twice, once to check and once to write; taking
    // the environment once, outside, gives both runs the same one.
    const TextSource text = [&](const TextSink& sink) {
        return flight->writeText(*kind, environment, sink);
    };
    if (!OutputFile::save(path, text, target)) {
        return kFailure;
    }
    // With "-" standard output already carries the flight itself, and a path printed after it
    // would become part of that data.
    if (!OutputFile::isStandardOutput(path)) {
        std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    }
    return kSuccess;
}

} // namespace tdl::cli
