// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightsController.h"

#include "app/busy/BusyWindowGuard.h"
#include "app/dialogs/DisconnectionDetail.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsProgressSheet.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/Preferences.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flights/SavedFlightFiles.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFileSaver.h"
#include "export/FlightFolder.h"
#include "export/NewFlightsObserver.h"
#include "export/NewFlightsRun.h"
#include "protocol/TovrinDevice.h"
#include "records/HRecord.h"
#include "support/Log.h"
#include "support/LongOperation.h"
#include "support/qt/TextFileSaver.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tdl {

namespace {

// The menu of the bar with this title, added when there is none yet.
QMenu* menuTitled(QMenuBar* bar, const QString& title) {
    // Titles are compared with their mnemonic ampersand and in translation, so callers must pass
    // the very text the menu was created with; otherwise a second menu is added.
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text() == title) {
            return action->menu();
        }
    }
    return bar->addMenu(title);
}

// Save New Flights as the window shows it: the flight and the share done on
// the progress sheet, the marks in the table, the failures for the summary,
// the files written into the flights folder. The sheet's Cancel stops the
// run between flights; the window paints meanwhile.
class NewFlightsOnSheet final : public NewFlightsObserver,
                                public FlightFileSaver,
                                public LongOperation {
public:
    // `savedIgc` is told the path of every IGC file written (none for KML).
    NewFlightsOnSheet(FlightsProgressSheet& sheet, QMainWindow* window, FlightsTableModel& model,
                      const QDir& folder, std::function<void(const HRecord&)> learnLoggerId,
                      std::function<void(const QString& path)> savedIgc)
        : sheet_(sheet), events_(window, BusyWindowGuard::OnClose::Refuse), model_(model),
          folder_(folder), learnLoggerId_(std::move(learnLoggerId)),
          savedIgc_(std::move(savedIgc)) {
        // Closing the window is refused while the run goes on: the sheet's
        // Cancel ends it.
        events_.setSheet(&sheet);
        // Runs once before the first flight, while `events_` already knows the sheet.
        events_.pumpNow();
    }

    [[nodiscard]] const QStringList& failures() const { return failures_; }

    // The files of the folder.
    Entry entry(const std::string& fileName) const override {
        return FlightFolder::entryAt(pathOf(fileName).toStdString());
    }
    // A name the program proposes: never written through a link.
    bool save(const std::string& fileName, const std::string& text, bool replacing,
              std::string& reason) override {
        // `reason` is written on failure only; after a success it keeps what the caller had in it.
        QString why;
        using Target = TextFileSaver::Target;
        if (!TextFileSaver::save(pathOf(fileName), text, &why,
                                 replacing ? Target::ReplacedName : Target::NewName)) {
            reason = why.toStdString();
            return false;
        }
        return true;
    }

    // The run's operation.
    [[nodiscard]] bool cancelled() const override { return sheet_.cancelRequested(); }
    void wait(std::chrono::milliseconds duration) override { events_.wait(duration); }

    // The run's steps.
    void flightBegins(const FlightRecord& flight, std::size_t, std::size_t) override {
        // Kept because the later steps are told a file name or a tally but not the flight. The
        // marks, messages and log lines below all take the number from here, so this step must
        // come before them.
        flight_ = flight;
    }
    void alreadySaved(const std::string& fileName) override { mark(fileName); }
    void downloading(const NewFlightsTally& tally) override {
        sheet_.showFlight(tally.fetched, tally.count, flight_.flightNumber);
        // The argument is the finished part of the current flight: 0 here, the reported share
        // while the track comes in, 1 in downloadEnded().
        sheet_.setPercent(tally.percentDone(0));
        events_.pump();
    }
    void trackProgressed(const TrackDownloadProgress& progress,
                         const NewFlightsTally& tally) override {
        sheet_.setPercent(tally.percentDone(progress.share()));
        events_.pump();
    }
    // The bar moves to the end of this flight whatever the flag says; a failure gets its line
    // through downloadFailed().
    void downloadEnded(bool, const NewFlightsTally& tally) override {
        sheet_.setPercent(tally.percentDone(1));
    }
    void downloadFailed() override {
        // Each failure adds one line to `failures_`, and the summary counts those lines, so a step
        // that reports a failure must add exactly one.
        Log::writef("Flight %d: the track download failed", flight_.flightNumber);
        failures_ << FlightsController::tr("Flight %1: the track could not be downloaded.")
                         .arg(flight_.flightNumber);
    }
    // Passed on during the run, so that the logger's ID is stored even if the run is stopped after
    // this flight.
    void downloaded(const DownloadedFlight& track) override { learnLoggerId_(track.hRecord); }
    void nameTaken(const std::string& fileName) override {
        // No mark is set here: the file of that name holds another flight's track.
        failures_ << FlightsController::tr(
                         "Flight %1: %2 was written for another flight of this run.")
                         .arg(flight_.flightNumber)
                         .arg(QDir::toNativeSeparators(pathOf(fileName)));
        events_.pump();
    }
    void kept(const std::string& fileName) override {
        mark(fileName);
        events_.pump();
    }
    void saveFailed(const std::string& fileName, const std::string& reason) override {
        const QString path = pathOf(fileName);
        const QString why = QString::fromStdString(reason);
        Log::writef("Unable to save %s: %s", qPrintable(path), qPrintable(why));
        // Path and reason go into one arg() call, which replaces both at once. In separate calls a
        // "%3" inside the path would be taken for the reason's place.
        failures_ << FlightsController::tr("Flight %1: %2 could not be written: %3.")
                         .arg(flight_.flightNumber)
                         .arg(QDir::toNativeSeparators(path), why);
        events_.pump();
    }
    void saved(const DownloadedFlight&, const std::string& fileName) override {
        Log::writef("Flight %d saved as %s", flight_.flightNumber, qPrintable(pathOf(fileName)));
        mark(fileName);
        // Empty for a KML run, and calling an empty std::function would throw.
        if (savedIgc_) {
            savedIgc_(pathOf(fileName));
        }
        events_.pump();
    }

private:
    QString pathOf(const std::string& fileName) const {
        return folder_.filePath(QString::fromStdString(fileName));
    }
    void mark(const std::string& fileName) {
        // The model is addressed by flight number, not by row, so the run need not know the
        // table's order.
        model_.markSaved(flight_.flightNumber, QString::fromStdString(fileName));
    }

    FlightsProgressSheet& sheet_;
    // Holds the window for as long as this object lives. saveNewFlights() therefore keeps the
    // object in an inner block that ends before the summary is asked.
    BusyWindowGuard events_;
    FlightsTableModel& model_;
    QDir folder_;
    std::function<void(const HRecord&)> learnLoggerId_;
    std::function<void(const QString& path)> savedIgc_;
    FlightRecord flight_;
    // Lines ready for display, in the order the failures occurred; saveNewFlights() copies them
    // out before this object goes.
    QStringList failures_;
};

QString summaryTitle(const NewFlightsTally& tally, const QStringList& failures) {
    // Being stopped takes precedence over failures in the title; the failures still appear in the
    // text.
    if (tally.stopped) {
        return FlightsController::tr("Saving new flights was stopped");
    }
    return failures.isEmpty() ? FlightsController::tr("New flights saved")
                              : FlightsController::tr("Some new flights could not be saved");
}

// Builds the counts, then one line per failure, the stop line if there was one, and the folder
// last. "Failed" is the number of failure lines rather than a count from the tally, so the number
// and the list below it agree.
QString summaryText(const NewFlightsTally& tally, const QStringList& failures,
                    const QString& folder) {
    QString text = FlightsController::tr("Saved: %1. Already present: %2. Failed: %3.")
                       .arg(tally.saved)
                       .arg(tally.present)
                       .arg(failures.size());
    for (const QString& failure : failures) {
        text += "\n" + failure;
    }
    if (tally.stopped) {
        // With 10 new flights and 4 fetched, 6 are left: "Stopped after flight 4 of 10", then 6 as
        // not downloaded. tr() itself fills %n from `left` and picks the plural form; arg() fills
        // the numbered places afterwards.
        const int left = tally.count - tally.fetched;
        text += "\n" + FlightsController::tr("Stopped after flight %1 of %2; %n new flights were "
                                             "not downloaded.",
                                             nullptr, left)
                           .arg(tally.fetched)
                           .arg(tally.count);
    }
    return text + "\n" + FlightsController::tr("Folder: %1").arg(QDir::toNativeSeparators(folder));
}

} // namespace

// The pane is installed at once, so `needs` must already hold a valid window and flights combo.
// The prompt is kept by reference and must outlive the controller.
FlightsController::FlightsController(Needs needs, Prompt& prompt, QObject* parent)
    : QObject(parent), needs_(std::move(needs)), prompt_(prompt) {
    installFlightsPane();
}

FlightsController::~FlightsController() = default;

// Save New Flights' own choice, not the Track format buttons of Save Track.
TrackFormat FlightsController::format() const {
    return Preferences::newFlightsFormat();
}

// Runs once, from the constructor. The order matters at the end: watchFlightsFolder() writes to
// the action, the button and the folder label, so all of them must exist by then.
void FlightsController::installFlightsPane() {
    QMainWindow* window = needs_.window;
    QMenuBar* bar = window->menuBar();
    // The title is looked up in the "tdl::MainMenus" translation context, so that it can match a
    // menu already on the bar under the same translated text.
    QMenu* file = menuTitled(bar, QCoreApplication::translate("tdl::MainMenus", "&File"));
    // A first text only: watchFlightsFolder() replaces it below with one that names the format.
    saveNewFlightsAction_ = file->addAction(tr("Save &New Flights…"));
    saveNewFlightsAction_->setObjectName("saveNewFlightsAction");
    // Disabled until showLogbook() brings at least one flight; the pane's button follows the same
    // rule.
    saveNewFlightsAction_->setEnabled(false);
    connect(saveNewFlightsAction_, &QAction::triggered, this, &FlightsController::saveNewFlights);

    QMenu* edit = menuTitled(bar, QCoreApplication::translate("tdl::MainMenus", "&Edit"));
    preferencesAction_ = edit->addAction(tr("&Preferences…"));
    preferencesAction_->setObjectName("preferencesAction");
    preferencesAction_->setShortcut(QKeySequence("Ctrl+,"));
    // On macOS this role moves the command into the application menu.
    preferencesAction_->setMenuRole(QAction::PreferencesRole);
    connect(preferencesAction_, &QAction::triggered, this, &FlightsController::editPreferences);

    flightsPane_ = new FlightsPane(window);
    window->addDockWidget(Qt::BottomDockWidgetArea, flightsPane_);
    QAction* toggle = flightsPane_->toggleViewAction();
    toggle->setText(tr("Flights &Table"));
    toggle->setObjectName("flightsPaneAction");
    menuTitled(bar, QCoreApplication::translate("tdl::MainMenus", "&View"))->addAction(toggle);
    // triggered() comes from the user's choice, not from the program showing or hiding the pane,
    // so hiding it at start-up below does not overwrite the stored preference.
    connect(toggle, &QAction::triggered, this,
            [](bool shown) { Preferences::setFlightsPaneShown(shown); });
    // Closing the pane itself does not trigger the menu action, so this second connection stores
    // that choice.
    connect(flightsPane_, &FlightsPane::closedByPilot, this,
            [] { Preferences::setFlightsPaneShown(false); });
    // The window keeps its size: the table takes room from the others.
    if (!Preferences::flightsPaneShown()) {
        flightsPane_->hide();
    }

    QPushButton* button = flightsPane_->saveNewFlightsButton();
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, &FlightsController::saveNewFlights);
    // The table and the pop-up show one choice.
    connect(flightsPane_, &FlightsPane::rowChosen, this, [this](int row) {
        // Row and combo index are taken as the same position, so both lists must be in the same
        // order. They are filled separately, hence the check against the other one's length in
        // both directions.
        if (row < needs_.flightsCombo->count()) {
            // The two connections cannot chase each other endlessly: setting the index the combo
            // already has emits no signal.
            needs_.flightsCombo->setCurrentIndex(row);
        }
    });
    connect(needs_.flightsCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the combo is emptied or has no selection; the table's row and the
        // preview then stay as they are.
        if (index >= 0 && index < flightsPane_->model()->rowCount()) {
            flightsPane_->selectRow(index);
            previewSavedFlight(index);
        }
    });
    // Has to stay last, after the widgets it writes to have been created.
    watchFlightsFolder();
}

void FlightsController::editPreferences() {
    // Created on first use and then kept for later openings.
    if (!preferencesWC_) {
        preferencesWC_ = new PreferencesWindowController(needs_.window);
    }
    preferencesWC_->beginSheetModalForWindow(needs_.window, [this](int returnCode) {
        // With another return code nothing has to follow: folder, marks and texts stay as they
        // are.
        if (returnCode != PreferencesWindowController::kOkReturnCode) {
            return;
        }
        Log::writef("Flights folder: %s", qPrintable(Preferences::flightsFolder()));
        watchFlightsFolder();
        refreshSavedMarks();
        // This callback is optional, and it comes last, when the watcher and the marks already
        // follow the new preferences.
        if (needs_.preferencesStored) {
            needs_.preferencesStored();
        }
    });
}

// Brings the watcher, the folder label and the command texts in line with the preferences. It can
// be called repeatedly: the watcher changes only when the folder differs, while the texts are
// written each time.
void FlightsController::watchFlightsFolder() {
    if (folderWatcher_ == nullptr) {
        folderWatcher_ = new QFileSystemWatcher(this);
        // Files saved by other tools (tdl-cli download-all) or removed by
        // hand; Save New Flights marks its own as they land.
        connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
            // During a run the files being written change the folder again and again. Those
            // signals are dropped here, and saveNewFlights() refreshes once at the end.
            if (!progressSheet_) {
                refreshSavedMarks();
            }
        });
    }
    const QString folder = Preferences::flightsFolder();
    const QStringList watched = folderWatcher_->directories();
    // The watcher drops a directory that has been deleted, and a missing one is not added. The
    // list is then empty and differs from the wanted folder, so each later call tries again and
    // picks the folder up once it exists.
    if (watched != QStringList{folder}) {
        // removePaths() prints a warning when given an empty list.
        if (!watched.isEmpty()) {
            folderWatcher_->removePaths(watched);
        }
        // Adding a path that does not exist would fail. When a run creates the folder, the refresh
        // after it starts the watching.
        if (QFileInfo(folder).isDir()) {
            folderWatcher_->addPath(folder);
        }
    }
    // Written from scratch, which also removes the note refreshSavedMarks() may have appended; the
    // tooltip is cleared below for the same reason.
    flightsPane_->folderLabel()->setText(tr("Folder: %1").arg(QDir::toNativeSeparators(folder)));
    // The command says the format it saves in, Preferences' choice.
    const QString command = format() == TrackFormat::Kml ? tr("Save New Flights as KML…")
                                                         : tr("Save New Flights as IGC…");
    flightsPane_->saveNewFlightsButton()->setText(command);
    saveNewFlightsAction_->setText(format() == TrackFormat::Kml ? tr("Save &New Flights as KML…")
                                                                : tr("Save &New Flights as IGC…"));
    flightsPane_->folderLabel()->setToolTip(QString());
}

// Takes over the logbook of an instrument: the table first, then the marks, then the commands,
// which are enabled only if there is a flight.
void FlightsController::showLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield,
                                    std::uint32_t serialNumber) {
    // Set before refreshSavedMarks(), which does nothing without a serial number.
    serialNumber_ = serialNumber;
    // Read before the move below, after which the content of `flights` can no longer be relied on.
    const bool any = !flights.empty();
    flightsPane_->model()->setLogbook(std::move(flights), unitsBitfield);
    refreshSavedMarks();
    saveNewFlightsAction_->setEnabled(any);
    flightsPane_->saveNewFlightsButton()->setEnabled(any);
}

void FlightsController::clearLogbook() {
    // Without the serial number learnLoggerId(), refreshSavedMarks() and saveNewFlights() all
    // return early, so nothing is stored or marked under an instrument that is gone.
    serialNumber_.reset();
    flightsPane_->model()->clear();
    saveNewFlightsAction_->setEnabled(false);
    flightsPane_->saveNewFlightsButton()->setEnabled(false);
}

// Stores the logger ID text of a downloaded track under the current serial number.
// refreshSavedMarks() and the next run read it back from there, before a track has been downloaded
// again.
void FlightsController::learnLoggerId(const HRecord& hRecord) {
    // A record of another type is ignored, so it cannot replace an ID stored earlier.
    if (!serialNumber_ || hRecord.recordType() != HRecord::kRecordType) {
        return;
    }
    const ByteView field = hRecord.field(HRecord::kLoggerIdText);
    // The size is passed along because the field need not end in a zero byte. The QByteArray makes
    // its own copy, so the stored value does not depend on `hRecord`.
    Preferences::setLoggerIdField(*serialNumber_,
                                  QByteArray(reinterpret_cast<const char*>(field.data()),
                                             static_cast<qsizetype>(field.size())));
}

// Draws the saved file of the row's flight, or reports why there is none to draw. `needs_.preview`
// is called without a test and must be set; `needs_.previewNone` may be empty.
void FlightsController::previewSavedFlight(int row) {
    const FlightsTableModel* model = flightsPane_->model();
    if (row < 0 || row >= model->rowCount()) {
        return;
    }
    // Saved files are looked up by flight number, so the row is translated first.
    const std::int32_t number = model->flights()[static_cast<std::size_t>(row)].flightNumber;
    const std::optional<QString> file = model->savedFile(number);
    // Only IGC files carry what the preview draws.
    if (file && file->endsWith(".igc", Qt::CaseInsensitive)) {
        needs_.preview(QDir(Preferences::flightsFolder()).filePath(*file));
        return;
    }
    if (!needs_.previewNone) {
        return;
    }
    // Never the flight shown before in place of this one.
    const QString title = needs_.flightsCombo->itemText(row);
    // A file that gets this far is not IGC, for example a KML file from an earlier run; it is
    // named so that the pilot sees the flight is saved.
    if (file) {
        needs_.previewNone(title, tr("saved as %1: the view reads IGC files").arg(*file));
    } else {
        needs_.previewNone(title, tr(kNotDownloaded));
    }
}

void FlightsController::refreshSavedMarks() {
    FlightsTableModel* model = flightsPane_->model();
    // Comes first because it resets the label's text and tooltip. The note below is appended to
    // that text and would otherwise pile up with each refresh.
    watchFlightsFolder();
    // With no flights or no known instrument there is nothing to look for, but the folder label
    // and the watcher have been updated already.
    if (model->flights().empty() || !serialNumber_) {
        return;
    }
    const std::optional<HRecord> loggerId =
        SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_));
    // Only the note depends on this: the search below runs with or without the record, and its
    // result goes to the model in both cases.
    if (!loggerId) {
        QLabel* label = flightsPane_->folderLabel();
        label->setText(label->text() + tr(" (no marks before a first download)"));
        label->setToolTip(tr("The names of this instrument's files are known once one of its "
                             "tracks has been downloaded (Save Track or Save New Flights)."));
    }
    std::map<std::int32_t, QString> files =
        SavedFlightFiles::find(model->flights(), format(), Preferences::flightsFolder(), loggerId);
    model->setSavedFiles(std::move(files));
}

// Checks the conditions and the folder, runs the download under the progress sheet, then takes the
// sheet down and asks the summary. The failures before the run each end with their own prompt and
// leave nothing downloaded. The call returns only after the summary has been answered or a check
// has failed.
void FlightsController::saveNewFlights() {
    FlightsTableModel* model = flightsPane_->model();
    const TovrinDevice* device = needs_.device();
    // `progressSheet_` keeps a second run from starting inside the first, since events are handled
    // while the run goes on. The menu action and the button both lead here, and neither is
    // disabled meanwhile.
    if (device == nullptr || !device->deviceIsConnected() || progressSheet_ || !serialNumber_ ||
        model->flights().empty()) {
        return;
    }
    // Format and folder are read once, so the whole run, its summary and the IGC callback use the
    // same values.
    const TrackFormat format = this->format();
    const QString folderPath = Preferences::flightsFolder();
    // mkpath() also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(folderPath)) {
        Log::writef("Unable to create the flights folder %s", qPrintable(folderPath));
        prompt_.ask(tr("The flights folder could not be created"), {tr("Ok")},
                    tr("%1 could not be created. Nothing was saved. Choose another folder in "
                       "Preferences.")
                        .arg(QDir::toNativeSeparators(folderPath)));
        return;
    }
    // Asked before the first download, so that a folder that takes no files is reported at once
    // and not after each track.
    if (const std::optional<std::string> problem =
            FlightFolder::writeProblem(folderPath.toStdString())) {
        Log::writef("Unable to save into the flights folder %s: %s", qPrintable(folderPath),
                    problem->c_str());
        prompt_.ask(
            tr("The flights folder cannot take files"), {tr("Ok")},
            tr("Files cannot be saved in %1: %2. Nothing was downloaded. Choose "
               "another folder in Preferences.")
                .arg(QDir::toNativeSeparators(folderPath), QString::fromStdString(*problem)));
        return;
    }
    FlightFolder rule = FlightFolder::onDisk(model->flights(), format, folderPath.toStdString());
    // An ID stored from an earlier download is given to the rule up front. On the first run for an
    // instrument there is none, and the rule starts without it.
    if (const std::optional<HRecord> known =
            SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_))) {
        rule.learnSerialPart(*known);
    }

    auto* sheet = new FlightsProgressSheet(needs_.window);
    // Set before the run begins: from here on the folder watcher's refreshes and a second start
    // are held back.
    progressSheet_ = sheet;
    sheet->begin();
    Log::writef("Saving new flights into %s", qPrintable(folderPath));
    // Declared outside the block because both are needed after `shown` is gone.
    NewFlightsTally tally;
    QStringList failures;
    {
        // The sheet's hold on the window ends with the run, before the summary.
        NewFlightsOnSheet shown(
            *sheet, needs_.window, *flightsPane_->model(), QDir(folderPath),
            [this](const HRecord& hRecord) { learnLoggerId(hRecord); },
            format == TrackFormat::Igc ? needs_.savedIgc : nullptr);
        // The environment is given as a function, so the clock is read when the run asks for it
        // and not once at the start. `shown` serves the run as observer, as file saver and as the
        // operation that can be cancelled, and must outlive it.
        NewFlightsRun run(*needs_.device(), rule, shown,
                          {format, false, [this]() -> IgcFileWriter::Environment {
                               return {TDL_VERSION_TEXT, needs_.clock()};
                           }});
        tally = run.run(shown, shown);
        // Copied, since the list belongs to `shown` and ends with this block.
        failures = shown.failures();
    }
    sheet->hide();
    // Deletion is left to the event loop, so events still queued for the sheet do not meet a
    // destroyed object.
    sheet->deleteLater();
    // deleteLater() has not destroyed the sheet yet, so the pointer would still be set. Clearing
    // it now lets the watcher refresh again and allows another run.
    progressSheet_.clear();
    // Makes up for the folder changes ignored during the run, and uses a logger ID learned in it.
    refreshSavedMarks();

    Log::writef("Save New Flights: %d saved, %d already present, %d failed%s", tally.saved,
                tally.present, static_cast<int>(failures.size()),
                tally.stopped ? ", stopped by the pilot" : "");
    // The sheet is down and the window released by now, so the prompt is not covered by either.
    // The disconnection detail is added only when something failed; a stopped run without failures
    // gets none.
    prompt_.ask(summaryTitle(tally, failures), {tr("Ok")}, summaryText(tally, failures, folderPath),
                failures.isEmpty() ? QString()
                                   : disconnectionDetail(needs_.device(), Exchange::downloads));
}

} // namespace tdl
