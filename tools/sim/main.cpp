// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-sim: a simulated instrument on a pseudo-terminal. Prints the path of
// the port to open, then answers until interrupted.
#include "DeviceInfoOptions.h"
#include "FirmwareOptions.h"
#include "LineOptions.h"
#include "LogbookOptions.h"
#include "PilotDataOptions.h"
#include "sim/FirmwareResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimulatedInstrument.h"
#include "support/qt/ProgramCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

using namespace tdl;
using namespace tdl::simtool;

// Every option, in the order --help lists them.
struct SimOptions {
    DeviceInfoOptions deviceInfo;
    LineOptions line;
    PilotDataOptions pilotData;
    FirmwareOptions firmware;
    LogbookOptions logbook;

    // Must be called before the parser processes the arguments, because options not registered by
    // then are rejected as unknown.
    void addTo(QCommandLineParser& parser) const {
        deviceInfo.addTo(parser);
        line.addTo(parser);
        pilotData.addTo(parser);
        firmware.addTo(parser);
        logbook.addTo(parser);
    }
};

// Sets the instrument up as the options say; the first problem found stops.
std::optional<OptionProblem> configure(const QCommandLineParser& parser, const SimOptions& options,
                                       sim::SimulatedInstrument& instrument) {
    // Goes first because later steps depend on it: the logbook is given the serial number, and the
    // firmware responder is built from the device info.
    if (auto problem = options.deviceInfo.applyTo(parser, instrument.deviceInfo())) {
        return problem;
    }
    if (auto problem = options.logbook.applyTo(parser, instrument.logbook(),
                                               instrument.deviceInfo().serialNumber())) {
        return problem;
    }
    if (auto problem = options.line.applyTo(parser, instrument)) {
        return problem;
    }
    // Bound by reference so that the options change the handler held by the instrument and not a
    // copy.
    auto& pilot = instrument.emplaceHandler<sim::PilotDataResponder>();
    if (auto problem = options.pilotData.applyTo(parser, pilot)) {
        return problem;
    }
    auto& firmware = instrument.emplaceHandler<sim::FirmwareResponder>(instrument.deviceInfo());
    // The last step's result is passed straight on, so an empty optional here means that every
    // group was applied.
    return options.firmware.applyTo(parser, firmware);
}

// Answers until SIGINT, SIGTERM or SIGHUP.
int serveUntilStopped(sim::SimulatedInstrument& instrument) {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Blocked before start() because new threads inherit the signal mask of the thread that
    // creates them. A blocked signal stays pending until sigwait takes it; unblocked, its default
    // action would end the process before stop() could run.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Comes before the path is printed, so that a program waiting for that line does not open the
    // port before the instrument has been started.
    instrument.start();
    std::printf("%s\n", instrument.slavePath().c_str());
    // Standard output is fully buffered when it goes to a pipe, and sigwait blocks next, so
    // without the flush a waiting reader would not get the path.
    std::fflush(stdout);
    int received = 0;
    // Sleeps until one of the three signals arrives. Whichever it is, the shutdown is the same and
    // the status is 0.
    sigwait(&stopSignals, &received);
    instrument.stop();
    return 0;
}

} // namespace

// Exits with 1 if the pseudo-terminal cannot be set up, with the problem's own status if an option
// cannot be applied, and with 2 for a malformed --vanish-in. The Qt event loop is never entered:
// the main thread spends the serving time in sigwait.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tdl-sim");
    QCoreApplication::setApplicationVersion(TDL_VERSION_TEXT);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Simulated flight instrument on a pseudo-terminal. Prints the path of the port to open "
        "on its first line of output, then answers requests until interrupted (Ctrl-C).");
    parser.addHelpOption();
    parser.addOption(ProgramCommandLine::versionOption());
    const SimOptions options;
    options.addTo(parser);
    const QCommandLineOption vanishIn(
        "vanish-in",
        "Vanish (as if pulled out) after K answer bytes of the first exchange of KIND: info, "
        "units, flights, track, pilot-read, pilot-write or firmware. On exit, says on standard "
        "error whether it vanished.",
        "KIND:K");
    parser.addOption(vanishIn);
    // A status here means the program is to end now with that value; an empty optional means carry
    // on.
    if (const std::optional<int> status =
            ProgramCommandLine::process(parser, QCoreApplication::arguments(), "tdl-sim")) {
        return *status;
    }

    sim::SimulatedInstrument instrument;
    // An empty path is how the constructor's failure shows, with the reason in error(). It is
    // checked before any option is applied.
    if (instrument.slavePath().empty()) {
        std::fprintf(stderr, "tdl-sim: %s\n", instrument.error().c_str());
        return 1;
    }
    if (const auto problem = configure(parser, options, instrument)) {
        std::fprintf(stderr, "tdl-sim: %s\n", qPrintable(problem->message));
        return problem->exitStatus;
    }
    if (parser.isSet(vanishIn)) {
        // "track:100" splits into "track" and "100". value() yields an empty string for a missing
        // part, so a bare "track" fails the number conversion instead of reading past the list,
        // and "track:1:2" is turned away by the size check. A count of 0 is accepted.
        const QStringList parts = parser.value(vanishIn).split(':');
        const auto kind = sim::ExchangeCut::kindNamed(parts.value(0).toStdString());
        bool counted = false;
        const unsigned long count = parts.value(1).toULong(&counted);
        if (parts.size() != 2 || !kind || !counted) {
            std::fprintf(stderr, "tdl-sim: --vanish-in takes KIND:K, KIND one of info, units, "
                                 "flights, track, pilot-read, pilot-write, firmware\n");
            return 2;
        }
        // Set before serving starts, so the cut is in place for the very first exchange.
        // Dereferencing kind is valid because the check above returned if it was empty.
        instrument.setExchangeCut(sim::ExchangeCut(*kind, count));
    }
    const int status = serveUntilStopped(instrument);
    // Asked only after serving has ended and the instrument is stopped. The answer goes to
    // standard error, keeping standard output to the path alone, and leaves the exit status
    // unchanged.
    if (parser.isSet(vanishIn)) {
        std::fprintf(stderr, "tdl-sim: %s\n",
                     instrument.vanished() ? "vanished" : "did not vanish");
    }
    return status;
}
