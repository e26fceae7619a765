#pragma once

#include "app/OpenDialog.h"
#include "app/Prompt.h"
#include "app/SaveDialog.h"
#include "device/TovrinDeviceDelegate.h"
#include "protocol/TovrinDevice.h"
#include "records/FlightRecord.h"
#include "update/qt/UpdateWindowController.h"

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
class QProgressBar;
class QPushButton;
class QWidget;

namespace Ui {
class MainWindow;
}

namespace tdl {

class BackgroundView;
class BuiltInInstrument;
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
    // The pilot's name as the label shows it.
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
    BackgroundView* backgroundView() const;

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
    // "Download" of the software offer: open the address and quit.
    virtual void openUrlInBrowser(const QUrl& url);
    virtual void quitApplication();

private:
    int alert(const QString& title, const QStringList& buttons, const QString& informativeText);
    void connectBuiltInInstrument();
    void setActivity(const QString& text);
    void saveExport(const QString& title, const QString& proposedName, const QString& extension,
                    const std::string& text);

    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<Ui::MainWindow> ui_;
    UpdateWindowController* updateWC_;
    std::unique_ptr<Prompt> prompt_;
    std::unique_ptr<SaveDialog> saveDialog_;
    std::function<std::int64_t()> clock_;
    LaunchOptions launchOptions_;
    // Declared before the device object, which must close its port first.
    std::unique_ptr<BuiltInInstrument> builtInInstrument_;
    std::unique_ptr<TovrinDevice> device_;
    // Goes before the device object it feeds.
    std::unique_ptr<DeviceNotificationPump> notificationPump_;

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
    // restarts. An image that is not well-formed S-records, or holds no
    // line to program, is refused before anything is sent.
    void updateFirmwareWithFirmwareData(const std::optional<QByteArray>& bytes);

public slots:
    // Programs an image file the user picks; needs a connection.
    void updateFirmware();

private:
    void installDeviceMenu();
    void downloadFirmware(const QUrl& firmwareUrl);
    void firmwareDownloadFailed(const QString& description);
    // With the built-in instrument: once it answers again after the restart
    // that follows a programming, report it as a hot-plug arrival would.
    void rematchBuiltInInstrumentAfterRestart(int restartsBefore);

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
};

} // namespace tdl
