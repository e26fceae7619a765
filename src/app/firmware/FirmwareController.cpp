// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firmware/FirmwareController.h"

#include "app/connection/ConnectionController.h"
#include "app/dialogs/DisconnectionDetail.h"
#include "app/firmware/UpdateWindowController.h"
#include "support/Log.h"
#include "support/LongOperation.h"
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
#include <QMainWindow>
#include <QMenu>
#include <QNetworkRequest>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace tdl {
namespace {

// The programming's progress on the installation sheet's bar. The main loop
// does not run until programming ends, so the bar is repainted at once.
class InstallationProgress final : public LongOperation {
public:
    InstallationProgress(UpdateWindowController& sheet, QProgressBar& bar)
        : sheet_(sheet), bar_(bar) {}

    void progressed(const OperationProgress& progress) override {
        sheet_.setFirmwareInstallationProgressValue(static_cast<std::uint64_t>(
            FirmwareProgrammer::progressPercent(progress.done, progress.total)));
        bar_.repaint();
    }

private:
    UpdateWindowController& sheet_;
    QProgressBar& bar_;
};

constexpr std::chrono::milliseconds kDownloadTimeout{10000};
// The largest image body held in memory: a server that sends without end
// is stopped there.
constexpr qint64 kMaxFirmwareBytes = FirmwareImage::kMaxBytes;
// The extension of firmware image files.
constexpr const char* kImageExtension = "s19";
// The open dialog leaves the screen before the blocking work starts.
constexpr std::chrono::milliseconds kDialogGonePause{100};

constexpr std::chrono::milliseconds kExposeLimit{500};

ByteView byteView(const QByteArray& bytes) {
    return ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}

// The title of every refused image, in the window's language.
QString notCorrectTitle() {
    return QCoreApplication::translate("FirmwareImage",
                                       std::string(FirmwareImage::kNotCorrectTitle).c_str());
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

void pauseEventLoop(std::chrono::milliseconds duration) {
    QEventLoop pause;
    QTimer::singleShot(duration, &pause, &QEventLoop::quit);
    pause.exec();
}

} // namespace

FirmwareController::FirmwareController(QMainWindow* window, UpdateWindowController& updateWC,
                                       QNetworkAccessManager& network,
                                       ConnectionController& connection, Prompt& prompt,
                                       ActivitySink activity, FileChooser chooseFile,
                                       QObject* parent)
    : QObject(parent), window_(window), updateWC_(updateWC), network_(network),
      connection_(connection), prompt_(prompt), activity_(std::move(activity)),
      chooseFile_(std::move(chooseFile)) {}

void FirmwareController::installCommand(QMenu* menu) {
    updateFirmwareAction_ = menu->addAction(tr("&Update Firmware from File…"));
    updateFirmwareAction_->setObjectName("updateFirmwareAction");
    connect(updateFirmwareAction_, &QAction::triggered, this, &FirmwareController::updateFirmware);
    // The command needs a connection; the menu says so before it opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        const TovrinDevice* device = connection_.device();
        updateFirmwareAction_->setEnabled(device != nullptr && device->deviceIsConnected());
    });
}

void FirmwareController::noteSetUp(std::uint32_t firmware, const QString& firmwareText) {
    if (!firmwareBeforeProgramming_) {
        return;
    }
    if (firmware > *firmwareBeforeProgramming_) {
        activity_(tr("Firmware updated to %1").arg(firmwareText));
    }
    firmwareBeforeProgramming_.reset();
}

void FirmwareController::download(const QUrl& firmwareUrl) {
    updateWC_.displayFirmwareDownloadSheetModallyForWindow(window_);
    QNetworkRequest request(firmwareUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(static_cast<int>(kDownloadTimeout.count()));
    const QPointer<FirmwareController> self(this);
    URLConnection::asyncConnectionWithRequest(
        network_, request,
        [self](const std::optional<QByteArray>& body, const std::optional<URLResponse>& response) {
            if (!self) {
                return;
            }
            if (isErrorStatus(response)) {
                self->downloadFailed(
                    QString("the server answered with HTTP status %1").arg(response->statusCode));
                return;
            }
            self->updateWC_.hideFirmwareDownloadSheet();
            if (body) {
                self->updateFirmwareWithFirmwareData(*body);
            }
        },
        [self](const QString& error) {
            if (self) {
                self->downloadFailed(error);
            }
        },
        [](float) {},
        [self](float fraction) {
            if (!self) {
                return;
            }
            const float percent = std::max(fraction * 100.0f, 0.0f);
            self->updateWC_.setFirmwareDownloadProgressValue(static_cast<std::uint64_t>(percent));
        },
        kMaxFirmwareBytes);
}

void FirmwareController::downloadFailed(const QString& description) {
    Log::writef("Firmware download error: %s", qPrintable(description));
    updateWC_.hideFirmwareDownloadSheet();
    prompt_.ask(tr("Error downloading firmware"), {tr("Close")},
                tr("There was a problem downloading firmware update. Network problems? Try again "
                   "later"));
    connection_.setUpAgain();
}

void FirmwareController::imageRefused(const FirmwareImageRefusal& refusal) {
    // A byte above 127 gets the plain alert; the other refusals say what is
    // wrong.
    const bool sevenBit = refusal.reason != FirmwareImageRefusal::Reason::NotSevenBit;
    QString reason = QCoreApplication::translate("FirmwareImageRefusal", refusal.descriptionText());
    if (reason.contains("%1")) {
        reason = reason.arg(refusal.lineNumber);
    }
    prompt_.ask(notCorrectTitle(), {tr("Ok")},
                sevenBit ? tr("Nothing was sent to the instrument: %1.").arg(reason) : QString());
    // An offered download left the window disconnected-looking while it ran;
    // the instrument is still attached, so it is set up again either way.
    const TovrinDevice* device = connection_.device();
    if (device != nullptr && device->deviceIsConnected()) {
        connection_.setUpAgain();
    }
}

void FirmwareController::updateFirmware() {
    const TovrinDevice* device = connection_.device();
    if (device == nullptr || !device->deviceIsConnected()) {
        return;
    }
    const std::optional<QString> path =
        chooseFile_(tr("Update Firmware from File"), kImageExtension);
    pauseEventLoop(kDialogGonePause);
    if (!path) {
        return;
    }
    // The dialog admits .s19 files, but a name typed in it may be anything.
    if (QFileInfo(*path).suffix().compare(QLatin1String(kImageExtension), Qt::CaseInsensitive) !=
        0) {
        Log::writef("Not programmed, not an .s19 file: %s", qPrintable(*path));
        prompt_.ask(notCorrectTitle(), {tr("Ok")},
                    tr("Firmware images are .s19 files; %1 was not read and nothing was sent to "
                       "the instrument.")
                        .arg(QFileInfo(*path).fileName()));
        return;
    }
    std::string reason;
    const std::optional<std::string> bytes =
        FirmwareImage::readFile(QFile::encodeName(*path).toStdString(), &reason);
    if (!bytes) {
        Log::writef("Unable to read %s: %s", qPrintable(*path), reason.c_str());
        prompt_.ask(tr("The firmware file could not be read"), {tr("Ok")},
                    tr("%1 was not read: %2. Nothing was sent to the instrument.")
                        .arg(QDir::toNativeSeparators(*path), QString::fromStdString(reason)));
        return;
    }
    // Programming takes the instrument away until it restarts: the pilot
    // says so first.
    QString serial = "?";
    if (const std::optional<DeviceInfo>& info = connection_.instrumentInfo()) {
        if (const auto id = info->find(kDeviceIdKey); id != info->end()) {
            serial = QString::number(id->second, 16).toUpper();
        }
    }
    const int answer =
        prompt_.ask(tr("Update Firmware from File"), {tr("Cancel"), tr("Program")},
                    tr("Program %1 into the instrument %2? Do not unplug it until it restarts.")
                        .arg(QFileInfo(*path).fileName(), serial));
    if (answer != 1) {
        Log::writef("Not programmed, cancelled: %s", qPrintable(*path));
        return;
    }
    updateFirmwareWithFirmwareData(
        QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

void FirmwareController::updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes) {
    if (!bytes) {
        return;
    }
    FirmwareImageRefusal refusal;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(byteView(*bytes), &refusal);
    if (!image) {
        imageRefused(refusal);
        return;
    }

    updateWC_.displayFirmwareInstallationSheetModallyForWindow(window_);
    waitUntilExposed(updateWC_.sheetWindow());
    QProgressBar* bar = updateWC_.firmwareInstallationProgressBar();
    InstallationProgress progress(updateWC_, *bar);
    const FirmwareProgrammingResult result =
        FirmwareProgrammer(*connection_.device()).program(*image, progress);
    updateWC_.hideFirmwareInstallationSheet();

    if (!result.succeeded()) {
        prompt_.ask(tr("Oops!"), {tr("Ok")}, tr("Firmware updating error!"),
                    disconnectionDetail(connection_.device(), Exchange::programming));
        return;
    }
    // The next set-up of the instrument says whether the new firmware took.
    if (const std::optional<DeviceInfo>& info = connection_.instrumentInfo()) {
        firmwareBeforeProgramming_ = deviceInfoValue(*info, kFirmwareVerKey);
    }
    connection_.endForRestart();
}

} // namespace tdl
