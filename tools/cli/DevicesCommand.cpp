// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "InstrumentList.h"
#include "JsonOutput.h"
#include "device/AttachedInstruments.h"

#include <QJsonArray>
#include <cstdio>

namespace tdl::cli {

// Lists the attached instruments without connecting to one: the options are parsed, the list is
// taken once, and it is printed as JSON or as text. Finding no instrument counts as success.
int runDevices(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the attached instruments: serial device, USB port "
                                     "(bus and port chain) and USB serial number.");
    const QCommandLineOption json("json", "One JSON document on standard output.");
    parser.addOption(json);
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "devices", arguments, session, status)) {
        return status;
    }
    const std::vector<AttachedInstrument> instruments = listAttachedInstruments();
    // Handled before the check for an empty list, so a script gets an empty "instruments" array
    // and not the sentence meant for people.
    if (parser.isSet(json)) {
        QJsonArray list;
        for (const AttachedInstrument& instrument : instruments) {
            list.append(QJsonObject{{"path", QString::fromStdString(instrument.path)},
                                    {"usbPort", QString::fromStdString(instrument.busPosition)},
                                    {"serial", QString::fromStdString(instrument.serial)}});
        }
        JsonOutput::print(QJsonDocument(QJsonObject{{"instruments", list}}));
        return kSuccess;
    }
    if (instruments.empty()) {
        std::printf("No instrument attached.\n");
        return kSuccess;
    }
    // Goes to standard output as the command's result; CliSession::findAttachedInstrument() prints
    // the same kind of list to standard error as part of a failure.
    printInstrumentList(stdout, instruments);
    return kSuccess;
}

} // namespace tdl::cli
