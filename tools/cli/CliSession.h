#pragma once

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

    // Adds the options every command takes (--port, --verbose,
    // --manifest-url) to a command's parser.
    static void addGlobalOptions(QCommandLineParser& parser);
    // Takes the global options from a command's parsed arguments.
    void applyGlobalOptions(const QCommandLineParser& parser);

    // Connects and configures the line; on failure prints a one-line
    // message on standard error and returns false.
    bool connect();

    // The logbook; on failure says so on standard error and returns none.
    std::optional<std::vector<FlightRecord>> listFlights();

    TovrinDevice& device() { return device_; }
    const QString& port() const { return port_; }
    const QString& manifestUrl() const { return manifestUrl_; }

    // "tdl-cli: message" on standard error.
    static void fail(const QString& message);

    void deviceConnected() override { connected_ = true; }
    void deviceDisconnected() override { connected_ = false; }

private:
    bool findAttachedInstrument();

    TovrinDevice device_;
    QString port_;
    QString manifestUrl_;
    PortOpenError lastOpenError_;
    bool connected_ = false;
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
