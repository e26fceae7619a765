#include "Commands.h"
#include "OutputFile.h"
#include "export/LogbookCsv.h"

#include <cstdio>

namespace tdl::cli {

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
    const std::string text = LogbookCsv::text(*flights);
    if (!parser.isSet(output)) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return kSuccess;
    }
    return OutputFile::save(parser.value(output), text) ? kSuccess : kFailure;
}

} // namespace tdl::cli
