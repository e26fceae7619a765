// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFileWriter.h"
#include "protocol/TovrinDevice.h"
#include "records/FlightRecord.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

namespace tdl::cli {

// Exit statuses of every command.
enum ExitStatus : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

// What every command shares: the global options, the device object and the
// connection to the instrument.
class CliSession final : public TovrinDeviceDelegate {
public:
    CliSession();
    ~CliSession() override;

    // Adds the options every command takes (--port, --verbose, --quiet,
    // --manifest-url) to a command's parser.
    static void addGlobalOptions(QCommandLineParser& parser);
    // Takes the global options from a command's parsed arguments.
    void applyGlobalOptions(const QCommandLineParser& parser);

    // Connects and configures the line; on failure prints a one-line
    // message on standard error and returns false.
    bool connect();

    // Waits for an instrument to be plugged in (one attached already counts
    // at the first call) and connects to it as connect() does. Blocks on the
    // udev monitor the window uses; no polling. False, after a message, when
    // the monitor is not available or the port cannot be opened or set up.
    bool waitForInstrument();
    // Waits until the connected instrument is unplugged.
    void waitForRemoval();

    // The logbook; on failure says so on standard error and returns none.
    std::optional<std::vector<FlightRecord>> listFlights();

    TovrinDevice& device() { return device_; }
    const QString& port() const { return port_; }
    const QString& manifestUrl() const { return manifestUrl_; }
    // --quiet: errors only, no progress.
    bool quiet() const { return quiet_; }

    // This program's version and the time of the call, for the IGC text.
    static IgcFileWriter::Environment igcEnvironment();

    // Warns on standard error, as the window does, when the instrument's
    // firmware is older than the oldest TDL works with (1.301).
    static void warnIfFirmwareIsTooOld(const DeviceInfo& info);

    // "tdl-cli: message" on standard error.
    static void fail(const QString& message);

    void deviceConnected() override { connected_ = true; }
    void deviceDisconnected() override { connected_ = false; }

private:
    bool findAttachedInstrument();
    bool configureLine();
    // Blocks until the monitor has notices, then hands them on.
    void handleNextNotices();

    TovrinDevice device_;
    QString port_;
    QString manifestUrl_;
    PortOpenError lastOpenError_;
    // Says why the port could not be opened, as the system or the open put it.
    void failToOpen() const;
    bool connected_ = false;
    bool quiet_ = false;
    bool watching_ = false;
};

// One command: `run` receives the words after the command name.
struct CliCommand {
    const char* name;
    const char* summary;
    int (*run)(CliSession& session, const QStringList& arguments);
};

// Parses a command's own arguments with the global options added. Prints
// help or usage errors itself; returns false when the command should end
// with `status`.
bool parseCommandLine(QCommandLineParser& parser, const QString& command,
                      const QStringList& arguments, CliSession& session, int& status);

// The same for a command that takes options only: words beyond them are a
// usage error ("COMMAND takes no arguments").
bool parseCommandLineWithoutArguments(QCommandLineParser& parser, const QString& command,
                                      const QStringList& arguments, CliSession& session,
                                      int& status);

} // namespace tdl::cli
