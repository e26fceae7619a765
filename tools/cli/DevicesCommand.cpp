#include "Commands.h"
#include "InstrumentList.h"
#include "device/AttachedInstruments.h"

#include <cstdio>

namespace tdl::cli {

int runDevices(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Lists the attached instruments: serial device, USB port "
                                     "(bus and port chain) and USB serial number.");
    int status = kSuccess;
    if (!parseCommandLineWithoutArguments(parser, "devices", arguments, session, status)) {
        return status;
    }
    const std::vector<AttachedInstrument> instruments = listAttachedInstruments();
    if (instruments.empty()) {
        std::printf("No instrument attached.\n");
        return kSuccess;
    }
    printInstrumentList(stdout, instruments);
    return kSuccess;
}

} // namespace tdl::cli
