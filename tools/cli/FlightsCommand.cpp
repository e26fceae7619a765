#include "Commands.h"
#include "records/FlightRecord.h"

#include <cstdio>

namespace tdl::cli {

int runFlights(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the instrument's flights, one title a line, as the "
                                     "flight pop-up of the window shows them.");
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "flights", arguments, session, status)) {
        return status;
    }
    if (!session.connect()) {
        return kFailure;
    }
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    if (!flights) {
        return kFailure;
    }
    for (const FlightRecord& flight : *flights) {
        std::printf("%s\n", flight.recordStringTitle().c_str());
    }
    return kSuccess;
}

} // namespace tdl::cli
