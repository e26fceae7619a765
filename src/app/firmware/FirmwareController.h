// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialogs/ActivitySink.h"
#include "app/dialogs/Prompt.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMainWindow;
class QNetworkAccessManager;

namespace tdl {

class ConnectionController;
class UpdateWindowController;
struct FirmwareImageRefusal;

// The firmware update of the instrument: the download of an offered image,
// programming from a file the pilot picks, the programming itself under the
// installation sheet, and the word on whether the new firmware took. Main
// thread only.
class FirmwareController final : public QObject {
    Q_OBJECT

public:
    // The image file the pilot picks (a title, the extension admitted);
    // none when cancelled.
    using FileChooser =
        std::function<std::optional<QString>(const QString& title, const QString& extension)>;

    FirmwareController(QMainWindow* window, UpdateWindowController& updateWC,
                       QNetworkAccessManager& network, ConnectionController& connection,
                       Prompt& prompt, ActivitySink activity, FileChooser chooseFile,
                       QObject* parent);

    // The Device menu's command that starts updateFirmware.
    void installCommand(QMenu* menu);

    // Downloads the image at `firmwareUrl` under the download sheet, then
    // programs it.
    void download(const QUrl& firmwareUrl);

    // Programs an image under the installation sheet, then sends the
    // closing record; on success the connection ends while the instrument
    // restarts. An image that is empty, not well-formed S-records or not
    // complete is refused before anything is sent: an alert, then the
    // connection set-up again.
    void updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes);

    // The set-up of an instrument has read firmware number `firmware`: the
    // first one after a programming says whether it took.
    void noteSetUp(std::uint32_t firmware, const QString& firmwareText);

public slots:
    // Programs an image file the user picks; needs a connection.
    void updateFirmware();

private:
    void downloadFailed(const QString& description);
    // The alert for an image refused before anything was sent, then the
    // connection set-up again.
    void imageRefused(const FirmwareImageRefusal& refusal);

    QMainWindow* window_;
    UpdateWindowController& updateWC_;
    QNetworkAccessManager& network_;
    ConnectionController& connection_;
    Prompt& prompt_;
    ActivitySink activity_;
    FileChooser chooseFile_;
    QAction* updateFirmwareAction_ = nullptr;
    // The firmware number before a programming that succeeded, until the
    // instrument is set up again.
    std::optional<std::uint32_t> firmwareBeforeProgramming_;
};

} // namespace tdl
