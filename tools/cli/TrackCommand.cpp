#include "CommandArguments.h"
#include "Commands.h"
#include "OutputFile.h"
#include "export/DownloadedFlight.h"
#include "protocol/PilotDataExchange.h"

#include <QDir>
#include <cstdio>

namespace tdl::cli {

int runTrack(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Downloads the track of flight N and saves it as IGC (default) or KML. Without -o the "
        "file is named as the window proposes it (for example 2013-5-4-XTR-1A2-07.igc) in the "
        "current folder. Prints the path of the file written.");
    parser.addPositionalArgument("N", "The flight number, as 'tdl-cli flights' lists it.");
    const QCommandLineOption format("format", "igc or kml (default igc).", "FORMAT", "igc");
    const QCommandLineOption output({"o", "output"}, "Write the file FILE.", "FILE");
    parser.addOptions({format, output});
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
    const std::optional<DownloadedFlight> flight = DownloadedFlight::download(
        session.device(), *flightNumber, exchange::readPilotData(session.device()));
    if (!flight) {
        CliSession::fail(QString("the track download of flight %1 from %2 failed (--verbose "
                                 "shows the exchange)")
                             .arg(*flightNumber)
                             .arg(session.port()));
        return kFailure;
    }
    const QString path = parser.isSet(output)
                             ? parser.value(output)
                             : QString::fromStdString(flight->proposedFileName(*kind));
    if (!OutputFile::save(path, flight->text(*kind, CliSession::igcEnvironment()))) {
        return kFailure;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return kSuccess;
}

} // namespace tdl::cli
