// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightsController.h"

#include "app/busy/SheetEventPump.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsProgressSheet.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/Preferences.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flights/SavedFlightFiles.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFolder.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TovrinDevice.h"
#include "protocol/TrackTimeScanner.h"
#include "records/HRecord.h"
#include "support/Log.h"
#include "support/LongOperation.h"
#include "support/qt/TextFileSaver.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace tdl {

// What a Save New Flights run did.
struct NewFlightsTally {
    int saved = 0;
    int present = 0;
    QStringList failures;
    int fetched = 0;      // flights downloaded or tried
    int count = 0;        // the new flights as last known
    bool stopped = false; // by Cancel, with new flights left
};

namespace {

// The menu of the bar with this title, added when there is none yet.
QMenu* menuTitled(QMenuBar* bar, const QString& title) {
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
    const std::optional<std::int64_t> first = scanner.firstSampleTime();
    const std::optional<std::int64_t> latest = scanner.latestSampleTime();
    if (!first || !latest || durationSeconds <= 0) {
        return 0;
    }
    return std::clamp(static_cast<double>(*latest - *first) / durationSeconds, 0.0, 0.99);
}

// One flight's download of the run, its progress shown as it comes.
class FlightOfRun final : public LongOperation {
public:
    explicit FlightOfRun(std::function<void(ByteView dataSoFar)> show) : show_(std::move(show)) {}
    void progressed(const OperationProgress& progress) override { show_(progress.data); }

private:
    std::function<void(ByteView dataSoFar)> show_;
};

QString summaryTitle(const NewFlightsTally& tally) {
    if (tally.stopped) {
        return "Saving new flights was stopped";
    }
    return tally.failures.isEmpty() ? "New flights saved" : "Some new flights could not be saved";
}

QString summaryText(const NewFlightsTally& tally, const QString& folder) {
    QString text = QString("Saved: %1. Already present: %2. Failed: %3.")
                       .arg(tally.saved)
                       .arg(tally.present)
                       .arg(tally.failures.size());
    for (const QString& failure : tally.failures) {
        text += "\n" + failure;
    }
    if (tally.stopped) {
        text += QString("\nStopped after flight %1 of %2; %3 new flights were not downloaded.")
                    .arg(tally.fetched)
                    .arg(tally.count)
                    .arg(tally.count - tally.fetched);
    }
    return text + "\nFolder: " + QDir::toNativeSeparators(folder);
}

} // namespace

FlightsController::FlightsController(Needs needs, Prompt& prompt, QObject* parent)
    : QObject(parent), needs_(std::move(needs)), prompt_(prompt) {
    installFlightsPane();
}

FlightsController::~FlightsController() = default;

TrackFormat FlightsController::format() const {
    return needs_.igcButton->isChecked() ? TrackFormat::Igc : TrackFormat::Kml;
}

void FlightsController::installFlightsPane() {
    QMainWindow* window = needs_.window;
    QMenuBar* bar = window->menuBar();
    QMenu* file = menuTitled(bar, "&File");
    saveNewFlightsAction_ = file->addAction("Save New Flights…");
    saveNewFlightsAction_->setEnabled(false);
    connect(saveNewFlightsAction_, &QAction::triggered, this, &FlightsController::saveNewFlights);

    QMenu* edit = menuTitled(bar, "&Edit");
    preferencesAction_ = edit->addAction("Preferences…");
    preferencesAction_->setShortcut(QKeySequence("Ctrl+,"));
    preferencesAction_->setMenuRole(QAction::PreferencesRole);
    connect(preferencesAction_, &QAction::triggered, this, &FlightsController::editPreferences);

    flightsPane_ = new FlightsPane(window);
    window->addDockWidget(Qt::BottomDockWidgetArea, flightsPane_);
    QAction* toggle = flightsPane_->toggleViewAction();
    toggle->setText("Flights Table");
    menuTitled(bar, "&View")->addAction(toggle);
    connect(toggle, &QAction::triggered, this,
            [](bool shown) { Preferences::setFlightsPaneShown(shown); });
    connect(flightsPane_, &FlightsPane::closedByPilot, this,
            [] { Preferences::setFlightsPaneShown(false); });
    if (Preferences::flightsPaneShown()) {
        window->resize(window->width() + 160, window->height() + 240);
    } else {
        flightsPane_->hide();
    }

    QPushButton* button = flightsPane_->saveNewFlightsButton();
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, &FlightsController::saveNewFlights);
    // The table and the pop-up show one choice.
    connect(flightsPane_, &FlightsPane::rowChosen, this, [this](int row) {
        if (row < needs_.flightsCombo->count()) {
            needs_.flightsCombo->setCurrentIndex(row);
        }
    });
    connect(needs_.flightsCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < flightsPane_->model()->rowCount()) {
            flightsPane_->selectRow(index);
            previewSavedFlight(index);
        }
    });
    // The file names, and so the marks, depend on the format.
    connect(needs_.igcButton, &QAbstractButton::toggled, this, [this] { refreshSavedMarks(); });
    watchFlightsFolder();
}

FlightsProgressSheet* FlightsController::progressSheet() const {
    return progressSheet_;
}

PreferencesWindowController* FlightsController::preferencesWC() const {
    return preferencesWC_;
}

void FlightsController::editPreferences() {
    if (!preferencesWC_) {
        preferencesWC_ = new PreferencesWindowController(needs_.window);
    }
    preferencesWC_->beginSheetModalForWindow(needs_.window, [this](int returnCode) {
        if (returnCode != PreferencesWindowController::kOkReturnCode) {
            return;
        }
        Log::writef("Flights folder: %s", qPrintable(Preferences::flightsFolder()));
        watchFlightsFolder();
        refreshSavedMarks();
    });
}

void FlightsController::watchFlightsFolder() {
    if (folderWatcher_ == nullptr) {
        folderWatcher_ = new QFileSystemWatcher(this);
        // Files saved by other tools (tdl-cli download-all) or removed by
        // hand; Save New Flights marks its own as they land.
        connect(folderWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
            if (!progressSheet_) {
                refreshSavedMarks();
            }
        });
    }
    const QString folder = Preferences::flightsFolder();
    const QStringList watched = folderWatcher_->directories();
    if (watched != QStringList{folder}) {
        if (!watched.isEmpty()) {
            folderWatcher_->removePaths(watched);
        }
        if (QFileInfo(folder).isDir()) {
            folderWatcher_->addPath(folder);
        }
    }
    flightsPane_->folderLabel()->setText("Folder: " + QDir::toNativeSeparators(folder));
    flightsPane_->folderLabel()->setToolTip(QString());
}

void FlightsController::showLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield,
                                    std::uint32_t serialNumber) {
    serialNumber_ = serialNumber;
    const bool any = !flights.empty();
    flightsPane_->model()->setLogbook(std::move(flights), unitsBitfield);
    refreshSavedMarks();
    saveNewFlightsAction_->setEnabled(any);
    flightsPane_->saveNewFlightsButton()->setEnabled(any);
}

void FlightsController::clearLogbook() {
    serialNumber_.reset();
    flightsPane_->model()->clear();
    saveNewFlightsAction_->setEnabled(false);
    flightsPane_->saveNewFlightsButton()->setEnabled(false);
}

void FlightsController::learnLoggerId(const HRecord& hRecord) {
    if (!serialNumber_ || hRecord.recordType() != HRecord::kRecordType) {
        return;
    }
    const ByteView field = hRecord.field(HRecord::kLoggerIdText);
    Preferences::setLoggerIdField(*serialNumber_,
                                  QByteArray(reinterpret_cast<const char*>(field.data()),
                                             static_cast<qsizetype>(field.size())));
}

void FlightsController::previewSavedFlight(int row) {
    const FlightsTableModel* model = flightsPane_->model();
    if (row < 0 || row >= model->rowCount()) {
        return;
    }
    const std::optional<QString> file =
        model->savedFile(model->flights()[static_cast<std::size_t>(row)].flightNumber);
    // Only IGC files carry what the preview draws.
    if (file && file->endsWith(".igc", Qt::CaseInsensitive)) {
        needs_.preview(QDir(Preferences::flightsFolder()).filePath(*file));
    }
}

void FlightsController::refreshSavedMarks() {
    FlightsTableModel* model = flightsPane_->model();
    watchFlightsFolder();
    if (model->flights().empty() || !serialNumber_) {
        return;
    }
    const std::optional<HRecord> loggerId =
        SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_));
    if (!loggerId) {
        QLabel* label = flightsPane_->folderLabel();
        label->setText(label->text() + " (no marks before a first download)");
        label->setToolTip("The names of this instrument's files are known once one of its "
                          "tracks has been downloaded (Save Track or Save New Flights).");
    }
    std::map<std::int32_t, QString> files =
        SavedFlightFiles::find(model->flights(), format(), Preferences::flightsFolder(), loggerId);
    model->setSavedFiles(std::move(files));
}

void FlightsController::saveNewFlights() {
    FlightsTableModel* model = flightsPane_->model();
    const TovrinDevice* device = needs_.device();
    if (device == nullptr || !device->deviceIsConnected() || progressSheet_ || !serialNumber_ ||
        model->flights().empty()) {
        return;
    }
    const TrackFormat format = this->format();
    const QString folderPath = Preferences::flightsFolder();
    if (!QDir().mkpath(folderPath)) {
        Log::writef("Unable to create the flights folder %s", qPrintable(folderPath));
        prompt_.ask("The flights folder could not be created", {"Ok"},
                    QString("%1 could not be created. Nothing was saved. Choose another folder in "
                            "Preferences.")
                        .arg(QDir::toNativeSeparators(folderPath)));
        return;
    }
    FlightFolder rule(model->flights(), format,
                      FlightFolder::fileNamesIn(folderPath.toStdString()));
    if (const std::optional<HRecord> known =
            SavedFlightFiles::loggerIdRecord(Preferences::loggerIdField(*serialNumber_))) {
        rule.learnSerialPart(*known);
    }

    auto* sheet = new FlightsProgressSheet(needs_.window);
    progressSheet_ = sheet;
    sheet->begin();
    Log::writef("Saving new flights into %s", qPrintable(folderPath));
    const NewFlightsTally tally = saveFlightsWithoutFile(rule, QDir(folderPath), format);
    sheet->hide();
    sheet->deleteLater();
    progressSheet_.clear();
    refreshSavedMarks();

    Log::writef("Save New Flights: %d saved, %d already present, %d failed%s", tally.saved,
                tally.present, static_cast<int>(tally.failures.size()),
                tally.stopped ? ", stopped by the pilot" : "");
    prompt_.ask(summaryTitle(tally), {"Ok"}, summaryText(tally, folderPath));
}

NewFlightsTally FlightsController::saveFlightsWithoutFile(FlightFolder& rule, const QDir& folder,
                                                          TrackFormat format) {
    FlightsProgressSheet* sheet = progressSheet_;
    SheetEventPump events(sheet, needs_.window);
    TovrinDevice& device = *needs_.device();
    events.pumpNow();
    const std::vector<FlightRecord> order = rule.downloadOrder();
    const auto newFrom = [&](std::size_t start) {
        return static_cast<int>(std::count_if(order.begin() + static_cast<std::ptrdiff_t>(start),
                                              order.end(),
                                              [&](const auto& f) { return !rule.holds(f); }));
    };
    std::optional<PilotDataRead> pilotData;
    std::set<QString> writtenThisRun;
    NewFlightsTally tally;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FlightRecord& flight = order[i];
        if (rule.holds(flight)) {
            ++tally.present;
            flightsPane_->model()->markSaved(
                flight.flightNumber, QString::fromStdString(*rule.predictedFileName(flight)));
            continue;
        }
        if (sheet->cancelRequested()) {
            tally.stopped = true;
            break;
        }
        // What is left may shrink once the first track has taught the names.
        tally.count = tally.fetched + newFrom(i);
        ++tally.fetched;
        const auto overall = [&](double share) {
            return static_cast<int>(std::floor((tally.fetched - 1 + share) * 100 / tally.count));
        };
        sheet->showFlight(tally.fetched, tally.count, flight.flightNumber);
        sheet->setPercent(overall(0));
        events.pump();
        if (!pilotData) {
            pilotData = exchange::readPilotData(device);
        }
        TrackTimeScanner scanner;
        FlightOfRun shown([&](ByteView dataSoFar) {
            scanner.advance(dataSoFar);
            sheet->setPercent(overall(downloadedShare(scanner, flight.duration)));
            events.pump();
        });
        const std::optional<DownloadedFlight> track =
            DownloadedFlight::download(device, flight.flightNumber, *pilotData, shown);
        sheet->setPercent(overall(1));
        if (!track) {
            Log::writef("Flight %d: the track download failed", flight.flightNumber);
            tally.failures << QString("Flight %1: the track could not be downloaded.")
                                  .arg(flight.flightNumber);
            continue;
        }
        rule.learnSerialPart(track->hRecord);
        learnLoggerId(track->hRecord);
        saveDownloadedFlight(*track, rule, folder, format, writtenThisRun, tally);
        events.pump();
    }
    return tally;
}

void FlightsController::saveDownloadedFlight(const DownloadedFlight& track, FlightFolder& rule,
                                             const QDir& folder, TrackFormat format,
                                             std::set<QString>& writtenThisRun,
                                             NewFlightsTally& tally) {
    const std::string name = rule.fileNameFor(track);
    const QString path = folder.filePath(QString::fromStdString(name));
    if (writtenThisRun.count(path) != 0) {
        tally.failures << QString("Flight %1: %2 was written for another flight of this run.")
                              .arg(track.flightNumber)
                              .arg(QDir::toNativeSeparators(path));
        return;
    }
    const auto number = static_cast<std::int32_t>(track.flightNumber);
    if (QFileInfo::exists(path)) {
        ++tally.present;
        flightsPane_->model()->markSaved(number, QString::fromStdString(name));
        return;
    }
    QString reason;
    if (!TextFileSaver::save(path, track.text(format, {TDL_VERSION_TEXT, needs_.clock()}),
                             &reason)) {
        Log::writef("Unable to save %s: %s", qPrintable(path), qPrintable(reason));
        tally.failures << QString("Flight %1: %2 could not be written: %3.")
                              .arg(track.flightNumber)
                              .arg(QDir::toNativeSeparators(path), reason);
        return;
    }
    Log::writef("Flight %d saved as %s", number, qPrintable(path));
    writtenThisRun.insert(path);
    rule.add(name);
    flightsPane_->model()->markSaved(number, QString::fromStdString(name));
    ++tally.saved;
}

} // namespace tdl
