// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/OpenDialog.h"
#include "app/PortChooser.h"
#include "app/Prompt.h"
#include "app/SaveDialog.h"
#include "app/UpdateWindowController.h"
#include "device/TovrinDeviceDelegate.h"
#include "protocol/TovrinDevice.h"
#include "records/FlightRecord.h"
#include "update/FirmwareImage.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QAction;
class QComboBox;
class QDialog;
class QDir;
class QFileSystemWatcher;
class QLabel;
class QNetworkAccessManager;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;

namespace Ui {
class MainWindow;
}

namespace tdl {

class BackgroundView;
class BuiltInInstrument;
class FlightPreviewController;
class DeviceNotificationPump;
class FlightFolder;
class FlightsPane;
class FlightsProgressSheet;
class HRecord;
struct DownloadedFlight;
struct NewFlightsTally;
enum class TrackFormat;
class PilotDataWindowController;
class PreferencesWindowController;
class TrackDownloadController;

// The application's controller: owns the main window and its controls and
// the one device object, whose delegate it is. Runs the launch, the
// connection set-up and the return to the disconnected state, and the
// export commands of the main window. Main thread only.
class AppDelegate : public QObject, public TovrinDeviceDelegate {
    Q_OBJECT

public:
    // How the instrument is reached beyond the hot-plug notices.
    struct LaunchOptions {
        QString port;          // a serial device opened as a hot-plug match would be
        bool simulate = false; // the built-in simulated instrument
    };

    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;

    void setLaunchOptions(LaunchOptions options) { launchOptions_ = std::move(options); }
    // Replace the alerts and the save dialog (tests answer them).
    void setPrompt(std::unique_ptr<Prompt> prompt);
    void setSaveDialog(std::unique_ptr<SaveDialog> dialog);
    // The clock of the IGC download time (UTC seconds since 1970).
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // Launch sequence; called once, after the window has been shown.
    void applicationDidFinishLaunching();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    void deviceConnected() override;
    void deviceDisconnected() override;
    void updateBatteryIndicator();

    // The part of a flight title before its first colon (the whole title
    // without one); none for an absent or empty title.
    static std::optional<QString>
    getPartOfComboBoxTitleThatContainsFlightNumber(const std::optional<QString>& title);
    // The decimal number at the start of a title, 0 when there is none.
    static std::int64_t flightNumberFromTitle(const QString& title);
    // The level of an indicator with `maximum` for a battery voltage in
    // tenths of a volt, held within 0 and `maximum`.
    static int batteryLevel(std::uint32_t tenthsOfVolt, int maximum);
    // The battery voltage as the indicator's tooltip gives it.
    static QString batteryText(std::uint32_t tenthsOfVolt);
    // The pilot's name as the label shows it: Latin-1, as the editor shows
    // it.
    static QString pilotNameText(const PilotData& pilotData);

    QMainWindow* window() const { return window_.get(); }
    TovrinDevice* device() const { return device_.get(); }
    UpdateWindowController& updateWC() { return *updateWC_; }

    QLabel* serialLabel() const;
    QLabel* pilotNameLabel() const;
    QWidget* logTypeMatrix() const;
    QComboBox* logEntriesCombo() const;
    QPushButton* downloadTracklogButton() const;
    QPushButton* downloadLogbookButton() const;
    QPushButton* editPilotDataButton() const;
    QProgressBar* batteryVoltageIndicator() const;
    QLabel* activityLabel() const;
    // Below the status text: where to go when the instrument's firmware is
    // refused as too old.
    QLabel* firmwareHintLabel() const;
    BackgroundView* backgroundView() const;
    FlightPreviewController* flightPreview() const { return flightPreview_; }

    // The column of the checked cell of `logTypeMatrix` (0: KML, else IGC),
    // -1 when none is checked.
    int selectedLogTypeColumn() const;

    static constexpr const char* kConnectedBackground = "CloudsBackground.png";
    static constexpr const char* kDisconnectedBackground = "CloudsBackgroundGrayscale.png";

public slots:
    void downloadTracklog();
    void downloadLogbook();
    void editPilotData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The firmware update flow takes over from here on "Update".
    virtual void startFirmwareUpdate(const QUrl& firmwareUrl);
    // "Download" of the software offer: open the address (false when no
    // browser could be started) and quit.
    virtual bool openUrlInBrowser(const QUrl& url);
    virtual void quitApplication();

private:
    // The software offer for a newer `newVersion` at `url`; true when the
    // application is quitting for the download.
    bool offerSoftwareUpdate(const QUrl& url, const QString& newVersion);
    // The firmware offer; true when the update flow has taken over.
    bool offerFirmwareUpdate(const QString& firmwareText, const QUrl& url,
                             const QString& newVersion);
    int alert(const QString& title, const QStringList& buttons, const QString& informativeText,
              const QString& detailedText = QString());
    // The detailed text of a failed exchange's alert when the instrument
    // went meanwhile ("The instrument was disconnected during the
    // download."); empty when it is still there.
    QString disconnectionDetail(const QString& during) const;
    void connectBuiltInInstrument();
    void setActivity(const QString& text);
    void focusOnCheckedFormat();
    void saveExport(const QString& title, const QString& proposedName, const QString& extension,
                    const std::string& text);

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::MainWindow> ui_;
    // The one network manager, for the manifest checks and the downloads:
    // a child of this object, so that no transfer outlives the application.
    QNetworkAccessManager* network_;
    UpdateWindowController* updateWC_;
    std::unique_ptr<Prompt> prompt_;
    std::unique_ptr<SaveDialog> saveDialog_;
    std::function<std::int64_t()> clock_;
    LaunchOptions launchOptions_;
    // Declared before the device object, which must close its port first
    // (and which holds it as a source of notices).
    std::unique_ptr<BuiltInInstrument> builtInInstrument_;
    std::unique_ptr<TovrinDevice> device_;
    // Goes before the device object it feeds.
    std::unique_ptr<DeviceNotificationPump> notificationPump_;
    FlightPreviewController* flightPreview_ = nullptr;
    // The instrument's information as its set-up read it; none while none
    // is connected.
    std::optional<DeviceInfo> instrumentInfo_;
    // The firmware number before a programming that succeeded, until the
    // instrument is set up again.
    std::optional<std::uint32_t> firmwareBeforeProgramming_;

    // The File and Help menus.
public:
    QAction* saveTrackAction() const { return saveTrackAction_; }
    QAction* saveLogbookAction() const { return saveLogbookAction_; }
    QAction* quitAction() const { return quitAction_; }
    QAction* aboutAction() const { return aboutAction_; }
    QAction* checkForUpdatesAction() const { return checkForUpdatesAction_; }

    // The text of Help ▸ About TDL.
    QString aboutText() const;

public slots:
    // The manifest checks on demand: offers what is newer, says what is up
    // to date.
    void checkForUpdates();
    void showAbout();

private:
    void installFileMenu();
    void installHelpMenu();
    // The commands of the File menu follow the buttons they stand for.
    void followButton(QAction* action, QPushButton* button);

    // The connection commands of the Device menu.
public:
    // Replace the port chooser (tests answer it).
    void setPortChooser(std::unique_ptr<PortChooser> chooser);
    QAction* connectToPortAction() const { return connectToPortAction_; }
    QAction* reconnectAction() const { return reconnectAction_; }

public slots:
    // Opens a serial device the user picks or types, as a plug-in would.
    void connectToPort();
    // Sets the instrument last connected up again from its path.
    void reconnect();

private:
    void installConnectionCommands(QMenu* menu);

    std::unique_ptr<PortChooser> portChooser_;
    // The path of the last instrument the set-up reached.
    std::optional<std::string> lastPortPath_;
    // The port the user named (--port, Connect to Port…).
    std::optional<std::string> userPortPath_;
    QAction* connectToPortAction_ = nullptr;
    QAction* reconnectAction_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QAction* saveTrackAction_ = nullptr;
    QAction* saveLogbookAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QAction* checkForUpdatesAction_ = nullptr;

    // The pilot data editor and the firmware update flow.
public:
    // Replace the open dialog (tests answer it).
    void setOpenDialog(std::unique_ptr<OpenDialog> dialog);
    // The editor, made at its first opening and kept.
    PilotDataWindowController* pilotDataWC() const;
    // The Device menu's command that starts updateFirmware.
    QAction* updateFirmwareAction() const { return updateFirmwareAction_; }

    // The end of the pilot data sheet: on OK (1) the form goes to the
    // instrument and the pilot's name is read back; Cancel (0) sends
    // nothing.
    void didEndEditPilotDataSheet(QDialog* sheet, std::int64_t returnCode, void* contextInfo);

    // Programs an image under the installation sheet, then sends the
    // closing record; on success the connection ends while the instrument
    // restarts. An image that is empty, not well-formed S-records or not
    // complete is refused before anything is sent: an alert, then the
    // connection set-up again.
    void updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes);

public slots:
    // Programs an image file the user picks; needs a connection.
    void updateFirmware();

private:
    void installDeviceMenu();
    void downloadFirmware(const QUrl& firmwareUrl);
    void firmwareDownloadFailed(const QString& description);
    // The alert for an image refused before anything was sent, then the
    // connection set-up again.
    void firmwareImageRefused(const FirmwareImageRefusal& refusal);
    // On a port the user named: looks for the instrument at `path` until it
    // answers after its restart, then reports it as a hot-plug arrival
    // would; gives up after about half a minute.
    void waitForRestartAt(const std::string& path);

    QPointer<PilotDataWindowController> pilotDataWC_;
    std::unique_ptr<OpenDialog> openDialog_;
    QAction* updateFirmwareAction_ = nullptr;

    // The flights folder, the flights pane and Save New Flights.
public:
    FlightsPane* flightsPane() const { return flightsPane_; }
    // The sheet, made at its first opening and kept.
    PreferencesWindowController* preferencesWC() const;
    QAction* preferencesAction() const { return preferencesAction_; }
    QAction* flightsPaneAction() const;
    QAction* saveNewFlightsAction() const { return saveNewFlightsAction_; }
    // The progress sheet while Save New Flights runs; null otherwise.
    FlightsProgressSheet* flightsProgressSheet() const;

    // Reads the flights folder again and marks the flights whose file it
    // holds, by the rule Save New Flights follows.
    void refreshSavedMarks();
    // The preview pane shows the chosen flight when its IGC file is in the
    // flights folder, and a flight just downloaded.
    void previewSavedFlight(int row);
    void previewDownloadedFlight(const DownloadedFlight& flight);

public slots:
    void editPreferences();
    // Downloads every flight of the logbook that the flights folder does
    // not hold yet and saves it there under its proposed name, in the
    // chosen format, under a progress sheet; ends with a summary alert.
    void saveNewFlights();

private:
    void installFlightsPane();
    void showLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield,
                     std::uint32_t serialNumber);
    void clearLogbook();
    // Remembers the logger identifier of the connected instrument, from
    // which the names of its flights' files follow.
    void learnLoggerId(const HRecord& hRecord);
    void watchFlightsFolder();
    // The run under the progress sheet, then the saving of one track.
    NewFlightsTally saveFlightsWithoutFile(FlightFolder& rule, const QDir& folder,
                                           TrackFormat format);
    void saveDownloadedFlight(const DownloadedFlight& track, FlightFolder& rule, const QDir& folder,
                              TrackFormat format, std::set<QString>& writtenThisRun,
                              NewFlightsTally& tally);

    FlightsPane* flightsPane_ = nullptr;
    QPointer<PreferencesWindowController> preferencesWC_;
    QPointer<FlightsProgressSheet> progressSheet_;
    QAction* preferencesAction_ = nullptr;
    QAction* saveNewFlightsAction_ = nullptr;
    QFileSystemWatcher* folderWatcher_ = nullptr;
    std::optional<std::uint32_t> serialNumber_;
    // Save Track's download, with its sheet.
public:
    TrackDownloadController* trackDownload() const { return trackDownload_; }

private:
    TrackDownloadController* trackDownload_ = nullptr;
};

} // namespace tdl
