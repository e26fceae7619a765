#include "Commands.h"
#include "TrackExport.h"
#include "records/FlightRecord.h"

#include <cstdio>

namespace tdl::cli {
namespace {

// The header line, then one row per flight; every line ends in LF.
std::string logbookText(const std::vector<FlightRecord>& flights) {
    std::string text = FlightRecord::recordCsvStringTitle() + "\n";
    for (const FlightRecord& flight : flights) {
        text += flight.recordCsvString();
        text += '\n';
    }
    return text;
}

} // namespace

int runLogbook(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Downloads the logbook and writes it as CSV, to standard "
                                     "output or to FILE.");
    const QCommandLineOption output({"o", "output"}, "Write the CSV file FILE.", "FILE");
    parser.addOption(output);
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "logbook", arguments, session, status)) {
        return status;
    }
    if (!session.connect()) {
        return kFailure;
    }
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    const std::string text = logbookText(*flights);
    if (!parser.isSet(output)) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return kSuccess;
    }
    return saveTextFile(parser.value(output), text) ? kSuccess : kFailure;
}

} // namespace tdl::cli
