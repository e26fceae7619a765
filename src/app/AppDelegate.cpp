// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/BackgroundView.h"
#include "app/BuiltInInstrument.h"
#include "app/DeviceNotificationPump.h"
#include "app/ExportRefusal.h"
#include "app/FlightListDelegate.h"
#include "app/FlightPreviewController.h"
#include "app/PortHangUpWatch.h"
#include "app/TrackDownloadController.h"
#include "export/DownloadedFlight.h"
#include "export/LogbookCsv.h"
#include "protocol/FlightListExchange.h"
#include "protocol/PilotDataExchange.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "support/CFormat.h"
#include "support/Log.h"
#include "support/SevenBitText.h"
#include "support/VisibleText.h"
#include "support/qt/TextFileSaver.h"
#include "ui_MainWindow.h"
#include "update/VersionComparison.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QNetworkAccessManager>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

// The window's images live in the static library; their registration
// must be pulled in by name.
static void initialiseResources() {
    Q_INIT_RESOURCE(resources);
}

namespace tdl {
namespace {

constexpr const char* kMinimumFirmwareText = "1.301";
constexpr std::chrono::milliseconds kFirstDrawPause{100};
constexpr std::chrono::milliseconds kProgressPaintInterval{100};
// The flight pop-up scrolls beyond this many rows.
constexpr int kVisibleFlights = 20;
constexpr const char* kCheckingText = "Checking for updates…";

std::uint32_t infoValue(const DeviceInfo& info, const char* key) {
    const auto found = info.find(key);
    return found == info.end() ? 0 : found->second;
}

// Logs `lead` and the log form of a list, one element per line in
// parentheses, as one line written piece by piece: the sample list of a long
// flight runs to hundreds of megabytes.
template <class Element>
void logListDescription(const char* lead, const std::vector<Element>& elements) {
    const std::size_t count = elements.size();
    Log::writePieces(count + 2, [&](std::size_t index, std::string& out) {
        if (index == 0) {
            out.append(lead).append("(");
        } else if (index <= count) {
            out.append("\n    ").append(elements[index - 1].description());
            if (index < count) {
                out.push_back(',');
            }
        } else {
            out.append("\n)");
        }
    });
}

// A text of the manifest as the alerts show it: characters that would steer
// the display are written out.
QString shownAsText(const QString& text) {
    return QString::fromStdString(VisibleText::escaped(text.toStdString()));
}

void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// A busy pointer while the instrument is read.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The controls sit on a translucent panel in the window's own colours, so
// they read well on the sky in light and dark themes alike.
void stylePanel(QWidget* panel) {
    QColor colour = QApplication::palette().color(QPalette::Window);
    colour.setAlpha(215);
    const QString sheet = QString("#panel { background-color: rgba(%1, %2, %3, %4); "
                                  "border-radius: 10px; }")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue())
                              .arg(colour.alpha());
    if (panel->styleSheet() != sheet) {
        panel->setStyleSheet(sheet);
    }
}

} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent), window_(std::make_unique<QMainWindow>()),
      ui_(std::make_unique<Ui::MainWindow>()), network_(new QNetworkAccessManager(this)),
      updateWC_(new UpdateWindowController(*network_, window_.get(), this)),
      clock_([] { return static_cast<std::int64_t>(std::time(nullptr)); }) {
    initialiseResources();
    ui_->setupUi(window_.get());
    window_->setWindowTitle(QString("TDL %1").arg(TDL_VERSION_TEXT));
    prompt_ = std::make_unique<MessageBoxPrompt>(window_.get());
    saveDialog_ = std::make_unique<FileSaveDialog>(window_.get());
    openDialog_ = std::make_unique<FileOpenDialog>(window_.get());
    portChooser_ = std::make_unique<PortDialog>(window_.get());
    stylePanel(ui_->panel);
    window_->installEventFilter(this);
    QFont serialFont = ui_->serialLabel->font();
    serialFont.setBold(true);
    ui_->serialLabel->setFont(serialFont);
    // The activity line keeps its height, so that an immediate repaint
    // during a download has room to draw in.
    ui_->activityLabel->setMinimumHeight(ui_->activityLabel->fontMetrics().height());
    ui_->firmwareHintLabel->hide();
    // A style that opens the pop-up over the current item would show every
    // flight at once; a list pop-up scrolls past kVisibleFlights rows.
    ui_->logEntriesCombo->setStyleSheet("QComboBox { combobox-popup: 0; }");
    ui_->logEntriesCombo->setMaxVisibleItems(kVisibleFlights);
    FlightListDelegate::install(ui_->logEntriesCombo);
    // Tab enters the format group on its checked button; the arrow keys move
    // within it.
    for (QRadioButton* radio : {ui_->kmlRadioButton, ui_->igcRadioButton}) {
        connect(radio, &QRadioButton::toggled, this, &AppDelegate::focusOnCheckedFormat);
    }
    focusOnCheckedFormat();
    connect(ui_->downloadTracklogButton, &QPushButton::clicked, this,
            &AppDelegate::downloadTracklog);
    connect(ui_->downloadLogbookButton, &QPushButton::clicked, this, &AppDelegate::downloadLogbook);
    connect(ui_->editPilotDataButton, &QPushButton::clicked, this, &AppDelegate::editPilotData);
    installFileMenu();
    installFlightsPane();
    installDeviceMenu();
    installHelpMenu();
    trackDownload_ = new TrackDownloadController(window_.get(), this);
    trackDownload_->allowDuringDownload(quitAction_);
    flightPreview_ = new FlightPreviewController(
        window_.get(),
        [this](const QString& title, const QString& text) { alert(title, {"Ok"}, text); },
        [this] { return openDialog_->run("Open IGC File", "igc"); }, this);
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // A theme change recolours the panel behind the controls.
    if (watched == window_.get() && event->type() == QEvent::ApplicationPaletteChange) {
        stylePanel(ui_->panel);
    }
    // The File menu's export commands are enabled with their buttons.
    if (event->type() == QEvent::EnabledChange) {
        if (watched == ui_->downloadTracklogButton && saveTrackAction_ != nullptr) {
            saveTrackAction_->setEnabled(ui_->downloadTracklogButton->isEnabled());
        } else if (watched == ui_->downloadLogbookButton && saveLogbookAction_ != nullptr) {
            saveLogbookAction_->setEnabled(ui_->downloadLogbookButton->isEnabled());
        }
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::focusOnCheckedFormat() {
    for (QRadioButton* radio : {ui_->kmlRadioButton, ui_->igcRadioButton}) {
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void AppDelegate::setPrompt(std::unique_ptr<Prompt> prompt) {
    prompt_ = std::move(prompt);
}

void AppDelegate::setSaveDialog(std::unique_ptr<SaveDialog> dialog) {
    saveDialog_ = std::move(dialog);
}

QLabel* AppDelegate::serialLabel() const {
    return ui_->serialLabel;
}
QLabel* AppDelegate::pilotNameLabel() const {
    return ui_->pilotNameLabel;
}
QWidget* AppDelegate::logTypeMatrix() const {
    return ui_->logTypeMatrix;
}
QComboBox* AppDelegate::logEntriesCombo() const {
    return ui_->logEntriesCombo;
}
QPushButton* AppDelegate::downloadTracklogButton() const {
    return ui_->downloadTracklogButton;
}
QPushButton* AppDelegate::downloadLogbookButton() const {
    return ui_->downloadLogbookButton;
}
QPushButton* AppDelegate::editPilotDataButton() const {
    return ui_->editPilotDataButton;
}
QProgressBar* AppDelegate::batteryVoltageIndicator() const {
    return ui_->batteryVoltageIndicator;
}
QLabel* AppDelegate::activityLabel() const {
    return ui_->activityLabel;
}
QLabel* AppDelegate::firmwareHintLabel() const {
    return ui_->firmwareHintLabel;
}
BackgroundView* AppDelegate::backgroundView() const {
    return ui_->backgroundView;
}

int AppDelegate::selectedLogTypeColumn() const {
    const auto* grid = ui_->logTypeLayout;
    for (int index = 0; index < grid->count(); ++index) {
        const auto* radio = qobject_cast<QRadioButton*>(grid->itemAt(index)->widget());
        if (radio == nullptr || !radio->isChecked()) {
            continue;
        }
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return column;
    }
    return -1;
}

int AppDelegate::alert(const QString& title, const QStringList& buttons,
                       const QString& informativeText, const QString& detailedText) {
    return prompt_->ask(title, buttons, informativeText, detailedText);
}

void AppDelegate::applicationDidFinishLaunching() {
    deviceDisconnected();
    runEventLoopFor(kFirstDrawPause);

    const QString version = TDL_VERSION_TEXT;
    Log::writef("Software version: %s", TDL_VERSION_TEXT);
    QUrl softwareUrl;
    QString softwareVersion;
    setActivity(kCheckingText);
    updateWC_->areUpdatesAvailableForCurrentSwVer(version, &softwareUrl, &softwareVersion);
    setActivity(QString());
    if (!softwareUrl.isEmpty() && offerSoftwareUpdate(softwareUrl, softwareVersion)) {
        return;
    }

    device_ = std::make_unique<TovrinDevice>(this);
    device_->setAlertHook(
        [this](std::string_view title, std::string_view button, std::string_view text) {
            // The port that could not be opened, and why, for whoever looks
            // further than the advice.
            const QString detail = QString::fromStdString(device_->lastOpenError());
            alert(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                  {QString::fromUtf8(button.data(), static_cast<qsizetype>(button.size()))},
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), detail);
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
            if (trackDownload_->isRunning()) {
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

bool AppDelegate::offerSoftwareUpdate(const QUrl& url, const QString& newVersion) {
    const QString version = TDL_VERSION_TEXT;
    Log::writef("Newer software ver is %s", qPrintable(newVersion));
    const int answer =
        alert("A software update is available", {"Download", "Cancel"},
              QString("It is strongly recommended to use the latest software. Please click "
                      "\"Download\" to start downloading the new software (current version is "
                      "%1, new version is %2)")
                  .arg(version, shownAsText(newVersion)));
    if (answer != 0) {
        return false;
    }
    if (!openUrlInBrowser(url)) {
        // Quitting now would leave the user with nothing: say where to go.
        Log::writef("No browser could be opened for %s", qPrintable(url.toString()));
        alert("No web browser could be opened", {"Ok"},
              QString("Open %1 in a web browser to download TDL %2.")
                  .arg(url.toString(), shownAsText(newVersion)));
        return false;
    }
    quitApplication();
    return true;
}

bool AppDelegate::offerFirmwareUpdate(const QString& firmwareText, const QUrl& url,
                                      const QString& newVersion) {
    Log::writef("Newer firmware ver is %s", qPrintable(newVersion));
    const int answer =
        alert("A firmware update is available", {"Update", "Cancel"},
              QString("It is strongly recommended to use the latest firmware. Please click "
                      "\"Update\" to start downloading the new firmware. After the downloading has "
                      "completed, it will be installed on the device automatically. Make sure you "
                      "do not disconnect the device during the update process (current version "
                      "is %1, new version is %2)")
                  .arg(firmwareText, shownAsText(newVersion)));
    if (answer != 0) {
        return false;
    }
    startFirmwareUpdate(url);
    return true;
}

void AppDelegate::connectBuiltInInstrument() {
    if (!builtInInstrument_->start()) {
        Log::writef("The simulated instrument could not be started: %s",
                    builtInInstrument_->error().c_str());
    }
}

void AppDelegate::deviceConnected() {
    ui_->logEntriesCombo->clear();
    if (device_ && device_->deviceBsdPath()) {
        lastPortPath_ = device_->deviceBsdPath();
    }
    ui_->firmwareHintLabel->hide();
    clearLogbook();

    if (!device_ || !device_->initializeDevice()) {
        alert("Error initializing device", {"Ok"}, "Device initialization function returned error");
        return;
    }
    const std::optional<DeviceInfo> info = device_->getDeviceInfo();
    if (!info) {
        alert("Error", {"Ok"}, "Error getting device info");
        return;
    }
    instrumentInfo_ = info;
    const std::uint32_t firmware = infoValue(*info, kFirmwareVerKey);
    const std::uint32_t serial = infoValue(*info, kDeviceIdKey);
    const std::string firmwareText = cformat("%0.3f", firmware / 1000.0);

    QUrl firmwareUrl;
    QString firmwareVersion;
    setActivity(kCheckingText);
    updateWC_->areUpdatesAvailableForCurrentFwVer(QString::fromStdString(firmwareText),
                                                  &firmwareUrl, &firmwareVersion);
    setActivity(QString());
    if (!firmwareUrl.isEmpty() &&
        offerFirmwareUpdate(QString::fromStdString(firmwareText), firmwareUrl, firmwareVersion)) {
        return;
    }
    // The first set-up after a programming says whether it took.
    if (firmwareBeforeProgramming_) {
        if (firmware > *firmwareBeforeProgramming_) {
            setActivity(
                QString("Firmware updated to %1").arg(QString::fromStdString(firmwareText)));
        }
        firmwareBeforeProgramming_.reset();
    }

    if (VersionComparison::ordersBefore(firmwareText, kMinimumFirmwareText)) {
        Log::write("This firmware is too old! We can't use it");
        ui_->serialLabel->setText(
            QString("The firmware your device has installed (%1) is too old. Please update it.")
                .arg(firmware));
        ui_->firmwareHintLabel->show();
        return;
    }

    const PilotData pilotData = device_->downloadPilotData();
    ui_->pilotNameLabel->setText("Pilot: " + pilotNameText(pilotData));
    ui_->editPilotDataButton->show();
    ui_->serialLabel->setText(QString::fromStdString(
        cformat("Serial Number: %X\nDevice Firmware: %u", static_cast<unsigned>(serial),
                static_cast<unsigned>(firmware))));
    Log::writef("App ver %s, device firmware ver %u", TDL_VERSION_TEXT,
                static_cast<unsigned>(firmware));

    const std::optional<exchange::Logbook> logbook = exchange::downloadLogbook(*device_);
    if (!logbook) {
        alert("Error downloading flights list", {"Ok"},
              "Make sure device has the latest firmware version");
    }
    if (logbook) {
        // The table first: the pop-up's first entry selects its row.
        showLogbook(logbook->flights, logbook->unitsBitfield, serial);
        for (const FlightRecord& flight : logbook->flights) {
            // The duration tells a track download how far it has come.
            ui_->logEntriesCombo->addItem(QString::fromStdString(flight.recordStringTitle()),
                                          flight.duration);
        }
    }

    ui_->backgroundView->setImageName(kConnectedBackground);
    ui_->logTypeMatrix->setEnabled(true);
    ui_->downloadLogbookButton->setEnabled(true);
    ui_->downloadTracklogButton->setEnabled(true);
    updateBatteryIndicator();
    ui_->batteryVoltageIndicator->setEnabled(true);
    ui_->logEntriesCombo->setEnabled(true);
}

void AppDelegate::deviceDisconnected() {
    instrumentInfo_.reset();
    ui_->firmwareHintLabel->hide();
    ui_->serialLabel->setText("Device is not connected");
    ui_->pilotNameLabel->setText(QString());
    ui_->editPilotDataButton->hide();
    ui_->backgroundView->setImageName(kDisconnectedBackground);
    ui_->logTypeMatrix->setEnabled(false);
    ui_->downloadLogbookButton->setEnabled(false);
    ui_->downloadTracklogButton->setEnabled(false);
    ui_->batteryVoltageIndicator->setValue(0);
    ui_->batteryVoltageIndicator->setToolTip(QString());
    ui_->batteryVoltageIndicator->setEnabled(false);
    ui_->logEntriesCombo->setEnabled(false);
    ui_->logEntriesCombo->clear();
    clearLogbook();
}

void AppDelegate::updateBatteryIndicator() {
    const std::optional<DeviceInfo> info = device_ ? device_->getDeviceInfo() : std::nullopt;
    if (!info) {
        return;
    }
    QProgressBar* indicator = ui_->batteryVoltageIndicator;
    const std::uint32_t tenths = infoValue(*info, kBatteryVoltageKey);
    indicator->setValue(batteryLevel(tenths, indicator->maximum()));
    indicator->setToolTip(batteryText(tenths));
}

int AppDelegate::batteryLevel(std::uint32_t tenthsOfVolt, int maximum) {
    const double volts = tenthsOfVolt / 10.0;
    const long level = std::lround(maximum * (volts - 3.2));
    return static_cast<int>(std::clamp<long>(level, 0, maximum));
}

QString AppDelegate::batteryText(std::uint32_t tenthsOfVolt) {
    return QString("Battery: %1.%2 V").arg(tenthsOfVolt / 10).arg(tenthsOfVolt % 10);
}

QString AppDelegate::pilotNameText(const PilotData& pilotData) {
    const ByteView field = pilotData.field(PilotData::kPilot);
    if (field.empty() || field[0] == 0) {
        return "Unknown";
    }
    // One character per byte, as the pilot data editor shows the field: the
    // instrument may hold a name in 8-bit characters.
    const std::string name = pilotData.fieldText(PilotData::kPilot);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

std::optional<QString>
AppDelegate::getPartOfComboBoxTitleThatContainsFlightNumber(const std::optional<QString>& title) {
    if (!title || title->isEmpty()) {
        return std::nullopt;
    }
    const qsizetype colon = title->indexOf(':');
    return colon < 0 ? *title : title->left(colon);
}

std::int64_t AppDelegate::flightNumberFromTitle(const QString& title) {
    const std::string text = title.toStdString();
    return std::strtoll(text.c_str(), nullptr, 10);
}

void AppDelegate::setActivity(const QString& text) {
    ui_->activityLabel->setText(text);
    ui_->activityLabel->repaint();
}

void AppDelegate::downloadTracklog() {
    QComboBox* combo = ui_->logEntriesCombo;
    if (combo->count() == 0 || trackDownload_->isRunning()) {
        return;
    }
    const PilotDataRead pilotData = device_ ? exchange::readPilotData(*device_) : PilotDataRead();
    const QString title = combo->currentText();
    const std::optional<QString> numberPart = getPartOfComboBoxTitleThatContainsFlightNumber(title);
    Log::writef("%s", numberPart ? qPrintable(*numberPart) : "(null)");
    const std::int64_t flightNumber = flightNumberFromTitle(title);
    if (flightNumber == 0) {
        return;
    }
    Log::writef("Selected record number: %lld", static_cast<long long>(flightNumber));

    std::optional<DownloadedFlight> flight;
    if (device_) {
        const BusyCursor busy;
        setActivity(QString("Downloading the track of flight %1…").arg(flightNumber));
        // Repainting after every sector would hold up the exchange.
        QElapsedTimer sincePaint;
        sincePaint.start();
        device_->setSectorProgressCallback(
            [this, flightNumber, sincePaint](std::size_t bytesSoFar) mutable {
                if (sincePaint.elapsed() < kProgressPaintInterval.count()) {
                    return;
                }
                sincePaint.start();
                setActivity(QString("Downloading the track of flight %1: %L2 bytes received…")
                                .arg(flightNumber)
                                .arg(static_cast<qulonglong>(bytesSoFar)));
            });
        TrackDownloadController::Result result =
            trackDownload_->run(*device_, flightNumber, combo->currentData().toDouble(), pilotData);
        device_->setSectorProgressCallback({});
        setActivity(QString());
        if (result.outcome == TrackDownloadController::Outcome::Cancelled) {
            return;
        }
        if (result.outcome == TrackDownloadController::Outcome::Quit) {
            quitApplication();
            return;
        }
        flight = std::move(result.flight);
    }
    if (flight) {
        logListDescription("", flight->samples);
    } else {
        Log::write("(null)");
    }
    if (!flight) {
        alert("Error dowloading track log", {"Ok"},
              "Make sure device has the latest firmware version",
              disconnectionDetail("the download"));
        return;
    }

    learnLoggerId(flight->hRecord);
    {
        const QString proposedName = QString::fromStdString(flight->proposedName());
        const bool igc = selectedLogTypeColumn() != 0;
        const TrackFormat format = igc ? TrackFormat::Igc : TrackFormat::Kml;
        if (const std::optional<std::string> reason = flight->unwritableBecause(format)) {
            Log::writef("Not saved: %s", reason->c_str());
            alert("The file could not be saved", {"Ok"},
                  ExportRefusal::describeUnwritable(*reason));
            return;
        }
        const std::string text = flight->text(format, {TDL_VERSION_TEXT, clock_()});
        Log::write(text);
        saveExport(igc ? "Exporting IGC file" : "Exporting KML file", proposedName,
                   igc ? "igc" : "kml", text);
    }
    refreshSavedMarks();
    // Once the file text has gone: a long flight's text and its fixes for
    // the preview need not be held at once.
    previewDownloadedFlight(*flight);
}

void AppDelegate::downloadLogbook() {
    const std::optional<std::vector<FlightRecord>> flights =
        device_ ? device_->listFlights() : std::nullopt;
    if (!flights) {
        alert("Error dowloading logbook", {"Ok"},
              "Make sure device has the latest firmware version",
              disconnectionDetail("the download"));
        return;
    }
    logListDescription("\n\n\n", *flights);
    saveExport("Exporting flight records into a CSV file", "Tovrin Log Book", "csv",
               LogbookCsv::text(*flights));
}

void AppDelegate::saveExport(const QString& title, const QString& proposedName,
                             const QString& extension, const std::string& text) {
    // Files are 7-bit text: a text that cannot be written is refused before
    // the user picks a place for it, naming what to change.
    if (!SevenBitText::isSevenBit(text)) {
        Log::writef("Not saved, not 7-bit text: %s", qPrintable(proposedName));
        alert("The file could not be saved", {"Ok"}, ExportRefusal::describe(text));
        return;
    }
    const std::optional<QString> path = saveDialog_->run(title, proposedName, extension);
    if (!path) {
        return;
    }
    QString reason;
    if (TextFileSaver::save(*path, text, &reason)) {
        setActivity(QString("Saved %1").arg(QDir::toNativeSeparators(*path)));
        return;
    }
    Log::writef("Unable to save %s: %s", qPrintable(*path), qPrintable(reason));
    alert("The file could not be saved", {"Ok"},
          QString("%1 could not be written: %2. Nothing was saved.").arg(*path, reason));
}

QString AppDelegate::disconnectionDetail(const QString& during) const {
    if (device_ && !device_->instrumentIsGone()) {
        return {};
    }
    return QString("The instrument was disconnected during %1.").arg(during);
}

bool AppDelegate::openUrlInBrowser(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void AppDelegate::quitApplication() {
    QCoreApplication::quit();
}

} // namespace tdl
