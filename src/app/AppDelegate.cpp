#include "app/AppDelegate.h"

#include "app/BackgroundView.h"
#include "app/BuiltInInstrument.h"
#include "app/DeviceNotificationPump.h"
#include "export/DownloadedFlight.h"
#include "export/LogbookCsv.h"
#include "protocol/FlightListExchange.h"
#include "protocol/PilotDataExchange.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "support/CFormat.h"
#include "support/Log.h"
#include "support/qt/TextFileSaver.h"
#include "ui_MainWindow.h"
#include "update/VersionComparison.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QGridLayout>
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

std::uint32_t infoValue(const DeviceInfo& info, const char* key) {
    const auto found = info.find(key);
    return found == info.end() ? 0 : found->second;
}

// The log form of a list: one element per line in parentheses.
template <class Element> std::string listDescription(const std::vector<Element>& elements) {
    std::string text = "(";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        text += "\n    " + elements[i].description();
        if (i + 1 < elements.size()) {
            text += ",";
        }
    }
    text += "\n)";
    return text;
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
      ui_(std::make_unique<Ui::MainWindow>()), updateWC_(new UpdateWindowController(this)),
      clock_([] { return static_cast<std::int64_t>(std::time(nullptr)); }) {
    initialiseResources();
    ui_->setupUi(window_.get());
    window_->setWindowTitle(QString("TDL %1").arg(TDL_VERSION_TEXT));
    prompt_ = std::make_unique<MessageBoxPrompt>(window_.get());
    saveDialog_ = std::make_unique<FileSaveDialog>(window_.get());
    openDialog_ = std::make_unique<FileOpenDialog>(window_.get());
    stylePanel(ui_->panel);
    window_->installEventFilter(this);
    QFont serialFont = ui_->serialLabel->font();
    serialFont.setBold(true);
    ui_->serialLabel->setFont(serialFont);
    // The activity line keeps its height, so that an immediate repaint
    // during a download has room to draw in.
    ui_->activityLabel->setMinimumHeight(ui_->activityLabel->fontMetrics().height());
    connect(ui_->downloadTracklogButton, &QPushButton::clicked, this,
            &AppDelegate::downloadTracklog);
    connect(ui_->downloadLogbookButton, &QPushButton::clicked, this, &AppDelegate::downloadLogbook);
    connect(ui_->editPilotDataButton, &QPushButton::clicked, this, &AppDelegate::editPilotData);
    installFlightsPane();
    installDeviceMenu();
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // A theme change recolours the panel behind the controls.
    if (watched == window_.get() && event->type() == QEvent::ApplicationPaletteChange) {
        stylePanel(ui_->panel);
    }
    return QObject::eventFilter(watched, event);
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
                       const QString& informativeText) {
    return prompt_->ask(title, buttons, informativeText);
}

void AppDelegate::applicationDidFinishLaunching() {
    deviceDisconnected();
    runEventLoopFor(kFirstDrawPause);

    const QString version = TDL_VERSION_TEXT;
    Log::writef("Software version: %s", TDL_VERSION_TEXT);
    QUrl softwareUrl;
    QString softwareVersion;
    updateWC_->areUpdatesAvailableForCurrentSwVer(version, &softwareUrl, &softwareVersion);
    if (!softwareUrl.isEmpty()) {
        Log::writef("Newer software ver is %s", qPrintable(softwareVersion));
        const int answer =
            alert("A software update is available", {"Download", "Cancel"},
                  QString("It is strongly recommended to use the latest software. Please click "
                          "\"Download\" to start downloading the new software (current version is "
                          "%1, new version is %2)")
                      .arg(version, softwareVersion));
        if (answer == 0) {
            openUrlInBrowser(softwareUrl);
            quitApplication();
            return;
        }
    }

    device_ = std::make_unique<TovrinDevice>(this);
    device_->setAlertHook(
        [this](std::string_view title, std::string_view button, std::string_view text) {
            alert(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                  {QString::fromUtf8(button.data(), static_cast<qsizetype>(button.size()))},
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        });
    device_->registerForSerialDeviceNotifications();
    notificationPump_ = std::make_unique<DeviceNotificationPump>(*device_);

    if (launchOptions_.simulate) {
        connectBuiltInInstrument();
    } else if (!launchOptions_.port.isEmpty()) {
        device_->tovrinDeviceMatchedAtBsdPath(launchOptions_.port.toStdString(), {});
    }
}

void AppDelegate::connectBuiltInInstrument() {
    builtInInstrument_ = std::make_unique<BuiltInInstrument>();
    if (!builtInInstrument_->start()) {
        Log::writef("The simulated instrument could not be started: %s",
                    builtInInstrument_->error().c_str());
        return;
    }
    device_->tovrinDeviceMatchedAtBsdPath(builtInInstrument_->portPath(), {});
}

void AppDelegate::deviceConnected() {
    ui_->logEntriesCombo->clear();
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
    const std::uint32_t firmware = infoValue(*info, kFirmwareVerKey);
    const std::uint32_t serial = infoValue(*info, kDeviceIdKey);
    const std::string firmwareText = cformat("%0.3f", firmware / 1000.0);

    QUrl firmwareUrl;
    QString firmwareVersion;
    updateWC_->areUpdatesAvailableForCurrentFwVer(QString::fromStdString(firmwareText),
                                                  &firmwareUrl, &firmwareVersion);
    if (!firmwareUrl.isEmpty()) {
        Log::writef("Newer firmware ver is %s", qPrintable(firmwareVersion));
        const int answer = alert(
            "A firmware update is available", {"Update", "Cancel"},
            QString("It is strongly recommended to use the latest firmware. Please click "
                    "\"Update\" to start downloading the new firmware. After the downloading has "
                    "completed, it will be installed on the device automatically. Make sure you "
                    "do not disconnect the device during the update process (current version "
                    "is %1, new version is %2)")
                .arg(QString::fromStdString(firmwareText), firmwareVersion));
        if (answer == 0) {
            startFirmwareUpdate(firmwareUrl);
            return;
        }
    }

    if (VersionComparison::ordersBefore(firmwareText, kMinimumFirmwareText)) {
        Log::write("This firmware is too old! We can't use it");
        ui_->serialLabel->setText(
            QString("The firmware your device has installed (%1) is too old. Please update it.")
                .arg(firmware));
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
            ui_->logEntriesCombo->addItem(QString::fromStdString(flight.recordStringTitle()));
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
    ui_->serialLabel->setText("Device is not connected");
    ui_->pilotNameLabel->setText(QString());
    ui_->editPilotDataButton->hide();
    ui_->backgroundView->setImageName(kDisconnectedBackground);
    ui_->logTypeMatrix->setEnabled(false);
    ui_->downloadLogbookButton->setEnabled(false);
    ui_->downloadTracklogButton->setEnabled(false);
    ui_->batteryVoltageIndicator->setValue(0);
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
    indicator->setValue(batteryLevel(infoValue(*info, kBatteryVoltageKey), indicator->maximum()));
}

int AppDelegate::batteryLevel(std::uint32_t tenthsOfVolt, int maximum) {
    const double volts = tenthsOfVolt / 10.0;
    const long level = std::lround(maximum * (volts - 3.2));
    return static_cast<int>(std::clamp<long>(level, 0, maximum));
}

QString AppDelegate::pilotNameText(const PilotData& pilotData) {
    const ByteView field = pilotData.field(PilotData::kPilot);
    if (field.empty() || field[0] == 0) {
        return "Unknown";
    }
    QString name;
    for (const std::uint8_t byte : field) {
        if (byte == 0) {
            break;
        }
        // Bytes outside 7-bit text are shown as such rather than guessed at.
        name += byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    }
    return name;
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
    if (combo->count() == 0) {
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
        device_->setSectorProgressCallback([this, flightNumber](std::size_t bytesSoFar) {
            setActivity(QString("Downloading the track of flight %1: %L2 bytes received…")
                            .arg(flightNumber)
                            .arg(static_cast<qulonglong>(bytesSoFar)));
        });
        flight = DownloadedFlight::download(*device_, flightNumber, pilotData);
        device_->setSectorProgressCallback({});
        setActivity(QString());
    }
    Log::writef("%s", flight ? listDescription(flight->samples).c_str() : "(null)");
    if (!flight) {
        alert("Error dowloading track log", {"Ok"},
              "Make sure device has the latest firmware version");
        return;
    }

    learnLoggerId(flight->hRecord);
    const QString proposedName = QString::fromStdString(flight->proposedName());
    const bool igc = selectedLogTypeColumn() != 0;
    const std::string text =
        flight->text(igc ? TrackFormat::Igc : TrackFormat::Kml, {TDL_VERSION_TEXT, clock_()});
    Log::writef("%s", text.c_str());
    saveExport(igc ? "Exporting IGC file" : "Exporting KML file", proposedName, igc ? "igc" : "kml",
               text);
    refreshSavedMarks();
}

void AppDelegate::downloadLogbook() {
    const std::optional<std::vector<FlightRecord>> flights =
        device_ ? device_->listFlights() : std::nullopt;
    if (!flights) {
        alert("Error dowloading logbook", {"Ok"},
              "Make sure device has the latest firmware version");
        return;
    }
    Log::writef("\n\n\n%s", listDescription(*flights).c_str());
    saveExport("Exporting flight records into a CSV file", "Tovrin Log Book", "csv",
               LogbookCsv::text(*flights));
}

void AppDelegate::saveExport(const QString& title, const QString& proposedName,
                             const QString& extension, const std::string& text) {
    const std::optional<QString> path = saveDialog_->run(title, proposedName, extension);
    if (!path) {
        return;
    }
    QString reason;
    if (TextFileSaver::save(*path, text, &reason)) {
        return;
    }
    Log::writef("Unable to save %s: %s", qPrintable(*path), qPrintable(reason));
    alert("The file could not be saved", {"Ok"},
          QString("%1 could not be written: %2. Nothing was saved.").arg(*path, reason));
}

void AppDelegate::openUrlInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void AppDelegate::quitApplication() {
    QCoreApplication::quit();
}

} // namespace tdl
