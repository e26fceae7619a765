// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/ConnectionController.h"

#include "app/connection/BuiltInInstrument.h"
#include "app/connection/DeviceNotificationPump.h"
#include "app/connection/PortHangUpWatch.h"
#include "device/TovrinDeviceDelegate.h"
#include "support/Log.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace tdl {
namespace {

// QApplication::exec() runs at level 1, a modal dialog deeper.
constexpr int kTopLevelLoop = 1;
constexpr std::chrono::milliseconds kTopLevelRetry{50};
// How often, and how long, a restarting instrument on a port the user gave
// is looked for.
constexpr std::chrono::milliseconds kRestartPoll{500};
constexpr int kRestartPolls = 60;

// Reports the instrument at `path` as a hot-plug arrival would: from the
// main loop at its top level, never inside a modal dialog's loop.
void matchAtTopLevel(const QPointer<ConnectionController>& connection, const std::string& path) {
    if (!connection || connection->device() == nullptr) {
        return;
    }
    if (QThread::currentThread()->loopLevel() > kTopLevelLoop) {
        QTimer::singleShot(kTopLevelRetry, connection,
                           [connection, path] { matchAtTopLevel(connection, path); });
        return;
    }
    connection->device()->tovrinDeviceMatchedAtBsdPath(path, {});
}

// True when an instrument at `path` can be opened and tells its
// information: asked on a connection of its own, without alerts or
// retries, so that a restart still under way goes unnoticed.
bool instrumentAnswersAt(const std::string& path) {
    if (!QFile::exists(QString::fromStdString(path))) {
        return false;
    }
    TovrinDevice probe(nullptr);
    probe.setSleepFunction([](std::chrono::milliseconds) {});
    probe.setAlertHook([](std::string_view, std::string_view, std::string_view) {});
    probe.tovrinDeviceMatchedAtBsdPath(path, {});
    return probe.deviceFile() != nullptr && probe.initializeDevice() &&
           probe.getDeviceInfo().has_value();
}

// A text of the connection's alert in the window's language.
QString deviceText(std::string_view text) {
    return QCoreApplication::translate("DeviceConnection", std::string(text).c_str());
}

} // namespace

ConnectionController::ConnectionController(TovrinDeviceDelegate& delegate, Prompt& prompt,
                                           ActivitySink activity, std::function<bool()> busy,
                                           QObject* parent)
    : QObject(parent), delegate_(delegate), prompt_(prompt), activity_(std::move(activity)),
      busy_(std::move(busy)) {}

ConnectionController::~ConnectionController() = default;

void ConnectionController::setPortChooser(std::unique_ptr<PortChooser> chooser) {
    portChooser_ = std::move(chooser);
}

void ConnectionController::start() {
    device_ = std::make_unique<TovrinDevice>(&delegate_);
    device_->setAlertHook(
        [this](std::string_view title, std::string_view button, std::string_view text) {
            // The port that could not be opened, and why, for whoever looks
            // further than the advice.
            const QString detail = QString::fromStdString(device_->lastOpenError());
            prompt_.ask(deviceText(title), {deviceText(button)}, deviceText(text), detail);
        });
    device_->registerForSerialDeviceNotifications();
    if (launchOptions_.simulate) {
        builtInInstrument_ = std::make_unique<BuiltInInstrument>(*device_);
        device_->addNotificationSource(*builtInInstrument_);
    }
    notificationPump_ = std::make_unique<DeviceNotificationPump>(*device_);
    // A port that hangs up while the window is idle ends the connection as
    // an unplugging would, also where no hot-plug notice comes.
    new PortHangUpWatch(
        [this] {
            // A hang-up found during a download ends it when it returns.
            if (busy_()) {
                return -1;
            }
            const ByteChannel* port = device_ ? device_->deviceFile() : nullptr;
            return port == nullptr ? -1 : port->fileDescriptor();
        },
        [this] {
            Log::write("The port has hung up");
            device_->tovrinDeviceTerminatedAtBsdPath(device_->deviceBsdPath());
        },
        this);

    if (builtInInstrument_) {
        connectBuiltInInstrument();
    } else if (!launchOptions_.port.isEmpty()) {
        lastPortPath_ = launchOptions_.port.toStdString();
        userPortPath_ = lastPortPath_;
        device_->tovrinDeviceMatchedAtBsdPath(*lastPortPath_, {});
    }
}

void ConnectionController::connectBuiltInInstrument() {
    if (!builtInInstrument_->start()) {
        Log::writef("The simulated instrument could not be started: %s",
                    builtInInstrument_->error().c_str());
    }
}

ConnectionController::SetUp ConnectionController::setUp(const FirmwareCheck& checkFirmware) {
    using Outcome = SetUp::Outcome;
    SetUp result;
    if (device_ && device_->deviceBsdPath()) {
        lastPortPath_ = device_->deviceBsdPath();
    }
    if (!device_ || !device_->initializeDevice()) {
        return result;
    }
    const std::optional<DeviceInfo> info = device_->getDeviceInfo();
    if (!info) {
        result.outcome = Outcome::NoInformation;
        return result;
    }
    instrumentInfo_ = info;
    result.firmware = deviceInfoValue(*info, kFirmwareVerKey);
    result.serial = deviceInfoValue(*info, kDeviceIdKey);
    const std::string firmwareText = firmwareVersionText(result.firmware);
    if (checkFirmware(result.firmware, QString::fromStdString(firmwareText))) {
        result.outcome = Outcome::HandedOver;
        return result;
    }
    if (firmwareIsTooOld(result.firmware)) {
        Log::write("This firmware is too old! We can't use it");
        result.outcome = Outcome::FirmwareTooOld;
        return result;
    }
    result.pilotData = device_->downloadPilotData();
    Log::writef("App ver %s, device firmware ver %u", TDL_VERSION_TEXT,
                static_cast<unsigned>(result.firmware));
    result.logbook = device_->downloadLogbook();
    result.outcome = Outcome::Ready;
    return result;
}

void ConnectionController::setUpAgain() {
    delegate_.deviceConnected();
}

void ConnectionController::endForRestart() {
    const std::optional<std::string> path = device_->deviceBsdPath();
    device_->tovrinDeviceTerminatedAtBsdPath(path);
    if (path && path == userPortPath_) {
        waitForRestartAt(*path);
    }
}

void ConnectionController::waitForRestartAt(const std::string& path) {
    activity_(tr("Waiting for the instrument to restart…"));
    auto* poll = new QTimer(this);
    poll->setInterval(kRestartPoll);
    connect(poll, &QTimer::timeout, this, [this, poll, path, polls = 0]() mutable {
        const bool connectedMeanwhile = device_ && device_->deviceIsConnected();
        const bool answers = !connectedMeanwhile && instrumentAnswersAt(path);
        if (!connectedMeanwhile && !answers && ++polls < kRestartPolls) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (!answers) {
            if (!connectedMeanwhile) {
                Log::writef("The instrument did not come back at %s", path.c_str());
                activity_(tr("The instrument did not come back: use Device ▸ Reconnect."));
            }
            return;
        }
        activity_(QString());
        matchAtTopLevel(QPointer<ConnectionController>(this), path);
    });
    poll->start();
}

void ConnectionController::installCommands(QMenu* menu) {
    connectToPortAction_ = menu->addAction(tr("&Connect to Port…"));
    connectToPortAction_->setObjectName("connectToPortAction");
    connect(connectToPortAction_, &QAction::triggered, this, &ConnectionController::connectToPort);
    reconnectAction_ = menu->addAction(tr("&Reconnect"));
    reconnectAction_->setObjectName("reconnectAction");
    connect(reconnectAction_, &QAction::triggered, this, &ConnectionController::reconnect);
    connect(menu, &QMenu::aboutToShow, this, [this] {
        connectToPortAction_->setEnabled(device_ != nullptr);
        reconnectAction_->setEnabled(device_ != nullptr && lastPortPath_.has_value());
    });
}

void ConnectionController::connectToPort() {
    if (!device_) {
        return;
    }
    const std::optional<QString> path = portChooser_->run(PortChooser::candidates());
    if (!path) {
        return;
    }
    // A match ends any connection there is first. The path is kept even if
    // it cannot be opened, so Reconnect can try again once it can.
    lastPortPath_ = path->toStdString();
    userPortPath_ = lastPortPath_;
    device_->tovrinDeviceMatchedAtBsdPath(*lastPortPath_, {});
}

void ConnectionController::reconnect() {
    if (!device_ || !lastPortPath_) {
        return;
    }
    const std::string path = *lastPortPath_;
    device_->tovrinDeviceMatchedAtBsdPath(path, {});
}

} // namespace tdl
