// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware update flow of the application controller: the download
// offered at connection, programming from a file, and the programming
// itself.
#include "app/AppDelegate.h"
#include "support/Log.h"
#include "update/FirmwareImage.h"
#include "update/FirmwareProgrammer.h"
#include "update/qt/URLConnection.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace tdl {
namespace {

constexpr std::chrono::milliseconds kDownloadTimeout{10000};
// The largest image body held in memory: a server that sends without end
// is stopped there.
constexpr qint64 kMaxFirmwareBytes = FirmwareImage::kMaxBytes;
// The extension of firmware image files.
constexpr const char* kImageExtension = "s19";
// The open dialog leaves the screen before the blocking work starts.
constexpr std::chrono::milliseconds kDialogGonePause{100};
constexpr std::chrono::milliseconds kExposeLimit{500};
// QApplication::exec() runs at level 1, a modal dialog deeper.
constexpr int kTopLevelLoop = 1;
constexpr std::chrono::milliseconds kTopLevelRetry{50};
// How often, and how long, a restarting instrument on a port the user gave
// is looked for.
constexpr std::chrono::milliseconds kRestartPoll{500};
constexpr int kRestartPolls = 60;

ByteView byteView(const QByteArray& bytes) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}

// An answer with an error status carries an error page, not an image.
bool isErrorStatus(const std::optional<URLResponse>& response) {
    return response && response->statusCode >= 400;
}

// A window just shown has nothing on the screen to repaint until the window
// system has exposed it, which takes a turn of the event loop. Programming
// never returns to the loop, so the sheet is let onto the screen first;
// user input, hot-plug notices and network events still wait.
void waitUntilExposed(QWidget* window) {
    QElapsedTimer waited;
    waited.start();
    const auto onScreen = [window] {
        return window->testAttribute(Qt::WA_Mapped) && window->windowHandle() != nullptr &&
               window->windowHandle()->isExposed();
    };
    while (!onScreen() && waited.elapsed() < kExposeLimit.count()) {
        QCoreApplication::processEvents(
            QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers, 10);
    }
}

// Reports the instrument at `path` as a hot-plug arrival would: from the
// main loop at its top level, never inside a modal dialog's loop.
void matchAtTopLevel(const QPointer<AppDelegate>& app, const std::string& path) {
    if (!app || app->device() == nullptr) {
        return;
    }
    if (QThread::currentThread()->loopLevel() > kTopLevelLoop) {
        QTimer::singleShot(kTopLevelRetry, app, [app, path] { matchAtTopLevel(app, path); });
        return;
    }
    app->device()->tovrinDeviceMatchedAtBsdPath(path, {});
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

void pauseEventLoop(std::chrono::milliseconds duration) {
    QEventLoop pause;
    QTimer::singleShot(duration, &pause, &QEventLoop::quit);
    pause.exec();
}

} // namespace

void AppDelegate::setOpenDialog(std::unique_ptr<OpenDialog> dialog) {
    openDialog_ = std::move(dialog);
}

void AppDelegate::installDeviceMenu() {
    QMenu* menu = window_->menuBar()->addMenu("&Device");
    installConnectionCommands(menu);
    menu->addSeparator();
    updateFirmwareAction_ = menu->addAction("Update Firmware from File…");
    connect(updateFirmwareAction_, &QAction::triggered, this, &AppDelegate::updateFirmware);
    // The command needs a connection; the menu says so before it opens.
    connect(menu, &QMenu::aboutToShow, this,
            [this] { updateFirmwareAction_->setEnabled(device_ && device_->deviceIsConnected()); });
}

void AppDelegate::startFirmwareUpdate(const QUrl& firmwareUrl) {
    downloadFirmware(firmwareUrl);
}

void AppDelegate::downloadFirmware(const QUrl& firmwareUrl) {
    updateWC_->displayFirmwareDownloadSheetModallyForWindow(window_.get());
    QNetworkRequest request(firmwareUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(static_cast<int>(kDownloadTimeout.count()));
    const QPointer<AppDelegate> self(this);
    URLConnection::asyncConnectionWithRequest(
        *network_, request,
        [self](const std::optional<QByteArray>& body, const std::optional<URLResponse>& response) {
            if (!self) {
                return;
            }
            if (isErrorStatus(response)) {
                self->firmwareDownloadFailed(
                    QString("the server answered with HTTP status %1").arg(response->statusCode));
                return;
            }
            self->updateWC_->hideFirmwareDownloadSheet();
            if (body) {
                self->updateFirmwareWithFirmwareData(*body);
            }
        },
        [self](const QString& error) {
            if (self) {
                self->firmwareDownloadFailed(error);
            }
        },
        [](float) {},
        [self](float fraction) {
            if (!self) {
                return;
            }
            const float percent = std::max(fraction * 100.0f, 0.0f);
            self->updateWC_->setFirmwareDownloadProgressValue(static_cast<std::uint64_t>(percent));
        },
        kMaxFirmwareBytes);
}

void AppDelegate::firmwareDownloadFailed(const QString& description) {
    Log::writef("Firmware download error: %s", qPrintable(description));
    updateWC_->hideFirmwareDownloadSheet();
    alert("Error downloading firmware", {"Close"},
          "There was a problem downloading firmware update. Network problems? Try again later");
    deviceConnected();
}

void AppDelegate::firmwareImageRefused(const FirmwareImageRefusal& refusal) {
    // A byte above 127 gets the plain alert; the other refusals say what is
    // wrong.
    const bool sevenBit = refusal.reason != FirmwareImageRefusal::Reason::NotSevenBit;
    const std::string reason = refusal.description();
    alert(
        QString::fromUtf8(FirmwareImage::kNotCorrectTitle.data(),
                          static_cast<qsizetype>(FirmwareImage::kNotCorrectTitle.size())),
        {"Ok"},
        sevenBit
            ? QString("Nothing was sent to the instrument: %1.").arg(QString::fromStdString(reason))
            : QString());
    // An offered download left the window disconnected-looking while it ran;
    // the instrument is still attached, so it is set up again either way.
    if (device_ && device_->deviceIsConnected()) {
        deviceConnected();
    }
}

void AppDelegate::updateFirmware() {
    if (!device_ || !device_->deviceIsConnected()) {
        return;
    }
    const std::optional<QString> path =
        openDialog_->run("Update Firmware from File", kImageExtension);
    pauseEventLoop(kDialogGonePause);
    if (!path) {
        return;
    }
    // The dialog admits .s19 files, but a name typed in it may be anything.
    if (QFileInfo(*path).suffix().compare(QLatin1String(kImageExtension), Qt::CaseInsensitive) !=
        0) {
        Log::writef("Not programmed, not an .s19 file: %s", qPrintable(*path));
        alert(QString::fromUtf8(FirmwareImage::kNotCorrectTitle.data(),
                                static_cast<qsizetype>(FirmwareImage::kNotCorrectTitle.size())),
              {"Ok"},
              QString("Firmware images are .s19 files; %1 was not read and nothing was sent to "
                      "the instrument.")
                  .arg(QFileInfo(*path).fileName()));
        return;
    }
    std::string reason;
    const std::optional<std::string> bytes =
        FirmwareImage::readFile(QFile::encodeName(*path).toStdString(), &reason);
    if (!bytes) {
        Log::writef("Unable to read %s: %s", qPrintable(*path), reason.c_str());
        alert("The firmware file could not be read", {"Ok"},
              QString("%1 was not read: %2. Nothing was sent to the instrument.")
                  .arg(QDir::toNativeSeparators(*path), QString::fromStdString(reason)));
        return;
    }
    updateFirmwareWithFirmwareData(
        QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

void AppDelegate::updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        return;
    }
    FirmwareImageRefusal refusal;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(byteView(*bytes), &refusal);
    if (!image) {
        firmwareImageRefused(refusal);
        return;
    }

    updateWC_->displayFirmwareInstallationSheetModallyForWindow(window_.get());
    waitUntilExposed(updateWC_->sheetWindow());
    QProgressBar* bar = updateWC_->firmwareInstallationProgressBar();
    FirmwareProgrammer programmer(*device_, [this, bar](int percent) {
        updateWC_->setFirmwareInstallationProgressValue(static_cast<std::uint64_t>(percent));
        // The main loop does not run until programming ends.
        bar->repaint();
    });
    const FirmwareProgrammingResult result = programmer.program(*image);
    updateWC_->hideFirmwareInstallationSheet();

    if (!result.succeeded()) {
        alert("Oops!", {"Ok"}, "Firmware updating error!", disconnectionDetail("the programming"));
        return;
    }
    // The next set-up of the instrument says whether the new firmware took.
    if (instrumentInfo_) {
        const auto firmware = instrumentInfo_->find(kFirmwareVerKey);
        firmwareBeforeProgramming_ = firmware == instrumentInfo_->end() ? 0 : firmware->second;
    }
    const std::optional<std::string> path = device_->deviceBsdPath();
    device_->tovrinDeviceTerminatedAtBsdPath(path);
    // The instrument comes back after its restart as a plugged-in
    // instrument does: through the device object's notices. No notice
    // reports a port the user named, so that one is looked for.
    if (path && path == userPortPath_) {
        waitForRestartAt(*path);
    }
}

void AppDelegate::waitForRestartAt(const std::string& path) {
    setActivity("Waiting for the instrument to restart…");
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
                setActivity("The instrument did not come back: use Device ▸ Reconnect.");
            }
            return;
        }
        setActivity(QString());
        matchAtTopLevel(QPointer<AppDelegate>(this), path);
    });
    poll->start();
}

} // namespace tdl
