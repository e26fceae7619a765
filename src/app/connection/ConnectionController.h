// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/connection/PortChooser.h"
#include "app/dialogs/ActivitySink.h"
#include "app/dialogs/Prompt.h"
#include "protocol/FlightListExchange.h"
#include "protocol/TovrinDevice.h"
#include "records/DeviceInfo.h"
#include "records/PilotData.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;

namespace tdl {

class BuiltInInstrument;
class DeviceNotificationPump;
class TovrinDeviceDelegate;

// The connection to the instrument: the one device object and what feeds it
// (hot-plug notices, the built-in simulated instrument, a port that hangs
// up), the Device menu's Connect to Port… and Reconnect, the set-up of an
// instrument just connected and the wait for one restarting after a
// programming. Main thread only.
class ConnectionController final : public QObject {
    Q_OBJECT

public:
    // How the instrument is reached beyond the hot-plug notices.
    struct LaunchOptions {
        QString port;          // a serial device opened as a hot-plug match would be
        bool simulate = false; // the built-in simulated instrument
    };

    // What the set-up of an instrument just connected found; each outcome
    // but Ready ends it at the step named.
    struct SetUp {
        enum class Outcome {
            NotInitialised, // the line could not be set up
            NoInformation,  // the instrument did not tell its information
            HandedOver,     // the firmware check took over (an update offer taken)
            FirmwareTooOld, // too old to be used: nothing further was asked
            Ready,
        };
        Outcome outcome = Outcome::NotInitialised;
        std::uint32_t firmware = 0;
        std::uint32_t serial = 0;
        PilotData pilotData;
        // None when the instrument did not send its logbook.
        std::optional<exchange::Logbook> logbook;
    };
    // Asked once the firmware number is known, before the firmware floor:
    // true when it has taken over the connection.
    using FirmwareCheck = std::function<bool(std::uint32_t firmware, const QString& firmwareText)>;

    // `delegate` is told of connections and their ends; `busy` is true while
    // an exchange runs that notices a hang-up itself.
    ConnectionController(TovrinDeviceDelegate& delegate, Prompt& prompt, ActivitySink activity,
                         std::function<bool()> busy, QObject* parent);
    ~ConnectionController() override;

    void setLaunchOptions(LaunchOptions options) { launchOptions_ = std::move(options); }
    // Replace the port chooser (tests answer it).
    void setPortChooser(std::unique_ptr<PortChooser> chooser);

    // Makes the device object and starts what feeds it; then opens the
    // port or the simulated instrument of the launch options.
    void start();
    // Null before start().
    TovrinDevice* device() const { return device_.get(); }

    // The set-up of the instrument just connected, in order: the line, the
    // information, the firmware check, the firmware floor, the pilot data,
    // the logbook.
    [[nodiscard]] SetUp setUp(const FirmwareCheck& checkFirmware);
    // The connection has ended: its information goes.
    void forget() { instrumentInfo_.reset(); }
    // The instrument's information as its set-up read it; none while none
    // is connected.
    const std::optional<DeviceInfo>& instrumentInfo() const { return instrumentInfo_; }
    // Runs the set-up again on the connection there is.
    void setUpAgain();

    // Ends the connection to an instrument restarting after a programming.
    // It comes back as a plugged-in instrument does, through the device
    // object's notices; no notice reports a port the user named, so that one
    // is looked for.
    void endForRestart();

    void installCommands(QMenu* menu);

public slots:
    // Opens a serial device the user picks or types, as a plug-in would.
    void connectToPort();
    // Sets the instrument last connected up again from its path.
    void reconnect();

private:
    void connectBuiltInInstrument();
    // On a port the user named: looks for the instrument at `path` until it
    // answers after its restart, then reports it as a hot-plug arrival
    // would; gives up after about half a minute.
    void waitForRestartAt(const std::string& path);

    TovrinDeviceDelegate& delegate_;
    Prompt& prompt_;
    ActivitySink activity_;
    std::function<bool()> busy_;
    LaunchOptions launchOptions_;
    std::unique_ptr<PortChooser> portChooser_;
    // Declared before the device object, which must close its port first
    // (and which holds it as a source of notices).
    std::unique_ptr<BuiltInInstrument> builtInInstrument_;
    std::unique_ptr<TovrinDevice> device_;
    // Goes before the device object it feeds.
    std::unique_ptr<DeviceNotificationPump> notificationPump_;
    std::optional<DeviceInfo> instrumentInfo_;
    // The path of the last instrument the set-up reached.
    std::optional<std::string> lastPortPath_;
    // The port the user named (--port, Connect to Port…).
    std::optional<std::string> userPortPath_;
    QAction* connectToPortAction_ = nullptr;
    QAction* reconnectAction_ = nullptr;
};

} // namespace tdl
