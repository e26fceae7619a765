// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/WindowLayout.h"
#include "app/busy/TrackDownloadController.h"
#include "app/flights/FlightListDelegate.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/Preferences.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/flightview/TileSource.h"
#include "app/preview/FlightPreviewController.h"
#include "app/preview/FlightPreviewPane.h"
#include "app/widgets/BackgroundView.h"
#include "app/widgets/ScreenBoundScrollArea.h"
#include "app/widgets/StatusLine.h"
#include "export/DownloadedFlight.h"
#include "records/FlightRecord.h"
#include "scoring/ScoringRules.h"
#include "support/Log.h"
#include "support/VisibleText.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkAccessManager>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <ctime>

// The window's images live in the static library; their registration
// must be pulled in by name.
static void initialiseResources() {
    // The macro declares a function at global scope and cannot be expanded inside a namespace, so
    // this helper stands outside tdl.
    Q_INIT_RESOURCE(resources);
}

namespace tdl {
namespace {

// The event loop runs this long at launch, so that the window can paint before the update check
// holds up the caller.
constexpr std::chrono::milliseconds kFirstDrawPause{100};
// The share of the screen the flight takes before it scrolls.
constexpr QSizeF kFlightShare(0.75, 0.85);
// How long after the first show the window's frame is waited for.
constexpr std::chrono::milliseconds kFrameWait{2000};
// The flight pop-up scrolls beyond this many rows.
constexpr int kVisibleFlights = 20;
// Only marked for translation here; tr() looks it up at each use. The context must stay the
// class's full name, or the lookup in AppDelegate finds no translation.
constexpr const char* kCheckingText =
    QT_TRANSLATE_NOOP("tdl::AppDelegate", "Checking for updates…");

// A text of the manifest as the alerts show it: characters that would steer
// the display are written out.
QString shownAsText(const QString& text) {
    return QString::fromStdString(VisibleText::escaped(text.toStdString()));
}

// Blocks the caller while events go on being handled in a nested loop. Slots, timers and user
// input can therefore run before this returns, so a caller must not count on state staying
// unchanged across it.
void runEventLoopFor(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// The controls sit on a translucent panel in the window's own colours, so
// they read well on the sky in light and dark themes alike.
void stylePanel(QWidget* panel) {
    // The sheet holds fixed numbers, not palette roles, so it goes stale when the theme changes;
    // eventFilter calls this again then. The alpha of 215 out of 255 lets about a sixth of the
    // background through.
    QColor colour = QApplication::palette().color(QPalette::Window);
    colour.setAlpha(215);
    const QString sheet = QString("#panel { background-color: rgba(%1, %2, %3, %4); "
                                  "border-radius: 10px; }")
                              .arg(colour.red())
                              .arg(colour.green())
                              .arg(colour.blue())
                              .arg(colour.alpha());
    // Setting a style sheet makes Qt restyle the panel and its children, so an unchanged one is
    // left alone.
    if (panel->styleSheet() != sheet) {
        panel->setStyleSheet(sheet);
    }
}

} // namespace

// The order of construction matters. Callbacks handed to the controllers capture this and look
// members up when they run, so they may name export_, flightPreview_ or logbook_ before those
// exist, but none of them may run until its member is set.
AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent), window_(std::make_unique<QMainWindow>()),
      ui_(std::make_unique<Ui::MainWindow>()),
      prompt_(std::make_unique<MessageBoxPrompt>(window_.get())),
      saveDialog_(std::make_unique<FileSaveDialog>(window_.get())),
      openDialog_(std::make_unique<FileOpenDialog>(window_.get())),
      clock_([] { return static_cast<std::int64_t>(std::time(nullptr)); }) {
    // The one network manager, for the manifest checks and the downloads:
    // a child of this object, so that no transfer outlives the application.
    auto* network = new QNetworkAccessManager(this);
    updateWC_ = new UpdateWindowController(*network, window_.get(), this);
    // Registered before the form is built, so that images the form refers to can be found.
    initialiseResources();
    ui_->setupUi(window_.get());
    window_->setWindowTitle(QString("TDL %1").arg(TDL_VERSION_TEXT));
    stylePanel(ui_->panel);
    // Routes the window's events through eventFilter, which handles theme changes, the first show
    // and closing.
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
    // The toggled signal reports later changes only, so the state the form starts with is applied
    // by hand.
    focusOnCheckedFormat();
    connect(ui_->editPilotDataButton, &QPushButton::clicked, this, &AppDelegate::editPilotData);

    const ActivitySink activity = [this](const QString& text) { setActivity(text); };
    // The connection is built before export_, so the question whether a download is running is
    // asked through a lambda that reads export_ only when called.
    connection_ = std::make_unique<ConnectionController>(
        *this, prompt_, activity, [this] { return export_->trackDownload()->isRunning(); },
        nullptr);
    // The default chooser; setPortChooser can put another in its place later.
    connection_->setPortChooser(std::make_unique<PortDialog>(window_.get()));
    menus_ =
        new MainMenus(window_.get(), ui_->downloadTracklogButton, ui_->downloadLogbookButton, this);
    flights_ = new FlightsController(
        {window_.get(), ui_->logEntriesCombo, [this] { return connection_->device(); },
         [this] { return clock_(); },
         [this](const QString& path) { flightPreview_->openIgcFile(path); },
         [this](const QString& title, const QString& why) {
             flightPreview_->pane()->showMessage(title, why);
         },
         [this] {
             // Changed preferences are applied at once: the flight view gets its map source and
             // scoring rules again, then the logbook is told.
             applyMapPreference();
             applyScoringPreference();
             logbook_->preferencesChanged();
         },
         [this](const QString& path) { logbook_->addSavedFile(path); }},
        prompt_, this);
    firmware_ = new FirmwareController(
        window_.get(), *updateWC_, *network, *connection_, prompt_, activity,
        [this](const QString& title, const QString& extension) {
            return openDialog_->run(title, extension);
        },
        this);
    // Comes after connection_ and firmware_ are made, as both put their commands into this menu.
    installDeviceMenu();
    menus_->installHelpMenu();
    connect(menus_->checkForUpdatesAction(), &QAction::triggered, this,
            &AppDelegate::checkForUpdates);
    connect(menus_->aboutAction(), &QAction::triggered, this, &AppDelegate::showAbout);
    export_ = new ExportController(
        {window_.get(), ui_->logEntriesCombo, ui_->igcRadioButton,
         [this] { return connection_->device(); }, [this] { return clock_(); },
         [this](const QString& title, const QString& name, const QString& extension) {
             return saveDialog_->run(title, name, extension);
         },
         activity,
         [this](const DownloadedFlight& flight) { flights_->learnLoggerId(flight.hRecord); },
         [this](const DownloadedFlight& flight) {
             // The saved marks in the flights list are refreshed before the downloaded flight is
             // previewed.
             flights_->refreshSavedMarks();
             flightPreview_->previewDownloadedFlight(flight);
         },
         [this] { quitApplication(); },
         [this](const QString& path) { logbook_->addSavedFile(path); }},
        prompt_, this);
    connect(ui_->downloadTracklogButton, &QPushButton::clicked, export_,
            &ExportController::downloadTracklog);
    connect(ui_->downloadLogbookButton, &QPushButton::clicked, export_,
            &ExportController::downloadLogbook);
    export_->trackDownload()->allowDuringDownload(menus_->quitAction());
    // The instrument panel leaves the main area to the flight.
    QWidget* panel = window_->takeCentralWidget();
    // takeCentralWidget gave the panel up without deleting it, so it needs a new place here. The
    // flights pane is looked up by object name and must carry exactly this one.
    WindowLayout::arrange(window_.get(), panel, window_->findChild<QDockWidget*>("flightsPane"));
    // Made only after the instrument panel has left the main area, and before the central widget
    // is taken again below to be wrapped for scrolling. From here on flightView() can be used.
    flightPreview_ = new FlightPreviewController(
        window_.get(),
        [this](const QString& title, const QString& text) { alert(title, {tr("Ok")}, text); },
        [this] { return openDialog_->run(tr("Open IGC File"), "igc"); }, this);
    // The flight scrolls in the main area when the screen cannot hold it.
    auto* flightArea =
        new ScreenBoundScrollArea(window_->takeCentralWidget(), kFlightShare, window_.get());
    flightArea->setObjectName("flightArea");
    window_->setCentralWidget(flightArea);
    logbook_ = new LogbookController(
        {window_.get(),
         [this] {
             return QFileDialog::getOpenFileNames(window_.get(), tr("Add to Logbook"), QString(),
                                                  tr("IGC files (*.igc *.IGC);;All files (*)"));
         },
         [this](const QString& path) { flightPreview_->openIgcFile(path); }, activity,
         [this](const QString& name) {
             return saveDialog_->run(tr("Export the logbook for spreadsheets"), name, "csv");
         }},
        prompt_, this);
    // Rules changed from the logbook reach the flight view through the stored preference, which
    // applyScoringPreference reads again.
    connect(logbook_, &LogbookController::scoringRulesChanged, this,
            &AppDelegate::applyScoringPreference);
    menus_->keepQuitLast();
    // Needs the flight view and the panes' toggle actions, so it follows the controllers.
    installViewCommands();
    applyMapPreference();
    applyScoringPreference();
    // Comes last, when the docks, the central widget and the splitter are all in place.
    WindowLayout::restore(window_.get(), flightView()->splitter());
}

// The Close event saves the layout too; this covers an end without one. The body runs before the
// members and child objects are destroyed, so the window and the splitter are still there to be
// read.
AppDelegate::~AppDelegate() {
    WindowLayout::save(window_.get(), flightView()->splitter());
}

bool AppDelegate::openIgcFile(const QString& path) {
    return flightPreview_->openIgcFile(path);
}

// Valid only once the constructor has set flightPreview_; the two apply methods and the layout
// calls depend on it.
FlightView* AppDelegate::flightView() const {
    return flightPreview_->pane()->flightView();
}

void AppDelegate::applyScoringPreference() {
    flightView()->setScoringRules(
        scoring::ScoringRules::named(Preferences::scoringRules().toStdString()));
}

// Starts from OpenStreetMap and replaces it only for a recognised setting. An unknown source, or
// "template" with a template that is not usable, therefore keeps OpenStreetMap, while "none"
// leaves an empty TileSource.
void AppDelegate::applyMapPreference() {
    const QString source = Preferences::mapSource();
    TileSource chosen = TileSource::openStreetMap();
    if (source == "opentopomap") {
        chosen = TileSource::openTopoMap();
    } else if (source == "template" && TileSource::usableTemplate(Preferences::mapTemplate())) {
        chosen = TileSource::server(Preferences::mapTemplate());
    } else if (source == "mbtiles") {
        chosen = TileSource::mbtiles(Preferences::mapFile());
    } else if (source == "none") {
        chosen = {};
    }
    QString reason;
    // The choice passes through fromEnvironment, and its result is what the view gets. A source
    // the view turns down is only logged, with the reason it gave; no alert interrupts the user.
    if (!flightView()->setTileSource(TileSource::fromEnvironment(chosen), {}, &reason)) {
        Log::writef("The map file %s cannot be read: %s", qPrintable(Preferences::mapFile()),
                    qPrintable(reason));
    }
}

void AppDelegate::setLaunchOptions(LaunchOptions options) {
    connection_->setLaunchOptions(std::move(options));
}

void AppDelegate::setPortChooser(std::unique_ptr<PortChooser> chooser) {
    connection_->setPortChooser(std::move(chooser));
}

void AppDelegate::installDeviceMenu() {
    QMenu* menu = window_->menuBar()->addMenu(tr("&Device"));
    connection_->installCommands(menu);
    menu->addSeparator();
    firmware_->installCommand(menu);
}

void AppDelegate::installViewCommands() {
    QAction* flightsToggle = window_->findChild<QAction*>("flightsPaneAction");
    QAction* logbookToggle = window_->findChild<QAction*>("logbookPaneAction");
    QMenu* view = nullptr;
    // The View menu is found as the first QMenu that holds the flights toggle; once one is found,
    // later owners are ignored.
    for (QObject* owner : flightsToggle->associatedObjects()) {
        view = view ? view : qobject_cast<QMenu*>(owner);
    }
    // Without that menu there is nowhere to put the commands, and the raise and focus handling
    // below is not connected either.
    if (!view) {
        return;
    }
    // Each part of the window by key: the flight's view, its map and
    // charts, the instrument panel; the panes shown again take the
    // keyboard with them.
    QAction* first = view->actions().value(0);
    FlightView* flight = flightView();
    MainMenus::addFocusCommand(view, first, tr("&Flight"), "focusFlightAction", flight);
    MainMenus::addFocusCommand(view, first, tr("&Map"), "focusMapAction", flight->map());
    MainMenus::addFocusCommand(view, first, tr("&Charts"), "focusChartsAction", flight->charts());
    MainMenus::addFocusCommand(view, first, tr("&Instrument"), "focusInstrumentAction", ui_->panel);
    // The variable still names the entry that headed the menu at the start, so the separator lands
    // directly above the older entries.
    view->insertSeparator(first);
    for (QAction* toggle : {flightsToggle, logbookToggle}) {
        // A dock's own toggle action has the dock as its parent. An action that was not found, or
        // that has another parent, is skipped.
        auto* dock = toggle ? qobject_cast<QDockWidget*>(toggle->parent()) : nullptr;
        if (!dock) {
            continue;
        }
        // The triggered signal comes from the user's choice and not from setChecked, so a pane
        // shown by the program does not take the keyboard. With the dock as context, the
        // connection ends when the dock does.
        connect(toggle, &QAction::triggered, dock, [dock](bool shown) {
            if (shown) {
                // A pane that shares its place with others as a tab would otherwise be shown
                // behind them. The focus waits for the next turn of the event loop, when the
                // showing has been dealt with.
                dock->raise();
                QTimer::singleShot(0, dock, [dock] { MainMenus::focusFirstIn(dock->widget()); });
            }
        });
    }
}

void AppDelegate::startFirmwareUpdate(const QUrl& firmwareUrl) {
    firmware_->download(firmwareUrl);
}

// Only watches: the result comes from the base class, so the window still gets every event handled
// here. The frame is fitted in two stages, once right after the first show and once more when a
// window manager has added its frame.
bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // A theme change recolours the panel behind the controls.
    if (watched == window_.get() && event->type() == QEvent::ApplicationPaletteChange) {
        stylePanel(ui_->panel);
    }
    // Hiding and showing the window again must not move it, so the fit is tied to the first show
    // alone.
    if (watched == window_.get() && event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        awaitingFrame_ = true;
        QTimer::singleShot(0, this, [this] { WindowLayout::fitFrameWithinScreen(window_.get()); });
        // A window manager may frame the window only after it is shown.
        QTimer::singleShot(kFrameWait, this, [this] { awaitingFrame_ = false; });
    }
    // Without a frame both sizes are equal, say 800 by 600. Once a title bar makes the frame 800
    // by 630 they differ, and the fit can take the real outer size into account.
    if (watched == window_.get() && awaitingFrame_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        window_->frameGeometry().size() != window_->size()) {
        // Cleared before the fit is scheduled, because the fit may itself move or resize the
        // window and would otherwise start another one.
        awaitingFrame_ = false;
        QTimer::singleShot(0, this, [this] { WindowLayout::fitFrameWithinScreen(window_.get()); });
    }
    // The layout is stored while the window is still open, as it stood when the user closed it.
    if (watched == window_.get() && event->type() == QEvent::Close) {
        WindowLayout::save(window_.get(), flightView()->splitter());
    }
    return QObject::eventFilter(watched, event);
}

void AppDelegate::focusOnCheckedFormat() {
    for (QRadioButton* radio : {ui_->kmlRadioButton, ui_->igcRadioButton}) {
        // StrongFocus takes both Tab and clicks, ClickFocus only clicks. Tab thus stops once in
        // the group, and the unchecked button can still be chosen with the mouse.
        radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The result is compared with 0 by the callers, 0 being the first button in the list. The button
// that agrees must therefore stay first: with {Download, Cancel}, any answer but 0 counts as a
// refusal.
int AppDelegate::alert(const QString& title, const QStringList& buttons,
                       const QString& informativeText, const QString& detailedText) {
    return prompt_.ask(title, buttons, informativeText, detailedText);
}

// Runs the launch in a fixed order: put the window in its disconnected state, let it draw, check
// for newer software, and only then look for the device.
void AppDelegate::applicationDidFinishLaunching() {
    deviceDisconnected();
    runEventLoopFor(kFirstDrawPause);

    const QString version = TDL_VERSION_TEXT;
    Log::writef("Software version: %s", TDL_VERSION_TEXT);
    QUrl softwareUrl;
    QString softwareVersion;
    setActivity(tr(kCheckingText));
    // The answer comes back through the two output arguments and is used right after the call. An
    // address left empty means there is nothing to offer.
    updateWC_->areUpdatesAvailableForCurrentSwVer(version, &softwareUrl, &softwareVersion);
    setActivity(QString());
    // An accepted update has already asked the application to quit, so no connection is started. A
    // refusal, or a browser that would not open, lets the launch go on.
    if (!softwareUrl.isEmpty() && offerSoftwareUpdate(softwareUrl, softwareVersion)) {
        return;
    }

    connection_->start();
}

// Returns true only when the browser took the address and the application has been told to quit;
// in all other cases the caller should carry on.
bool AppDelegate::offerSoftwareUpdate(const QUrl& url, const QString& newVersion) {
    const QString version = TDL_VERSION_TEXT;
    Log::writef("Newer software ver is %s", qPrintable(newVersion));
    const int answer =
        alert(tr("A software update is available"), {tr("Download"), tr("Cancel")},
              tr("It is strongly recommended to use the latest software. Please click "
                 "\"Download\" to start downloading the new software (current version is "
                 "%1, new version is %2)")
                  .arg(version, shownAsText(newVersion)));
    if (answer != 0) {
        return false;
    }
    if (!openUrlInBrowser(url)) {
        // Quitting now would leave the user with nothing: say where to go.
        Log::writef("No browser could be opened for %s", qPrintable(url.toString()));
        alert(tr("No web browser could be opened"), {tr("Ok")},
              tr("Open %1 in a web browser to download TDL %2.")
                  .arg(url.toString(), shownAsText(newVersion)));
        return false;
    }
    // Quitting only asks the event loop to end, and control comes back here. The true result is
    // what stops the caller from going on to start the connection.
    quitApplication();
    return true;
}

// Returns true once the download has been started, which tells the device set-up that the update
// has taken over; false means the user declined.
bool AppDelegate::offerFirmwareUpdate(const QString& firmwareText, const QUrl& url,
                                      const QString& newVersion) {
    Log::writef("Newer firmware ver is %s", qPrintable(newVersion));
    const int answer =
        alert(tr("A firmware update is available"), {tr("Update"), tr("Cancel")},
              tr("It is strongly recommended to use the latest firmware. Please click "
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

// Given to the connection's setUp as a callback, so it runs in the middle of setting up the
// device. True means a firmware update was accepted and started.
bool AppDelegate::checkFirmwareAtSetUp(std::uint32_t firmware, const QString& firmwareText) {
    QUrl firmwareUrl;
    QString firmwareVersion;
    setActivity(tr(kCheckingText));
    updateWC_->areUpdatesAvailableForCurrentFwVer(firmwareText, &firmwareUrl, &firmwareVersion);
    // Cleared before the question is put, so that the checking text does not stay behind the
    // alert.
    setActivity(QString());
    if (!firmwareUrl.isEmpty() && offerFirmwareUpdate(firmwareText, firmwareUrl, firmwareVersion)) {
        return true;
    }
    // Reached only when no update was started, whether none was found or the user declined.
    firmware_->noteSetUp(firmware, firmwareText);
    return false;
}

void AppDelegate::deviceConnected() {
    using Outcome = ConnectionController::SetUp::Outcome;
    // showConnected appends to this list, so entries of an earlier connection must go first or
    // they would stand there twice.
    ui_->logEntriesCombo->clear();
    ui_->firmwareHintLabel->hide();
    flights_->clearLogbook();
    const ConnectionController::SetUp setUp =
        connection_->setUp([this](std::uint32_t firmware, const QString& firmwareText) {
            return checkFirmwareAtSetUp(firmware, firmwareText);
        });
    // Each outcome has its own case and there is no default, which lets the compiler warn when a
    // new outcome is added and not handled.
    switch (setUp.outcome) {
    case Outcome::NotInitialised:
        alert(tr("Error initializing device"), {tr("Ok")},
              tr("Device initialization function returned error"));
        return;
    case Outcome::NoInformation:
        alert(tr("Error"), {tr("Ok")}, tr("Error getting device info"));
        return;
    // The firmware update now has the device, so nothing is shown as connected and no error is
    // reported.
    case Outcome::HandedOver:
        return;
    case Outcome::FirmwareTooOld:
        // The message takes the place of the serial number. The download controls are not enabled
        // on this path.
        ui_->serialLabel->setText(
            tr("The firmware your device has installed (%1) is too old. Please update it.")
                .arg(setUp.firmware));
        ui_->firmwareHintLabel->show();
        return;
    case Outcome::Ready:
        showConnected(setUp);
        return;
    }
}

// The counterpart of deviceDisconnected: what is filled in or enabled here is cleared or disabled
// there, so a control added to one belongs in the other too.
void AppDelegate::showConnected(const ConnectionController::SetUp& setUp) {
    ui_->pilotNameLabel->setText(tr("Pilot: %1").arg(pilotNameText(setUp.pilotData)));
    ui_->editPilotDataButton->show();
    // The serial number is shown in upper-case hexadecimal: 48879 reads BEEF.
    ui_->serialLabel->setText(tr("Serial Number: %1\nDevice Firmware: %2")
                                  .arg(QString::number(setUp.serial, 16).toUpper())
                                  .arg(setUp.firmware));
    // A missing logbook does not end the connection: after the alert the flight list stays empty,
    // but the controls below are still enabled.
    if (!setUp.logbook) {
        alert(tr("Error downloading flights list"), {tr("Ok")},
              tr("Make sure device has the latest firmware version"));
    } else {
        // The table first: the pop-up's first entry selects its row.
        flights_->showLogbook(setUp.logbook->flights, setUp.logbook->unitsBitfield, setUp.serial);
        for (const FlightRecord& flight : setUp.logbook->flights) {
            // The duration tells a track download how far it has come.
            ui_->logEntriesCombo->addItem(QString::fromStdString(flight.recordStringTitle()),
                                          flight.duration);
        }
    }

    ui_->backgroundView->setImageName(kConnectedBackground);
    ui_->logTypeMatrix->setEnabled(true);
    ui_->downloadLogbookButton->setEnabled(true);
    ui_->downloadTracklogButton->setEnabled(true);
    // When the device gives no information the gauge keeps the value it had, which after
    // deviceDisconnected is 0.
    updateBatteryIndicator();
    ui_->batteryVoltageIndicator->setEnabled(true);
    ui_->logEntriesCombo->setEnabled(true);
}

// Also sets up the window at launch, before any device has been seen, so it must work without an
// earlier connection.
void AppDelegate::deviceDisconnected() {
    connection_->forget();
    ui_->firmwareHintLabel->hide();
    ui_->serialLabel->setText(tr("Device is not connected"));
    ui_->pilotNameLabel->setText(QString());
    ui_->editPilotDataButton->hide();
    ui_->backgroundView->setImageName(kDisconnectedBackground);
    ui_->logTypeMatrix->setEnabled(false);
    ui_->downloadLogbookButton->setEnabled(false);
    ui_->downloadTracklogButton->setEnabled(false);
    ui_->batteryVoltageIndicator->setValue(0);
    ui_->batteryVoltageIndicator->setToolTip(QString());
    ui_->batteryVoltageIndicator->setAccessibleName(tr("Battery"));
    ui_->batteryVoltageIndicator->setEnabled(false);
    ui_->logEntriesCombo->setEnabled(false);
    // The pop-up and the logbook table show the same flights, so both are emptied together.
    ui_->logEntriesCombo->clear();
    flights_->clearLogbook();
}

// Without a device, or when it does not answer with its information, the gauge, its tip and its
// spoken name all stay as they are.
void AppDelegate::updateBatteryIndicator() {
    TovrinDevice* device = connection_->device();
    const std::optional<DeviceInfo> info = device ? device->getDeviceInfo() : std::nullopt;
    if (!info) {
        return;
    }
    QProgressBar* indicator = ui_->batteryVoltageIndicator;
    const std::uint32_t tenths = deviceInfoValue(*info, kBatteryVoltageKey);
    indicator->setValue(batteryLevel(tenths, indicator->maximum()));
    indicator->setToolTip(batteryText(tenths));
    // The gauge draws no figure; a screen reader says the voltage.
    indicator->setAccessibleName(batteryName(tenths));
}

// Maps 3.2 V to empty and 4.2 V to full, in a straight line. With a maximum of 100, a reading of
// 37 is 3.7 V and gives 50.
int AppDelegate::batteryLevel(std::uint32_t tenthsOfVolt, int maximum) {
    const double volts = tenthsOfVolt / 10.0;
    const long level = std::lround(maximum * (volts - 3.2));
    // Readings outside that volt are held at the ends: with a maximum of 100, 30 would give -20
    // and becomes 0, and 43 would give 110 and becomes 100.
    return static_cast<int>(std::clamp<long>(level, 0, maximum));
}

QString AppDelegate::batteryText(std::uint32_t tenthsOfVolt) {
    // Whole volts and tenths are split by integer division, so 37 gives 3.7 with a point in every
    // locale.
    return tr("Battery: %1.%2 V").arg(tenthsOfVolt / 10).arg(tenthsOfVolt % 10);
}

QString AppDelegate::batteryName(std::uint32_t tenthsOfVolt) {
    // Follows the default locale, unlike the tip: 37 is 3.7 in English and 3,7 in German, so a
    // screen reader reads it in the user's own form.
    return tr("Battery %1 V").arg(QLocale().toString(tenthsOfVolt / 10.0, 'f', 1));
}

QString AppDelegate::pilotNameText(const PilotData& pilotData) {
    const ByteView field = pilotData.field(PilotData::kPilot);
    // The emptiness test must come first, as the second one reads a byte. A field that starts with
    // a zero byte holds no name.
    if (field.empty() || field[0] == 0) {
        return tr("Unknown");
    }
    // One character per byte, as the pilot data editor shows the field: the
    // instrument may hold a name in 8-bit characters.
    const std::string name = pilotData.fieldText(PilotData::kPilot);
    // The byte 0xE9 becomes the single character é; read as UTF-8, that byte alone would be
    // invalid.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

void AppDelegate::setActivity(const QString& text) {
    ui_->activityLabel->showMessage(text);
}

bool AppDelegate::openUrlInBrowser(const QUrl& url) {
    // A false result makes offerSoftwareUpdate show the address to the user instead of quitting.
    return QDesktopServices::openUrl(url);
}

void AppDelegate::quitApplication() {
    QCoreApplication::quit();
}

} // namespace tdl
