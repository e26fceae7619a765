// The flights folder, the flights pane and Save New Flights of the
// application controller.
#include "app/AppDelegate.h"
#include "app/FlightsPane.h"
#include "app/FlightsProgressSheet.h"
#include "app/FlightsTableModel.h"
#include "app/Preferences.h"
#include "app/PreferencesWindowController.h"
#include "app/SavedFlightFiles.h"
#include "app/SheetEventPump.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFolder.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackTimeScanner.h"
#include "records/HRecord.h"
#include "support/Log.h"
#include "support/qt/TextFileSaver.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace tdl {
namespace {

// The menu of the bar with this title, added when there is none yet.
QMenu* menuTitled(QMenuBar* bar, const QString& title) {
    // The comparison takes the whole title, mnemonic ampersand included, so "&View" finds only a
    // menu added as "&View"; a different spelling would put a second menu on the bar.
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text() == title) {
            return action->menu();
        }
    }
    return bar->addMenu(title);
}

// The share of a flight downloaded: the latest sample's time over the
// logbook's duration, short of 1 until the download has ended.
double downloadedShare(const TrackTimeScanner& scanner, double durationSeconds) {
    // Without two sample times, or with a duration of zero or less, there is nothing to divide, so
    // the share stays 0.
    const std::optional<std::int64_t> first = scanner.firstSampleTime();
    const std::optional<std::int64_t> latest = scanner.latestSampleTime();
    if (!first || !latest || durationSeconds <= 0) {
        return 0;
    }
    // With a first sample at 1000, the latest at 2800 and a duration of 3600 seconds, the share is
    // 1800 / 3600 = 0.5. A track that outruns the logbook's duration is held at 0.99, and a sample
    // time before the first one gives 0.
    return std::clamp(static_cast<double>(*latest - *first) / durationSeconds, 0.0, 0.99);
}

// The outcome of one Save New Flights run. A failure is kept as a line of text for the closing
// alert, and the length of that list is the failed count.
struct Tally {
    int saved = 0;
    int present = 0;
    QStringList failures;
};

} // namespace

// Builds the menu commands and the docked table, then ties the table to the window's pop-up and
// format button. The window and its controls must exist already, and the folder watch comes last
// because it writes to the pane's label.
void AppDelegate::installFlightsPane() {
    QMenuBar* bar = window_->menuBar();
    QMenu* file = menuTitled(bar, "&File");
    saveNewFlightsAction_ = file->addAction("Save New Flights…");
    // Stays disabled until showLogbook brings at least one flight; clearLogbook disables it again.
    saveNewFlightsAction_->setEnabled(false);
    connect(saveNewFlightsAction_, &QAction::triggered, this, &AppDelegate::saveNewFlights);

    QMenu* edit = menuTitled(bar, "&Edit");
    preferencesAction_ = edit->addAction("Preferences…");
    preferencesAction_->setShortcut(QKeySequence("Ctrl+,"));
    // On macOS this role makes Qt move the command to the application menu.
    preferencesAction_->setMenuRole(QAction::PreferencesRole);
    connect(preferencesAction_, &QAction::triggered, this, &AppDelegate::editPreferences);

    flightsPane_ = new FlightsPane(window_.get());
    window_->addDockWidget(Qt::BottomDockWidgetArea, flightsPane_);
    QAction* toggle = flightsPane_->toggleViewAction();
    toggle->setText("Flights Table");
    menuTitled(bar, "&View")->addAction(toggle);
    // The signal is triggered, not toggled: it fires when the user picks the command, so hiding
    // the pane from code, as done below at launch, does not overwrite the stored preference.
    connect(toggle, &QAction::triggered, this,
            [](bool shown) { Preferences::setFlightsPaneShown(shown); });
    connect(flightsPane_, &FlightsPane::closedByPilot, this,
            [] { Preferences::setFlightsPaneShown(false); });
    if (Preferences::flightsPaneShown()) {
        // The window grows to make room for the table, so the pane does not take its space from
        // the main area.
        window_->resize(window_->width() + 160, window_->height() + 240);
    } else {
        flightsPane_->hide();
    }

    QPushButton* button = flightsPane_->saveNewFlightsButton();
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, &AppDelegate::saveNewFlights);
    // The table and the pop-up show one choice.
    connect(flightsPane_, &FlightsPane::rowChosen, this, [this](int row) {
        // The table and the pop-up are filled separately, so a row the pop-up does not have yet is
        // ignored. Setting the index it already has emits no signal, which ends the echo between
        // the two handlers.
        if (row < ui_->logEntriesCombo->count()) {
            ui_->logEntriesCombo->setCurrentIndex(row);
        }
    });
    connect(ui_->logEntriesCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when the pop-up is emptied or has no choice.
        if (index >= 0 && index < flightsPane_->model()->rowCount()) {
            flightsPane_->selectRow(index);
        }
    });
    // The file names, and so the marks, depend on the format.
    connect(ui_->igcRadioButton, &QRadioButton::toggled, this, [this] { refreshSavedMarks(); });
    watchFlightsFolder();
}

QAction* AppDelegate::flightsPaneAction() const {
    return flightsPane_->toggleViewAction();
}

FlightsProgressSheet* AppDelegate::flightsProgressSheet() const {
    return progressSheet_;
}

PreferencesWindowController* AppDelegate::preferencesWC() const {
    return preferencesWC_;
}

void AppDelegate::editPreferences() {
    // The controller is made on first use and used again for later openings.
    if (!preferencesWC_) {
        preferencesWC_ = new PreferencesWindowController(window_.get());
    }
    preferencesWC_->beginSheetModalForWindow(window_.get(), [this](int returnCode) {
        if (returnCode != PreferencesWindowController::kOkReturnCode) {
            return;
        }
        Log::writef("Flights folder: %s", qPrintable(Preferences::flightsFolder()));
        watchFlightsFolder();
        refreshSavedMarks();
    });
}

// Points the watcher at the folder of the Preferences and rewrites the folder label. It may be
// called again at any time: an unchanged folder leaves the watch alone.
void AppDelegate::watchFlightsFolder() {
    if (folderWatcher_ == nullptr) {
        folderWatcher_ = new QFileSystemWatcher(this);
        // Files saved by other tools (tdl-cli download-all) or removed by
        // hand; Save New Flights marks its own as they land.
        connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
            // During a Save New Flights run the sheet is set and directory notices are passed
            // over; the run ends with a refresh of its own.
            if (!progressSheet_) {
                refreshSavedMarks();
            }
        });
    }
    const QString folder = Preferences::flightsFolder();
    const QStringList watched = folderWatcher_->directories();
    // Qt drops a directory from the watcher when it is deleted, so the list is then empty and a
    // later call adds the folder again once it is back.
    if (watched != QStringList{folder}) {
        if (!watched.isEmpty()) {
            folderWatcher_->removePaths(watched);
        }
        // A folder that does not exist yet cannot be watched; a call after its creation picks it
        // up.
        if (QFileInfo(folder).isDir()) {
            folderWatcher_->addPath(folder);
        }
    }
    // Setting the whole text also removes the note refreshSavedMarks may have appended, so the
    // note never piles up.
    flightsPane_->folderLabel()->setText("Folder: " + QDir::toNativeSeparators(folder));
    flightsPane_->folderLabel()->setToolTip(QString());
}

void AppDelegate::showLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield,
                              std::uint32_t serialNumber) {
    // Set before the marks are refreshed, since refreshSavedMarks returns early without a serial
    // number.
    serialNumber_ = serialNumber;
    // Taken before the vector is moved into the model, after which its content can no longer be
    // relied on.
    const bool any = !flights.empty();
    flightsPane_->model()->setLogbook(std::move(flights), unitsBitfield);
    refreshSavedMarks();
    saveNewFlightsAction_->setEnabled(any);
    flightsPane_->saveNewFlightsButton()->setEnabled(any);
}

void AppDelegate::clearLogbook() {
    // Without a serial number, learnLoggerId, refreshSavedMarks and saveNewFlights leave the
    // logbook and files alone.
    serialNumber_.reset();
    flightsPane_->model()->clear();
    saveNewFlightsAction_->setEnabled(false);
    flightsPane_->saveNewFlightsButton()->setEnabled(false);
}

// Keeps the logger id text of a downloaded track under the instrument's serial number, where
// refreshSavedMarks and saveNewFlights look it up to tell file names before any download.
void AppDelegate::learnLoggerId(const HRecord& hRecord) {
    if (!serialNumber_ || hRecord.recordType() != HRecord::kRecordType) {
        return;
    }
    const ByteView field = hRecord.field(HRecord::kLoggerIdText);
    Preferences::setLoggerIdField(*serialNumber_,
                                  QByteArray(reinterpret_cast<const char*>(field.data()),
                                             static_cast<qsizetype>(field.size())));
}

void AppDelegate::refreshSavedMarks() {
    FlightsTableModel* model = flightsPane_->model();
    // Comes first because it also resets the label that the note below is appended to.
    watchFlightsFolder();
    if (model->flights().empty() || !serialNumber_) {
        return;
    }
    // Column 0 of the log type choice is KML; any other value counts as IGC.
    const TrackFormat format = selectedLogTypeColumn() != 0 ? TrackFormat::Igc : TrackFormat::Kml;
    const std::optional<HRecord> loggerId =
        SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_));
    if (!loggerId) {
        QLabel* label = flightsPane_->folderLabel();
        label->setText(label->text() + " (no marks before a first download)");
        label->setToolTip("The names of this instrument's files are known once one of its "
                          "tracks has been downloaded (Save Track or Save New Flights).");
    }
    std::map<std::int32_t, QString> files =
        SavedFlightFiles::find(model->flights(), format, Preferences::flightsFolder(), loggerId);
    model->setSavedFiles(std::move(files));
}

// Downloads the flights the folder does not hold yet, one by one on the main thread, and writes
// each to a file. A failed flight is noted and the run goes on; the alert at the end sums it up.
void AppDelegate::saveNewFlights() {
    FlightsTableModel* model = flightsPane_->model();
    // The sheet pointer doubles as the sign of a run under way: events are handled during the run,
    // so the command could otherwise start a second one inside the first.
    if (!device_ || !device_->deviceIsConnected() || progressSheet_ || !serialNumber_ ||
        model->flights().empty()) {
        return;
    }
    const TrackFormat format = selectedLogTypeColumn() != 0 ? TrackFormat::Igc : TrackFormat::Kml;
    const QString folderPath = Preferences::flightsFolder();
    // Also succeeds when the folder is there already.
    if (!QDir().mkpath(folderPath)) {
        Log::writef("Unable to create the flights folder %s", qPrintable(folderPath));
        alert("The flights folder could not be created", {"Ok"},
              QString("%1 could not be created. Nothing was saved. Choose another folder in "
                      "Preferences.")
                  .arg(QDir::toNativeSeparators(folderPath)));
        return;
    }
    const QDir folder(folderPath);
    FlightFolder rule(model->flights(), format,
                      FlightFolder::fileNamesIn(folderPath.toStdString()));
    // With the logger id known from an earlier download, flights already in the folder can be
    // recognised without fetching them.
    if (const std::optional<HRecord> known =
            SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_))) {
        rule.learnSerialPart(*known);
    }
    const std::vector<FlightRecord> order = rule.downloadOrder();
    // Counts the flights from position `start` on that the rule does not find in the folder.
    const auto newFrom = [&](std::size_t start) {
        return static_cast<int>(std::count_if(order.begin() + static_cast<std::ptrdiff_t>(start),
                                              order.end(),
                                              [&](const auto& f) { return !rule.holds(f); }));
    };

    auto* sheet = new FlightsProgressSheet(window_.get());
    progressSheet_ = sheet;
    sheet->begin();
    SheetEventPump events(sheet, window_.get());
    events.pumpNow();

    Log::writef("Saving new flights into %s", qPrintable(folderPath));
    std::optional<PilotDataRead> pilotData;
    std::set<QString> writtenThisRun;
    Tally tally;
    int fetched = 0;
    int count = newFrom(0);
    // A cancel is looked at here between flights, so a file is never left out once its flight has
    // passed on to being saved.
    for (std::size_t i = 0; i < order.size() && !sheet->cancelRequested(); ++i) {
        const FlightRecord& flight = order[i];
        if (rule.holds(flight)) {
            ++tally.present;
            model->markSaved(flight.flightNumber,
                             QString::fromStdString(*rule.predictedFileName(flight)));
            continue;
        }
        // What is left may shrink once the first track has taught the names.
        count = fetched + newFrom(i);
        ++fetched;
        // Progress over the whole run: halfway through the second of four flights it is (2 - 1 +
        // 0.5) * 100 / 4 = 37.5, shown as 37.
        const auto overall = [&](double share) {
            return static_cast<int>(std::floor((fetched - 1 + share) * 100 / count));
        };
        sheet->showFlight(fetched, count, flight.flightNumber);
        sheet->setPercent(overall(0));
        events.pump();
        // Read once, just before the first real download, and reused for the rest; a run with
        // nothing to fetch does not ask the instrument.
        if (!pilotData) {
            pilotData = exchange::readPilotData(*device_);
        }
        TrackTimeScanner scanner;
        // The callback refers to locals of this round, so it must be taken off the device before
        // the round ends, on failure as well; that is why it is cleared right after the download.
        device_->setSectorDataCallback([&](ByteView dataSoFar) {
            scanner.advance(dataSoFar);
            sheet->setPercent(overall(downloadedShare(scanner, flight.duration)));
            events.pump();
        });
        const std::optional<DownloadedFlight> track =
            DownloadedFlight::download(*device_, flight.flightNumber, *pilotData);
        device_->setSectorDataCallback({});
        sheet->setPercent(overall(1));
        if (!track) {
            Log::writef("Flight %d: the track download failed", flight.flightNumber);
            tally.failures << QString("Flight %1: the track could not be downloaded.")
                                  .arg(flight.flightNumber);
            continue;
        }
        // From here on `holds` can recognise later flights by name, which may spare their
        // downloads.
        rule.learnSerialPart(track->hRecord);
        learnLoggerId(track->hRecord);
        const std::string name = rule.fileNameFor(*track);
        const QString path = folder.filePath(QString::fromStdString(name));
        // Must come before the check on disk: a file written earlier in this run exists too, and
        // the flight would be counted as present although its track was not saved.
        if (writtenThisRun.count(path) != 0) {
            tally.failures << QString("Flight %1: %2 was written for another flight of this run.")
                                  .arg(flight.flightNumber)
                                  .arg(QDir::toNativeSeparators(path));
            continue;
        }
        // Reached when the name became known only through the download; the existing file is kept
        // as it is.
        if (QFileInfo::exists(path)) {
            ++tally.present;
            model->markSaved(flight.flightNumber, QString::fromStdString(name));
            continue;
        }
        QString reason;
        if (!TextFileSaver::save(path, track->text(format, {TDL_VERSION_TEXT, clock_()}),
                                 &reason)) {
            Log::writef("Unable to save %s: %s", qPrintable(path), qPrintable(reason));
            tally.failures << QString("Flight %1: %2 could not be written: %3.")
                                  .arg(flight.flightNumber)
                                  .arg(QDir::toNativeSeparators(path), reason);
            continue;
        }
        Log::writef("Flight %d saved as %s", flight.flightNumber, qPrintable(path));
        writtenThisRun.insert(path);
        // The rule read the folder's names once, before the loop, so a new file has to be added by
        // hand.
        rule.add(name);
        model->markSaved(flight.flightNumber, QString::fromStdString(name));
        ++tally.saved;
        events.pump();
    }
    const bool cancelled = sheet->cancelRequested();
    const int notReached = cancelled ? count - fetched : 0;
    sheet->hide();
    sheet->deleteLater();
    // Lets the folder watcher refresh the marks again and a new run start.
    progressSheet_.clear();
    refreshSavedMarks();

    QString summary = QString("Saved: %1. Already present: %2. Failed: %3.")
                          .arg(tally.saved)
                          .arg(tally.present)
                          .arg(tally.failures.size());
    for (const QString& failure : tally.failures) {
        summary += "\n" + failure;
    }
    if (cancelled) {
        summary += QString("\nStopped after flight %1 of %2; %3 new flights were not downloaded.")
                       .arg(fetched)
                       .arg(count)
                       .arg(notReached);
    }
    summary += "\nFolder: " + QDir::toNativeSeparators(folderPath);
    Log::writef("Save New Flights: %d saved, %d already present, %d failed%s", tally.saved,
                tally.present, static_cast<int>(tally.failures.size()),
                cancelled ? ", stopped by the pilot" : "");
    // A stop by the pilot takes precedence over failures in the title; the failures are still
    // listed in the text.
    const QString title = cancelled                   ? "Saving new flights was stopped"
                          : !tally.failures.isEmpty() ? "Some new flights could not be saved"
                                                      : "New flights saved";
    alert(title, {"Ok"}, summary);
}

} // namespace tdl
