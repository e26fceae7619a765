// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "JsonOutput.h"
#include "OutputFile.h"
#include "export/LogbookCsv.h"

#include <QJsonArray>

namespace tdl::cli {

// Parses the options, connects, fetches the flight list and saves it as one text, with a failing
// step ending the command before the next starts. The options are checked before connect(), so a
// wrong command line never reaches the instrument. CSV and JSON both leave through
// OutputFile::save, so -o, the 7-bit rule and the exit status work alike for the two.
int runLogbook(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Downloads the logbook and writes it as CSV, to standard "
                                     "output or to FILE.");
    const QCommandLineOption output({"o", "output"},
                                    "Write the CSV file FILE (- is standard output).", "FILE");
    const QCommandLineOption json("json", "One JSON document instead of CSV.");
    parser.addOptions({output, json});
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
    // Without -o the path becomes "-", which OutputFile takes as standard output, so no separate
    // branch is needed below.
    const QString path = parser.isSet(output) ? parser.value(output) : QString("-");
    if (parser.isSet(json)) {
        QJsonArray entries;
        for (const FlightRecord& flight : *flights) {
            entries.append(JsonOutput::logbookEntry(flight));
        }
        const QByteArray text = QJsonDocument(entries).toJson(QJsonDocument::Indented);
        return OutputFile::save(path, text.toStdString()) ? kSuccess : kFailure;
    }
    return OutputFile::save(path, LogbookCsv::text(*flights)) ? kSuccess : kFailure;
}

} // namespace tdl::cli
