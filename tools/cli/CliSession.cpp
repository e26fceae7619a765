// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliSession.h"

#include "InstrumentList.h"
#include "device/AttachedInstruments.h"
#include "device/SerialPort.h"
#include "support/Log.h"
#include "support/qt/ProgramCommandLine.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <poll.h>

namespace tdl::cli {
namespace {

// Brings a command from its parsed options to a connected, configured instrument. Parsing comes
// first, since the port and the other settings are taken from it. connect() then opens a given or
// found port, while waitForInstrument() lets the udev monitor deliver one. Both clear the last
// open error, let the device object try the port, and judge the outcome by connected_, which the
// delegate callbacks set, and by the device file. The port opener records why an open failed, and
// failToOpen() reports it.
const QCommandLineOption& portOption() {
    // One object, built at first use, serves both for adding the option and for asking whether it
    // was set, so the two cannot drift apart.
    static const QCommandLineOption option(
        "port", "Serial device of the instrument (default: the one attached instrument).", "PATH");
    return option;
}
const QCommandLineOption& verboseOption() {
    static const QCommandLineOption option("verbose",
                                           "Mirror the diagnostic log to standard error.");
    return option;
}
const QCommandLineOption& quietOption() {
    static const QCommandLineOption option("quiet", "Print errors only: no progress.");
    return option;
}
const QCommandLineOption& manifestOption() {
    static const QCommandLineOption option(
        "manifest-url", "Address of the version manifest (or TDL_MANIFEST_URL).", "URL");
    return option;
}

} // namespace

CliSession::CliSession() : device_(this) {
    // The device object hands no failure reason back to connect() or waitForInstrument(), so the
    // opener keeps a copy of the error for them.
    device_.setPortOpener([this](const std::string& path, PortOpenError& error) {
        std::unique_ptr<ByteChannel> port = SerialPort::open(path, error);
        if (!port) {
            lastOpenError_ = error;
        }
        return port;
    });
    device_.setAlertHook([](std::string_view, std::string_view, std::string_view) {});
}

CliSession::~CliSession() = default;

void CliSession::addGlobalOptions(QCommandLineParser& parser) {
    parser.addOption(portOption());
    parser.addOption(verboseOption());
    parser.addOption(quietOption());
    parser.addOption(manifestOption());
}

// An option that was not given leaves its member alone; port_ then stays empty, which makes
// connect() look for the attached instrument.
void CliSession::applyGlobalOptions(const QCommandLineParser& parser) {
    if (parser.isSet(portOption())) {
        port_ = parser.value(portOption());
    }
    if (parser.isSet(verboseOption())) {
        Log::setMirrorToStandardError(true);
    }
    if (parser.isSet(quietOption())) {
        quiet_ = true;
    }
    if (parser.isSet(manifestOption())) {
        manifestUrl_ = parser.value(manifestOption());
    }
}

IgcFileWriter::Environment CliSession::igcEnvironment() {
    return {TDL_VERSION_TEXT, static_cast<std::int64_t>(std::time(nullptr))};
}

void CliSession::warnIfFirmwareIsTooOld(const DeviceInfo& info) {
    const std::uint32_t firmware = deviceInfoValue(info, kFirmwareVerKey);
    if (firmwareIsTooOld(firmware)) {
        fail(QString("The firmware your device has installed (%1) is too old. Please update it.")
                 .arg(QString::fromStdString(firmwareVersionText(firmware))));
    }
}

void CliSession::fail(const QString& message) {
    std::fprintf(stderr, "tdl-cli: %s\n", qPrintable(message));
}

// Sets port_ only when exactly one instrument is attached. With several, the list follows the
// message so that the user can pick a path.
bool CliSession::findAttachedInstrument() {
    const std::vector<AttachedInstrument> instruments = listAttachedInstruments();
    if (instruments.empty()) {
        fail("no instrument attached: plug it in, or name its serial device with --port PATH");
        return false;
    }
    if (instruments.size() > 1) {
        fail(QString("%1 instruments attached: choose one with --port PATH")
                 .arg(instruments.size()));
        printInstrumentList(stderr, instruments);
        return false;
    }
    port_ = QString::fromStdString(instruments.front().path);
    return true;
}

bool CliSession::connect() {
    if (port_.isEmpty() && !findAttachedInstrument()) {
        return false;
    }
    lastOpenError_ = {};
    // The result is read straight after this call, so deviceConnected() must have come by the time
    // it returns.
    device_.tovrinDeviceMatchedAtBsdPath(port_.toStdString(), {});
    if (!connected_ || !device_.deviceFile()) {
        failToOpen();
        return false;
    }
    return configureLine();
}

bool CliSession::configureLine() {
    if (!device_.initializeDevice()) {
        fail(QString("cannot configure the line of %1").arg(port_));
        return false;
    }
    return true;
}

void CliSession::failToOpen() const {
    const QString message = QString::fromStdString(lastOpenError_.message);
    fail(lastOpenError_.kind == PortOpenError::Kind::System
             ? QString("cannot open %1: %2").arg(port_, message)
             : message);
}

// poll() ignores a negative descriptor and, having no timeout here, would block forever, so both
// callers check the descriptor first. A signal that interrupts the wait (EINTR) only restarts it.
void CliSession::handleNextNotices() {
    pollfd watch{device_.notificationDescriptor(), POLLIN, 0};
    while (::poll(&watch, 1, -1) < 0 && errno == EINTR) {
    }
    device_.handlePendingNotifications();
}

bool CliSession::waitForInstrument() {
    lastOpenError_ = {};
    // Registers once per session; later calls, as under --watch, go on with the same monitor.
    if (!watching_) {
        watching_ = true;
        device_.registerForSerialDeviceNotifications();
    }
    if (device_.notificationDescriptor() < 0) {
        fail("cannot watch for instruments: the udev monitor is not available");
        return false;
    }
    // A failed open ends the wait as well: the opener has then left a message or a reason in
    // lastOpenError_.
    while (!connected_ && lastOpenError_.message.empty() && lastOpenError_.reason.empty()) {
        handleNextNotices();
    }
    // Taken before the checks below, so that their messages name the port of this instrument.
    port_ = QString::fromStdString(device_.deviceBsdPath().value_or(""));
    if (!connected_ || !device_.deviceFile()) {
        failToOpen();
        return false;
    }
    return configureLine();
}

void CliSession::waitForRemoval() {
    // Without a descriptor no removal could be noticed, so the wait ends then too.
    while (device_.deviceBsdPath() && device_.notificationDescriptor() >= 0) {
        handleNextNotices();
    }
}

std::optional<std::vector<FlightRecord>> CliSession::listFlights() {
    std::optional<std::vector<FlightRecord>> flights = device_.listFlights();
    if (!flights) {
        fail(QString("the logbook download from %1 failed (--verbose shows the exchange)")
                 .arg(port_));
    }
    return flights;
}

// False covers both help (status kSuccess) and a parse error (kUsage); on true, status is left as
// it was.
bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, CliSession& session, int& status) {
    CliSession::addGlobalOptions(parser);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.addOption(help);
    QStringList words = arguments;
    // QCommandLineParser takes the first word for the program name and skips it, so the command's
    // own first argument must not stand there.
    words.prepend("tdl-cli " + command);
    if (!parser.parse(words)) {
        CliSession::fail(parser.errorText());
        status = kUsage;
        return false;
    }
    if (parser.isSet(help)) {
        // The parser names the program by its path; the usage line names the
        // command.
        const QString text = ProgramCommandLine::helpText(
            parser, QCoreApplication::arguments().value(0), "tdl-cli " + command);
        std::fputs(qPrintable(text), stdout);
        status = kSuccess;
        return false;
    }
    session.applyGlobalOptions(parser);
    return true;
}

// Positional words are looked at after the global options have taken effect; "devices x" ends with
// kUsage.
bool parseCommandLineWithoutArguments(QCommandLineParser& parser, const QString& command,
                                      const QStringList& arguments, CliSession& session,
                                      int& status) {
    if (!parseCommandLine(parser, command, arguments, session, status)) {
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        CliSession::fail(command + " takes no arguments");
        status = kUsage;
        return false;
    }
    return true;
}

} // namespace tdl::cli
