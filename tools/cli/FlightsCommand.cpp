// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "JsonOutput.h"
#include "records/FlightRecord.h"

#include <QJsonArray>
#include <cstdio>

namespace tdl::cli {

// Connects to the instrument, fetches its flight list and prints it as plain titles or as one JSON
// array. The command line is parsed first, so a call that ends there never opens the connection.
int runFlights(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the instrument's flights, one title a line, as the "
                                     "flight pop-up of the window shows them.");
    const QCommandLineOption json("json", "One JSON document on standard output.");
    parser.addOption(json);
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "flights", arguments, session, status)) {
        return status;
    }
    if (!session.connect()) {
        return kFailure;
    }
    const std::optional<std::vector<FlightRecord>> flights = session.listFlights();
    // No list is a failure, but an empty list is a success: it prints no lines, or an empty array
    // with --json.
    if (!flights) {
        return kFailure;
    }
    if (parser.isSet(json)) {
        QJsonArray list;
        for (const FlightRecord& flight : *flights) {
            list.append(JsonOutput::flight(flight));
        }
        JsonOutput::print(QJsonDocument(list));
        return kSuccess;
    }
    for (const FlightRecord& flight : *flights) {
        std::printf("%s\n", flight.recordStringTitle().c_str());
    }
    return kSuccess;
}

} // namespace tdl::cli
