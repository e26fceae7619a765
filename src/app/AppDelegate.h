// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainMenus.h"
#include "app/connection/ConnectionController.h"
#include "app/connection/PortChooser.h"
#include "app/dialogs/OpenDialog.h"
#include "app/dialogs/Prompt.h"
#include "app/dialogs/SaveDialog.h"
#include "app/export/ExportController.h"
#include "app/firmware/FirmwareController.h"
#include "app/firmware/UpdateWindowController.h"
#include "app/flights/FlightsController.h"
#include "app/logbook/LogbookController.h"
#include "device/TovrinDeviceDelegate.h"
#include "protocol/TovrinDevice.h"
#include "records/FlightRecord.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace Ui {
class MainWindow;
}

namespace tdl {

class FlightPreviewController;
class FlightView;
class PilotDataWindowController;

// The application's controller: owns the main window and its controls and
// the feature controllers (connection, flights, firmware, export, preview),
// giving each what it needs, and is the delegate of the device object. Runs
// the launch, applies the connection set-up to the controls, and keeps the
// names of the commands the window, tests and tools use, forwarding them.
// Main thread only.
class AppDelegate : public QObject, public TovrinDeviceDelegate {
    Q_OBJECT

public:
    using LaunchOptions = ConnectionController::LaunchOptions;

    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    void setLaunchOptions(LaunchOptions options);
    // Replace the alerts, the dialogs and the port chooser (tests answer
    // them).
    void setPrompt(std::unique_ptr<Prompt> prompt) { prompt_.replace(std::move(prompt)); }
    void setSaveDialog(std::unique_ptr<SaveDialog> dialog) { saveDialog_ = std::move(dialog); }
    void setOpenDialog(std::unique_ptr<OpenDialog> dialog) { openDialog_ = std::move(dialog); }
    void setPortChooser(std::unique_ptr<PortChooser> chooser);
    // The clock of the IGC download time (UTC seconds since 1970).
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // Launch sequence; called once, after the window has been shown.
    void applicationDidFinishLaunching();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    void deviceConnected() override;
    void deviceDisconnected() override;
    void updateBatteryIndicator();

    // The level of an indicator with `maximum` for a battery voltage in
    // tenths of a volt, held within 0 and `maximum`.
    static int batteryLevel(std::uint32_t tenthsOfVolt, int maximum);
    // The battery voltage as the indicator's tooltip gives it.
    static QString batteryText(std::uint32_t tenthsOfVolt);
    // The battery gauge's accessible name, with the voltage.
    static QString batteryName(std::uint32_t tenthsOfVolt);
    // The pilot's name as the label shows it: Latin-1, as the editor shows
    // it.
    static QString pilotNameText(const PilotData& pilotData);

    QMainWindow* window() const { return window_.get(); }
    TovrinDevice* device() const { return connection_->device(); }
    UpdateWindowController& updateWC() { return *updateWC_; }

    static constexpr const char* kConnectedBackground = "CloudsBackground.png";
    static constexpr const char* kDisconnectedBackground = "CloudsBackgroundGrayscale.png";

    // The text of Help ▸ About TDL.
    QString aboutText() const;

    // The end of the pilot data sheet: on OK (1) the form goes to the
    // instrument and the pilot's name is read back; Cancel (0) sends
    // nothing.
    void didEndEditPilotDataSheet(QDialog* sheet, std::int64_t returnCode, void* contextInfo);

    // Programs an image under the installation sheet (FirmwareController).
    void updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes) {
        firmware_->updateFirmwareWithFirmwareData(bytes);
    }

    void refreshSavedMarks() { flights_->refreshSavedMarks(); }

public slots:
    void downloadTracklog() { export_->downloadTracklog(); }
    void downloadLogbook() { export_->downloadLogbook(); }
    void editPilotData();
    // The manifest checks on demand: offers what is newer, says what is up
    // to date.
    void checkForUpdates();
    void showAbout();
    void connectToPort() { connection_->connectToPort(); }
    void reconnect() { connection_->reconnect(); }
    void updateFirmware() { firmware_->updateFirmware(); }
    void editPreferences() { flights_->editPreferences(); }
    void saveNewFlights() { flights_->saveNewFlights(); }
    // Shows the IGC file in the window's main area (the command line's
    // files); false with an alert when it cannot be read.
    bool openIgcFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The firmware update flow takes over from here on "Update".
    virtual void startFirmwareUpdate(const QUrl& firmwareUrl);
    // "Download" of the software offer: open the address (false when no
    // browser could be started) and quit.
    virtual bool openUrlInBrowser(const QUrl& url);
    virtual void quitApplication();

private:
    [[nodiscard]] FlightView* flightView() const;
    // Puts the map of the pilot's choice (Preferences) under the flight.
    void applyMapPreference();
    // The flight view scores under the league of the Preferences.
    void applyScoringPreference();
    // The software offer for a newer `newVersion` at `url`; true when the
    // application is quitting for the download.
    bool offerSoftwareUpdate(const QUrl& url, const QString& newVersion);
    // The firmware offer; true when the update flow has taken over.
    bool offerFirmwareUpdate(const QString& firmwareText, const QUrl& url,
                             const QString& newVersion);
    // The set-up's firmware check: the offer of a newer firmware, then the
    // word on a programming just done; true when the offer was taken.
    bool checkFirmwareAtSetUp(std::uint32_t firmware, const QString& firmwareText);
    void showConnected(const ConnectionController::SetUp& setUp);
    int alert(const QString& title, const QStringList& buttons, const QString& informativeText,
              const QString& detailedText = QString());
    void setActivity(const QString& text);
    void focusOnCheckedFormat();
    void installDeviceMenu();
    // The View menu's commands that take the keyboard to each part.
    void installViewCommands();

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::MainWindow> ui_;
    UpdateWindowController* updateWC_ = nullptr;
    PromptSlot prompt_;
    std::unique_ptr<SaveDialog> saveDialog_;
    std::unique_ptr<OpenDialog> openDialog_;
    std::function<std::int64_t()> clock_;
    MainMenus* menus_ = nullptr;
    // Declared after the window, so destroyed before it: the device object
    // closes its port while the window still stands.
    std::unique_ptr<ConnectionController> connection_;
    FlightsController* flights_ = nullptr;
    LogbookController* logbook_ = nullptr;
    FirmwareController* firmware_ = nullptr;
    FlightPreviewController* flightPreview_ = nullptr;
    bool shownOnce_ = false;
    // Shown, the window manager's frame not known yet.
    bool awaitingFrame_ = false;
    ExportController* export_ = nullptr;
    QPointer<PilotDataWindowController> pilotDataWC_;
};

} // namespace tdl
