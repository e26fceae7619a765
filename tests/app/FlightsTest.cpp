// SPDX-License-Identifier: GPL-3.0-or-later
// The flights folder, the flights table and Save New Flights, against the
// simulated instrument.
#include "AppFixture.h"
#include "UnwritableFolder.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsProgressSheet.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/Preferences.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapTiles.h"
#include "app/flightview/TileSource.h"
#include "app/logbook/LogbookController.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "app/preview/FlightPreviewController.h"
#include "app/preview/FlightPreviewPane.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "library/LibraryFixtures.h"
#include "protocol/MeasurementUnits.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl::test {
namespace {

// Runs the application against a simulated instrument and compares the files, the table, the
// previews and the prompts with what that instrument holds. A typical test calls connectWith with
// its flights, starts a run and then reads the marks and the single question the run asked. The
// simulated logbook counts sector requests, which tells whether a track was downloaded; the
// helpers that work out names and texts download too, so a count is taken close around the run.
// Preferences are shared state, kept in a temporary settings file, and the later tests change them
// through the sheet to see the flights folder, the map and the logbook follow.
constexpr std::int64_t kDownloadTime = 1367686989;

// The seed is the flight's number, so the same number and length give the same track again, while
// flights of different numbers get different ones. The header is left at its defaults unless a
// test needs a particular text in it.
sim::SimFlight flight(std::uint16_t number, int minutes, sim::SimFlightHeader header = {}) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = minutes;
    settings.sampleSeconds = 2;
    settings.seed = number;
    return sim::SimFlight::fromPoints(number, sim::FlightGenerator::generate(settings), header);
}

// A file that cannot be opened reads as empty. Comparing with a text that is not empty therefore
// fails for a missing file as well.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False also when fewer bytes were written than given, so a test does not go on with half a file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Adds a settings file and a flights folder of its own to the application fixture. The application
// is not started in SetUp: each test does that through launch or connectWith, after it has
// prepared the instrument or the preferences.
class FlightsTest : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        ASSERT_TRUE(folder_.isValid());
        // Preferences are static, so they are pointed at the temporary file before the application
        // starts and reads them. The folder is set after that, or it would be written to the
        // settings in use before.
        Preferences::useFile(settings_.filePath("tdl.conf"));
        Preferences::setFlightsFolder(folder_.path());
    }

    void connectWith(std::vector<sim::SimFlight> flights) {
        // The flights have to be in the instrument before it is plugged in, since the table is
        // filled on connecting. The questions are cleared last so that onlyQuestion counts what
        // the test itself causes.
        instrument.logbook().setFlights(std::move(flights));
        launch();
        plugIn();
        prompt_->questions.clear();
    }

    FlightsTableModel* model() const { return page.flightsPane()->model(); }
    LogbookController* logbook() const { return app.findChild<LogbookController*>(); }
    QString inFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // The name the instrument's flight has: from its own track, the way
    // Save Track proposes it.
    QString fileNameOf(std::int32_t number) {
        HRecord hRecord;
        GRecord gRecord;
        // This downloads the whole track from the instrument and so raises the sector count. An
        // EXPECT is used because a fatal ASSERT cannot return from a function with a result.
        EXPECT_TRUE(app.device()->downloadLocationSamplesForFlightNumber(number, hRecord, gRecord));
        return QString::fromStdString(TrackFileName::proposedName(hRecord, number)) + ".igc";
    }

    // The file the application should write, made from a fresh download by the same writer. Tests
    // compare it byte for byte, so the version text and kDownloadTime must equal what the
    // application under test puts into its files.
    std::string igcTextOf(std::int32_t number) {
        HRecord hRecord;
        GRecord gRecord;
        const auto samples =
            app.device()->downloadLocationSamplesForFlightNumber(number, hRecord, gRecord);
        EXPECT_TRUE(samples);
        return IgcFileWriter::generateIgcFileForSamples(
            samples.value_or(std::vector<LocationSample>{}), app.device()->downloadPilotData(),
            hRecord, gRecord, {TDL_VERSION_TEXT, kDownloadTime});
    }

    // Walks the model itself and not the sorted view, so the numbers come in the instrument's
    // order however the table is sorted. Row n of the model is entry n of flights().
    std::vector<std::int32_t> markedFlights() const {
        std::vector<std::int32_t> marked;
        for (int row = 0; row < model()->rowCount(); ++row) {
            const QString mark = model()->index(row, FlightsTableModel::kSaved).data().toString();
            if (mark == FlightsTableModel::kSavedMark) {
                marked.push_back(model()->flights()[static_cast<std::size_t>(row)].flightNumber);
            }
        }
        return marked;
    }

    // The flight numbers in the order the table shows them.
    std::vector<std::int32_t> shownOrder() const {
        // The proxy's rows are in display order, and its index maps to the model underneath. The
        // number is read as an integer from the cell.
        const QSortFilterProxyModel* sorted = page.flightsPane()->sortedModel();
        std::vector<std::int32_t> numbers;
        for (int row = 0; row < sorted->rowCount(); ++row) {
            numbers.push_back(sorted->index(row, FlightsTableModel::kNumber).data().toInt());
        }
        return numbers;
    }

    // A second or a missing question fails the test without ending it. The static empty question
    // gives the returned reference something to refer to when none was asked. Otherwise the
    // reference points into the prompt's list, so it must not be used after questions.clear().
    const ScriptedPrompt::Question& onlyQuestion() const {
        EXPECT_EQ(prompt_->questions.size(), 1u);
        static const ScriptedPrompt::Question none;
        return prompt_->questions.empty() ? none : prompt_->questions.back();
    }

    QTemporaryDir settings_;
    QTemporaryDir folder_;
};

TEST_F(FlightsTest, SavesTheNewFlightsAndKeepsTheFilesAlreadyThere) {
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8), flight(4, 9)});
    // Flights 2 and 4 were saved before, by this program or another; the
    // line at their end tells whether they were written again.
    const QString second = fileNameOf(2);
    const QString fourth = fileNameOf(4);
    // The real file text plus one line the application would not write: if the file were written
    // again, the line would be gone.
    const QByteArray secondBefore = QByteArray::fromStdString(igcTextOf(2) + "LXTRkept\r\n");
    const QByteArray fourthBefore = QByteArray::fromStdString(igcTextOf(4) + "LXTRkept\r\n");
    ASSERT_TRUE(writeFile(inFolder(second), secondBefore));
    ASSERT_TRUE(writeFile(inFolder(fourth), fourthBefore));
    app.refreshSavedMarks();
    // No track of this instrument has been seen: its file names are not
    // known yet.
    EXPECT_TRUE(markedFlights().empty());
    // Taken after the helper calls above, which have downloaded tracks 2 and 4 themselves.
    const int sectorsBefore = instrument.logbook().sectorRequests();

    // The click returns when the run is over, so its results can be checked right away.
    page.flightsPane()->saveNewFlightsButton()->click();

    // Only the new flights' tracks were downloaded.
    const int sectorsOfTheRun = instrument.logbook().sectorRequests() - sectorsBefore;
    // Downloads one flight's track through fileNameOf and returns how many sectors that took.
    const auto sectorsOf = [&](std::int32_t number) {
        const int before = instrument.logbook().sectorRequests();
        fileNameOf(number);
        return instrument.logbook().sectorRequests() - before;
    };
    // The run may have asked for as many sectors as tracks 1 and 3 take. If 2 or 4 had been
    // fetched just to find that their files exist, the sum would be larger.
    EXPECT_EQ(sectorsOfTheRun, sectorsOf(1) + sectorsOf(3));
    EXPECT_EQ(fileBytes(inFolder(fileNameOf(1))), QByteArray::fromStdString(igcTextOf(1)));
    EXPECT_EQ(fileBytes(inFolder(fileNameOf(3))), QByteArray::fromStdString(igcTextOf(3)));
    // The line added at the end is still there in both, so the files were left alone.
    EXPECT_EQ(fileBytes(inFolder(second)), secondBefore);
    EXPECT_EQ(fileBytes(inFolder(fourth)), fourthBefore);
    // Two files from before and two new ones; flights 2 and 4 did not get a second file under
    // another name.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(model()->index(0, FlightsTableModel::kSaved).data(Qt::ToolTipRole).toString(),
              "Saved as " + fileNameOf(1));
    const ScriptedPrompt::Question& summary = onlyQuestion();
    EXPECT_EQ(summary.title, "New flights saved");
    EXPECT_TRUE(summary.informativeText.startsWith("Saved: 2. Already present: 2. Failed: 0."))
        << summary.informativeText.toStdString();
    EXPECT_EQ(page.flightsProgressSheet(), nullptr);

    // Reconnected, the table knows the saved flights at once, without a
    // track download; a file removed by hand loses its mark.
    pullOut();
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(page.action("saveNewFlightsAction")->isEnabled());
    EXPECT_FALSE(page.flightsPane()->saveNewFlightsButton()->isEnabled());
    // Plugging in again fills the list and sets the marks, and the unchanged count shows that no
    // track was read for them.
    const int sectorsBeforePlugIn = instrument.logbook().sectorRequests();
    plugIn();
    EXPECT_EQ(instrument.logbook().sectorRequests(), sectorsBeforePlugIn);
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    ASSERT_TRUE(QFile::remove(inFolder(fileNameOf(3))));
    // Marks follow the files on disk but are worked out on request, so the removal shows after
    // this call.
    app.refreshSavedMarks();
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2, 4}));

    // A second run fetches only the flight that has gone.
    prompt_->questions.clear();
    ASSERT_TRUE(page.action("saveNewFlightsAction")->isEnabled());
    page.action("saveNewFlightsAction")->trigger();
    // The file is restored with the same bytes, this time through the menu's command instead of
    // the button.
    EXPECT_EQ(fileBytes(inFolder(fileNameOf(3))), QByteArray::fromStdString(igcTextOf(3)));
    EXPECT_TRUE(onlyQuestion().informativeText.startsWith("Saved: 1. Already present: 3."));
}

// Save New Flights saves in the format Preferences choose (IGC until KML is
// chosen) and says so on its commands; Save Track's format buttons change
// neither what it saves nor the marks.
TEST_F(FlightsTest, SaveNewFlightsSavesInThePreferencesFormatWhateverTheTrackButtons) {
    connectWith({flight(1, 6), flight(2, 7)});
    // Chosen before the run: Save Track is now set to KML while the texts and the files below must
    // still say IGC.
    page.find<QRadioButton>("kmlRadioButton")->click();
    QPushButton* save = page.flightsPane()->saveNewFlightsButton();
    EXPECT_EQ(save->text(), "Save New Flights as IGC…");
    EXPECT_EQ(page.action("saveNewFlightsAction")->text(), "Save &New Flights as IGC…");
    save->click();
    const QStringList saved = QDir(folder_.path()).entryList(QDir::Files);
    // Fatal, because the two names are read by index next.
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[0].endsWith(".igc") && saved[1].endsWith(".igc"));
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2}));
    // Switching there and back would make the marks disappear if they were worked out from Save
    // Track's format.
    page.find<QRadioButton>("igcRadioButton")->click();
    page.find<QRadioButton>("kmlRadioButton")->click();
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2}));

    page.action("preferencesAction")->trigger();
    PreferencesWindowController* sheet = page.preferencesSheet();
    ASSERT_NE(sheet, nullptr);
    // Index 0 is IGC and index 1 is KML.
    EXPECT_EQ(sheet->newFlightsFormatCombo()->currentIndex(), 0);
    sheet->newFlightsFormatCombo()->setCurrentIndex(1);
    sheet->okPushButton()->click();
    EXPECT_EQ(Preferences::newFlightsFormat(), TrackFormat::Kml);
    EXPECT_EQ(save->text(), "Save New Flights as KML…");
    // The two IGC files are still in the folder, but no KML file is, and the marks now answer for
    // KML.
    EXPECT_TRUE(markedFlights().empty());
    prompt_->questions.clear();
    save->click();
    // Files saved in one format do not count as present in the other, so both flights are saved
    // again as KML.
    EXPECT_EQ(QDir(folder_.path()).entryList({"*.kml"}, QDir::Files).size(), 2);
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2}));
}

// A link or a folder at a flight's name is no saved flight: that flight
// fails with the reason, and nothing is written where the link leads.
TEST_F(FlightsTest, ALinkOrAFolderAtAFlightsNameFailsThatFlight) {
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8)});
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere.igc");
    // The link's target does not exist. A write that followed the link would create it, which is
    // what the check on target at the end looks for.
    ASSERT_TRUE(QFile::link(target, inFolder(fileNameOf(1))));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(fileNameOf(2)));

    app.saveNewFlights();

    const QString text = onlyQuestion().informativeText;
    EXPECT_TRUE(text.startsWith("Saved: 1. Already present: 0. Failed: 2.")) << text.toStdString();
    // The message carries the full path in the platform's notation and the reason. The flight's
    // number comes first, so one summary can list several failures.
    EXPECT_TRUE(text.contains("Flight 1: " + QDir::toNativeSeparators(inFolder(fileNameOf(1))) +
                              " could not be written: it is a symbolic link, which is not "
                              "followed."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Flight 2: " + QDir::toNativeSeparators(inFolder(fileNameOf(2))) +
                              " could not be written: it is a folder."))
        << text.toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{3}));
}

// A line break in a header text would forge IGC lines: that flight fails
// naming the field, and the others are saved.
TEST_F(FlightsTest, AHeaderTextWithALineBreakFailsThatFlight) {
    sim::SimFlightHeader forged;
    // After the line break comes a complete B record of 35 characters. Written as it is, a reader
    // of the file would take it for a fix of the flight.
    forged.gpsReceiver = "GPS\r\nB1100004624516N00807464EA0222002208";
    connectWith({flight(1, 6), flight(2, 7, forged)});

    app.saveNewFlights();

    const QString text = onlyQuestion().informativeText;
    EXPECT_TRUE(text.startsWith("Saved: 1. Already present: 0. Failed: 1.")) << text.toStdString();
    EXPECT_TRUE(text.contains(" could not be written: the flight header's \"GPS receiver\" holds "
                              "a control character"))
        << text.toStdString();
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1}));
    // Hidden files are counted too, so the failed flight has left neither a file nor a temporary
    // one behind.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A folder that takes no file is found before any track is downloaded.
TEST_F(FlightsTest, AFolderThatTakesNoFileIsFoundBeforeDownloading) {
    connectWith({flight(1, 6), flight(2, 7)});
    const QString dir = inFolder("read-only");
    ASSERT_TRUE(QDir().mkpath(dir));
    // Makes the folder refuse files for as long as the object lives. Where that cannot be arranged
    // it gives the reason, and the test is skipped instead of reporting a false result.
    const UnwritableFolder unwritable(dir);
    if (!unwritable.unavailable().empty()) {
        GTEST_SKIP() << unwritable.unavailable();
    }
    Preferences::setFlightsFolder(dir);
    // The count must stay the same up to the end: the trial of the folder comes before the first
    // request to the instrument.
    const int sectorsBefore = instrument.logbook().sectorRequests();

    app.saveNewFlights();

    EXPECT_EQ(onlyQuestion().title, "The flights folder cannot take files");
    EXPECT_TRUE(onlyQuestion().informativeText.contains("Nothing was downloaded."))
        << onlyQuestion().informativeText.toStdString();
    EXPECT_EQ(instrument.logbook().sectorRequests(), sectorsBefore);
}

// The preview shows a flight just downloaded, and the chosen flight when its
// IGC file is in the folder; for a flight without a file it says so rather
// than showing another flight.
TEST_F(FlightsTest, ThePreviewShowsTheDownloadedAndTheSavedFlights) {
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8)});
    FlightPreviewPane* pane = page.previewPane();

    // Another flight than the first is chosen, so that selecting index 0 further down is a real
    // change and makes the pop-up act.
    page.logEntriesCombo()->setCurrentIndex(1);
    app.saveNewFlights();
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2, 3}));
    // Emptied so that the title checked next can come from the choice in the pop-up and not from
    // the run.
    pane->clear();

    page.logEntriesCombo()->setCurrentIndex(0);
    EXPECT_EQ(pane->titleText(), fileNameOf(1));
    // With its file gone, flight 2 is no longer saved. Choosing it must replace flight 1 in the
    // pane with a message, and the title becomes the pop-up's own text for the flight.
    ASSERT_TRUE(QFile::remove(inFolder(fileNameOf(2))));
    app.refreshSavedMarks();
    page.logEntriesCombo()->setCurrentIndex(1);
    EXPECT_EQ(pane->titleText(), page.logEntriesCombo()->itemText(1));
    EXPECT_TRUE(pane->flightView()->showingMessage());
    EXPECT_EQ(pane->flightView()->messageText(), "not downloaded: Save Track, or Save New Flights");
    EXPECT_FALSE(pane->flightView()->track());

    // The name given in the dialog differs from the proposed one on purpose: the title after Save
    // Track is the proposed name without ".igc", the four characters chopped off, and not the name
    // of the chosen path.
    dialog_->path = inFolder("flight-2.igc");
    app.downloadTracklog();
    EXPECT_EQ(pane->titleText(), fileNameOf(2).chopped(4));
}

TEST_F(FlightsTest, FailedDownloadsAndSavesAreReportedWithTheirReasonAndLeaveNoFile) {
    sim::SimFlightHeader eightBit;
    // E9 is a byte above 7F, while the writer accepts 7-bit ASCII. The track downloads well and
    // the failure comes on writing.
    eightBit.gpsReceiver = "GPSRECEIVER:\xE9T\xE9,12CH";
    // Flight 4 alone is long enough to reach sector 60, which the
    // instrument spoils in every download.
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8, eightBit), flight(4, 90), flight(5, 9)});
    instrument.logbook().setSectorFault(sim::LogbookResponder::SectorFault::ShortHead, 60);

    app.saveNewFlights();

    const ScriptedPrompt::Question& summary = onlyQuestion();
    EXPECT_EQ(summary.title, "Some new flights could not be saved");
    // Flight 5 comes after both failures and is still saved, so a failed flight does not end the
    // run.
    EXPECT_TRUE(summary.informativeText.startsWith("Saved: 3. Already present: 0. Failed: 2."))
        << summary.informativeText.toStdString();
    EXPECT_TRUE(summary.informativeText.contains(
        "Flight 3: " + QDir::toNativeSeparators(inFolder(fileNameOf(3))) +
        " could not be written: the text holds characters outside 7-bit ASCII."));
    // The download failed before there was a file to name, so this line has no path, unlike the
    // one for flight 3.
    EXPECT_TRUE(summary.informativeText.contains("Flight 4: the track could not be downloaded."));
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2, 5}));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);

    // A folder that cannot be made: nothing is downloaded.
    prompt_->questions.clear();
    // An ordinary file now has the name the parent folder would need, so the folder Flights cannot
    // be made below it.
    ASSERT_TRUE(writeFile(inFolder("in-the-way"), "a file\n"));
    Preferences::setFlightsFolder(inFolder("in-the-way/Flights"));
    // Counted again because fileNameOf has downloaded a track since the run.
    const int sectorsBefore = instrument.logbook().sectorRequests();
    app.saveNewFlights();
    EXPECT_EQ(onlyQuestion().title, "The flights folder could not be created");
    EXPECT_TRUE(onlyQuestion().informativeText.contains("Nothing was saved."));
    EXPECT_EQ(instrument.logbook().sectorRequests(), sectorsBefore);
}

TEST_F(FlightsTest, CancelStopsAfterTheCurrentFlightAndOnlyTheSheetTakesInput) {
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8), flight(4, 9)});
    // At the line rate each track takes long enough for the window to be
    // painted during it.
    instrument.post([](sim::SimLink& link) { link.setBytesPerSecond(11520); });
    // If the click on the save button of the main window got through, the open or save dialog
    // would be called and would answer with this path. The check that dialog_->calls is empty
    // shows that it did not.
    dialog_->path = inFolder("never");
    std::vector<int> percents;
    bool cancelled = false;
    int paints = 0;
    std::vector<std::int32_t> landedMarks;
    bool sheetOnWindow = false;
    // With an interval of 0 the timer fires whenever events are processed. saveNewFlights does not
    // return until the run is over, so this is how the test looks at the sheet and clicks in it
    // meanwhile.
    QTimer watcher;
    // Runs whenever the window is let to process its events.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        FlightsProgressSheet* sheet = page.flightsProgressSheet();
        // There is no sheet before the run opens it and after the run has closed it.
        if (sheet == nullptr) {
            return;
        }
        // Counts the timer's turns while the sheet exists, as a measure of how often the window
        // got to process events.
        ++paints;
        sheetOnWindow = sheet->isVisible() && sheet->parentWidget() == app.window() &&
                        sheet->windowModality() == Qt::WindowModal;
        percents.push_back(sheet->progressBar()->value());
        // Acts once, on the first turn that finds flight 2 in progress.
        if (!cancelled && sheet->flightLabel()->text().startsWith("Flight 2 of 4")) {
            // Flight 1's mark came when its file landed.
            landedMarks = markedFlights();
            // The main window takes no input meanwhile; the sheet does.
            QTest::mouseClick(page.downloadTracklogButton(), Qt::LeftButton);
            QTest::mouseClick(sheet->cancelButton(), Qt::LeftButton);
            cancelled = true;
        }
    });
    watcher.start(0);

    // Blocks until the run has finished or stopped; the watcher's function runs inside this call.
    app.saveNewFlights();
    watcher.stop();

    // If flight 2 was never seen, nothing was cancelled and the checks below would say little.
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(sheetOnWindow);
    EXPECT_EQ(landedMarks, std::vector<std::int32_t>{1});
    EXPECT_TRUE(dialog_->calls.empty());
    EXPECT_GT(paints, 2);
    // The bar may stand still but must not go back, also not from one flight to the next.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    const ScriptedPrompt::Question& summary = onlyQuestion();
    EXPECT_EQ(summary.title, "Saving new flights was stopped");
    EXPECT_TRUE(summary.informativeText.startsWith("Saved: 2. Already present: 0. Failed: 0."))
        << summary.informativeText.toStdString();
    // Cancel was pressed during flight 2, which is still finished and saved; flights 3 and 4 are
    // the two that remain.
    EXPECT_TRUE(summary.informativeText.contains(
        "Stopped after flight 2 of 4; 2 new flights were not downloaded."));
    EXPECT_EQ(markedFlights(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(QFile::exists(inFolder(fileNameOf(2))));
    EXPECT_FALSE(QFile::exists(inFolder(fileNameOf(3))));
}

TEST_F(FlightsTest, TableSortsByNumbersAndFollowsThePopUp) {
    // Numbers, altitudes and lengths are chosen so that sorting them as text gives another order:
    // "10", "100", "9" and "10400", "1200", "950".
    std::vector<sim::SimFlight> flights{flight(9, 20), flight(10, 8), flight(100, 12)};
    flights[0].entry.maxAltitude = 950;
    flights[1].entry.maxAltitude = 1200;
    flights[2].entry.maxAltitude = 10400;
    // The units are set on the instrument before connecting, because the column titles and values
    // follow what it reports.
    instrument.deviceInfo().setUnits(MeasurementUnits::kFeet | MeasurementUnits::kFeetPerMinute);
    connectWith(std::move(flights));
    QTableView* table = page.flightsPane()->table();
    const auto title = [&](int column) {
        return model()->headerData(column, Qt::Horizontal).toString();
    };
    EXPECT_EQ(title(FlightsTableModel::kMaxAltitude), "Max alt. (ft)");
    EXPECT_EQ(title(FlightsTableModel::kMaxClimb), "Max climb (ft/min)");
    // The model converts 10400 m to feet and writes the number in the default locale, so the
    // expected text is made in the same way.
    EXPECT_EQ(model()->index(2, FlightsTableModel::kMaxAltitude).data().toString(),
              QLocale().toString(MeasurementUnits::metresToFeet(10400)));

    // One date form for a flight: the table's date is the pop-up's, with the
    // year written out.
    for (int row = 0; row < 3; ++row) {
        // The table writes the year with four digits and the pop-up with two; mid(2) cuts "20" off
        // before the texts are compared.
        const QString date = model()->index(row, FlightsTableModel::kDate).data().toString();
        EXPECT_TRUE(date.startsWith("20") && date.size() == 10) << date.toStdString();
        EXPECT_TRUE(page.logEntriesCombo()->itemText(row).contains(date.mid(2)))
            << date.toStdString();
    }

    // Newest first; numbers sort as numbers, not as texts.
    EXPECT_EQ(shownOrder(), (std::vector<std::int32_t>{100, 10, 9}));
    table->sortByColumn(FlightsTableModel::kMaxAltitude, Qt::AscendingOrder);
    EXPECT_EQ(shownOrder(), (std::vector<std::int32_t>{9, 10, 100}));
    // The lengths are 20 minutes for flight 9, 8 for flight 10 and 12 for flight 100.
    table->sortByColumn(FlightsTableModel::kDuration, Qt::AscendingOrder);
    EXPECT_EQ(shownOrder(), (std::vector<std::int32_t>{10, 100, 9}));

    // The pop-up's choice selects the row, wherever sorting put it.
    page.logEntriesCombo()->setCurrentIndex(2);
    // selectedRow counts in the model and not in the display: flight 100 is row 2 there, though it
    // stands second in the table sorted by duration.
    EXPECT_EQ(page.flightsPane()->selectedRow(), 2);
    // A click on the table's first row (flight 10) chooses it in the pop-up.
    app.window()->show();
    const QRect first = table->visualRect(page.flightsPane()->sortedModel()->index(0, 1));
    // The click goes to the viewport, the part of the view that handles the mouse, at the centre
    // of the first shown row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(page.logEntriesCombo()->currentText().startsWith("10: "));
    // Flight 10 is first in the table and row 1 in the model.
    EXPECT_EQ(page.flightsPane()->selectedRow(), 1);
    // The key moves by display order, so the row after flight 10 is flight 100 and not the model's
    // next entry by chance of number.
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_TRUE(page.logEntriesCombo()->currentText().startsWith("100: "));
}

TEST_F(FlightsTest, PreferencesChooseTheMapUnderTheFlight) {
    // The tests' own tile address stands aside for this one.
    const QByteArray tests = qgetenv("TDL_TILE_URL");
    // Removed before launch, so the application starts from the preference instead of the address
    // in the environment.
    qunsetenv("TDL_TILE_URL");
    launch();
    // Asks for the source anew each time, since pressing OK in the sheet may replace it.
    const auto map = [&] { return page.flightView()->tiles()->source(); };
    struct Case {
        int choice; // in the sheet's pop-up
        QString typed;
        TileSource::Kind kind;
        QString urlTemplate;
    };
    // The blanks around the second address must be trimmed. The choice 0 stands last on purpose:
    // the attribution and the sheet's index checked after the loop belong to it.
    const Case cases[] = {
        {1, {}, TileSource::Kind::server, TileSource::kOpenTopoMapTemplate},
        {2, " https://tiles.example.org/{z}/{x}/{y}.png ", TileSource::Kind::server,
         "https://tiles.example.org/{z}/{x}/{y}.png"},
        // A template without the tile's numbers is no map server: the default.
        {2, "https://tiles.example.org/map.png", TileSource::Kind::server,
         TileSource::kOpenStreetMapTemplate},
        // A file that is no MBTiles file: no tiles, the track alone.
        {3, inFolder("missing.mbtiles"), TileSource::Kind::none, {}},
        {4, {}, TileSource::Kind::none, {}},
        {0, {}, TileSource::Kind::server, TileSource::kOpenStreetMapTemplate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        page.action("preferencesAction")->trigger();
        PreferencesWindowController* sheet = page.preferencesSheet();
        sheet->mapSourceCombo()->setCurrentIndex(c.choice);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user.
        // It is called by hand so that the sheet reacts as it would to the pilot.
        QMetaObject::invokeMethod(sheet->mapSourceCombo(), "activated", Q_ARG(int, c.choice));
        // An address or a file path is needed for choices 2 and 3; for the others the field is
        // locked.
        EXPECT_EQ(sheet->mapLocationEdit()->isEnabled(), c.choice == 2 || c.choice == 3);
        // An empty text leaves the field as it is. Setting it for the locked choices would test
        // nothing.
        if (!c.typed.isEmpty()) {
            sheet->mapLocationEdit()->setText(c.typed);
        }
        sheet->okPushButton()->click();
        EXPECT_EQ(map().kind, c.kind);
        EXPECT_EQ(map().urlTemplate, c.urlTemplate);
    }
    EXPECT_EQ(map().attribution, "© OpenStreetMap contributors");
    // The sheet shows what was stored.
    page.action("preferencesAction")->trigger();
    EXPECT_EQ(page.preferencesSheet()->mapSourceCombo()->currentIndex(), 0);
    page.preferencesSheet()->cancelPushButton()->click();
    // Puts the tests' own address back for tests that run later in this process.
    qputenv("TDL_TILE_URL", tests);
}

TEST_F(FlightsTest, PreferencesRememberTheFolderAndThePane) {
    launch();
    page.action("preferencesAction")->trigger();
    PreferencesWindowController* sheet = page.preferencesSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->flightsFolderEdit()->text(), QDir::toNativeSeparators(folder_.path()));
    const QString chosen = inFolder("Logs");
    // Replaces the system's folder dialog, which would wait for a user, and answers with a fixed
    // folder.
    sheet->setFolderChooser([&](QWidget*, const QString&) { return std::optional(chosen); });
    sheet->chooseFolderButton()->click();
    // The chosen folder has reached the sheet's field, but Cancel must not store it.
    sheet->cancelPushButton()->click();
    EXPECT_EQ(Preferences::flightsFolder(), folder_.path());

    page.action("preferencesAction")->trigger();
    // The same sheet object is used again after closing, and the chooser set on it is still in
    // place.
    sheet->chooseFolderButton()->click();
    sheet->okPushButton()->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(Preferences::flightsFolder(), chosen);
    EXPECT_EQ(page.flightsPane()->folderLabel()->text(),
              "Folder: " + QDir::toNativeSeparators(chosen));

    // "~/" is the home folder.
    page.action("preferencesAction")->trigger();
    // The path is cleaned as well as expanded: "Gliding/.." cancels out and leaves "Flights 2026"
    // below the home folder.
    sheet->flightsFolderEdit()->setText("~/Gliding/../Flights 2026");
    sheet->okPushButton()->click();
    EXPECT_EQ(Preferences::flightsFolder(), QDir::homePath() + "/Flights 2026");

    // An emptied field goes back to the documents folder's Flights.
    page.action("preferencesAction")->trigger();
    sheet->flightsFolderEdit()->clear();
    sheet->okPushButton()->click();
    // The exact documents folder depends on the machine, so the end of the path is compared, and
    // then that it is not the folder chosen before.
    EXPECT_TRUE(Preferences::flightsFolder().endsWith("/Flights"));
    EXPECT_NE(Preferences::flightsFolder(), chosen);

    // The pane hidden from the View menu stays hidden in the next run.
    EXPECT_TRUE(Preferences::flightsPaneShown());
    app.window()->show();
    ASSERT_TRUE(page.flightsPane()->isVisible());
    page.action("flightsPaneAction")->trigger();
    EXPECT_FALSE(Preferences::flightsPaneShown());
    // A second application in the same process reads the same settings file, which stands for the
    // next start of the program.
    TestAppDelegate next;
    next.window()->show();
    const WindowPage nextPage(next.window());
    EXPECT_FALSE(nextPage.flightsPane()->isVisible());
    EXPECT_FALSE(nextPage.action("flightsPaneAction")->isChecked());
}

// Saved tracks go into the logbook, files are added from the File menu's
// command, and a row of the logbook opens its flight in the preview.
TEST_F(FlightsTest, SavedFlightsAndAddedFilesFillTheLogbook) {
    connectWith({flight(1, 6), flight(2, 7), flight(3, 8)});
    dialog_->path = inFolder("chosen.igc");
    app.downloadTracklog();
    std::string error;
    ASSERT_NE(logbook()->library(), nullptr);
    // The first save put one flight into the library. The reason in error is shown if the check
    // fails.
    EXPECT_EQ(logbook()->library()->flights(error)->size(), 1u) << error;
    // Flight 1 again, in the same bytes: known already.
    app.saveNewFlights();
    // Three flights were saved in the run, but the first has the same bytes as chosen.igc and is
    // not entered twice: 1 + 2 = 3.
    EXPECT_EQ(logbook()->library()->flights(error)->size(), 3u) << error;
    // A KML track is no flight for the logbook.
    app.window()->findChild<QAbstractButton*>("kmlRadioButton")->click();
    dialog_->path = inFolder("chosen.kml");
    app.downloadTracklog();
    // The download to KML succeeded as a file but left the library as it was.
    EXPECT_EQ(logbook()->library()->flights(error)->size(), 3u);

    const QTemporaryDir others;
    writeStyles(std::filesystem::path(others.path().toStdString()));
    prompt_->questions.clear();
    logbook()->addFiles({others.path()});
    // broken.igc is named in the alert; the others are in.
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_TRUE(prompt_->questions[0].detailedText.contains("broken.igc"));

    app.window()->show();
    LogbookPane* pane = logbook()->pane();
    pane->toggleViewAction()->trigger();
    ASSERT_TRUE(pane->isVisible());
    EXPECT_TRUE(Preferences::logbookPaneShown());
    // Three flights of the instrument and five from the folder of samples; the next test finds the
    // same five on their own.
    EXPECT_EQ(pane->model()->rowCount(), 8);
    // Looks the row up by the file's name, because its place depends on how the pane sorts. An
    // invalid index means that the file is not shown.
    const QModelIndex plain = [&] {
        for (int row = 0; row < pane->model()->rowCount(); ++row) {
            if (pane->model()->shownFlight(row).path.ends_with("plain.igc")) {
                return pane->model()->index(row, LogbookModel::kSite);
            }
        }
        return QModelIndex();
    }();
    ASSERT_TRUE(plain.isValid());
    // Emits the signal the table sends when a row is opened, by double click or Enter, without
    // depending on where the row is drawn.
    emit pane->table()->activated(plain);
    EXPECT_EQ(page.previewPane()->titleText(), "plain.igc");
}

// The pane on an offscreen render: the filters pick the rows, the totals
// row sums what is shown, the side table sums it per group.
TEST_F(FlightsTest, TheLogbookPaneFiltersAndTotalsWhatItShows) {
    const QTemporaryDir files;
    writeStyles(std::filesystem::path(files.path().toStdString()));
    std::string error;
    // The library file lies in the folder that is added next. It is not taken for a flight: five
    // flights are counted below.
    std::optional<Library> library =
        Library::open(QDir(files.path()).filePath("logbook.sqlite").toStdString(), error);
    ASSERT_TRUE(library) << error;
    Library::AddReport report;
    ASSERT_TRUE(library->add({files.path().toStdString()}, report, error)) << error;

    LogbookPane pane;
    pane.resize(900, 400);
    // The pane is given the flights directly, without a controller or the application's window.
    pane.setFlights(*library->flights(error));
    pane.show();
    ASSERT_FALSE(pane.grab().isNull());
    LogbookModel* model = pane.model();
    EXPECT_EQ(model->rowCount(), 5);
    // The newest flight is in row 0, so the next cells describe the same one.
    EXPECT_EQ(model->index(0, LogbookModel::kDate).data().toString(), "2025-07-03");
    EXPECT_EQ(model->index(0, LogbookModel::kTakeOff).data().toString(), "14:00");
    EXPECT_EQ(model->index(0, LogbookModel::kDuration).data().toString(), "0:45");
    EXPECT_EQ(model->index(0, LogbookModel::kSite).data().toString(), "Col");
    EXPECT_EQ(pane.totalsLabel()->text(), "Total: 5 flights, 4:05 h, 3.7 km");

    // Selects by text, since an index would shift with the flights present. The ASSERT leaves just
    // this lambda, so a missing text is reported and the test goes on with the old choice.
    const auto choose = [](QComboBox* combo, const QString& text) {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    };
    struct Case {
        const char* year;
        const char* glider;
        const char* site;
        const char* text;
        int rows;
        const char* totals;
    };
    // The filters work together: two flights in 2025, but none of them with Alpha 5. While
    // something is filtered out the row says "Shown" and gives the full number at the end; the
    // last case lifts all filters and it says "Total" again, with the 4:05 h from before.
    const Case cases[] = {
        {"2025", "All gliders", "All sites", "", 2, "Shown: 2 flights, 1:45 h, 0.0 km (of 5)"},
        {"All years", "No glider", "All sites", "", 1, "Shown: 1 flight, 0:45 h, 0.0 km (of 5)"},
        {"All years", "All gliders", "Col", "", 3, "Shown: 3 flights, 3:15 h, 3.7 km (of 5)"},
        {"No date", "All gliders", "All sites", "", 1, "Shown: 1 flight, 0:20 h, 0.0 km (of 5)"},
        {"All years", "All gliders", "All sites", "ANN", 1,
         "Shown: 1 flight, 1:30 h, 3.7 km (of 5)"},
        {"2025", "Alpha 5", "All sites", "", 0, "Shown: 0 flights, 0:00 h, 0.0 km (of 5)"},
        {"All years", "All gliders", "All sites", "", 5, "Total: 5 flights, 4:05 h, 3.7 km"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.glider + " " + c.site + " " + c.text);
        // All four filters are set in each case, so nothing is left over from the case before.
        choose(pane.yearCombo(), c.year);
        choose(pane.gliderCombo(), c.glider);
        choose(pane.siteCombo(), c.site);
        pane.searchEdit()->setText(c.text);
        EXPECT_EQ(model->rowCount(), c.rows);
        EXPECT_EQ(pane.totalsLabel()->text(), c.totals);
        EXPECT_FALSE(pane.grab().isNull());
    }

    // Per glider, of the 2025 flights.
    choose(pane.yearCombo(), "2025");
    pane.groupCombo()->setCurrentIndex(1);
    QTableWidget* groups = pane.groupTable();
    // The two groups split the two flights of 2025: 1:00 h for Bravo 2 and, of the 1:45 h in the
    // first case above, 0:45 h without a glider.
    ASSERT_EQ(groups->rowCount(), 2);
    EXPECT_EQ(groups->item(0, 0)->text(), "Bravo 2");
    // Column 0 holds the group's name, column 1 the number of flights and column 2 the hours.
    EXPECT_EQ(groups->item(0, 2)->text(), "1:00");
    EXPECT_EQ(groups->item(1, 0)->text(), "No glider");
    EXPECT_EQ(groups->item(1, 1)->text(), "1");
}

// The context menu's edits reach the library and every flight of a site;
// the export writes what the pane shows.
TEST_F(FlightsTest, TheLogbooksEditsAndExportFollowThePilot) {
    const QTemporaryDir others;
    writeStyles(std::filesystem::path(others.path().toStdString()));
    LogbookController* logbook = this->logbook();
    logbook->addFiles({others.path()});
    app.window()->show();
    logbook->pane()->toggleViewAction()->trigger();
    LogbookModel* model = logbook->pane()->model();
    // Reads allFlights on each call, so it sees the edits made since and also flights the filter
    // hides. It returns a copy, which stays good when the model reloads.
    const auto flightFrom = [&](const char* file) {
        for (const LibraryFlight& flight : model->allFlights()) {
            if (flight.path.ends_with(file)) {
                return flight;
            }
        }
        ADD_FAILURE() << file;
        return LibraryFlight{};
    };
    QStringList asked;
    // Answers by the dialog's title: the comment gets a text with a comma and quotes, a hard case
    // for the export, and the site and the glider both get "Planfait". It also records the
    // proposed text that came with each question.
    logbook->setTextInput([&](const QString& title, const QString&, const QString& text) {
        asked << title + ": " + text;
        return std::optional<QString>(title == "Comment" ? "good day, \"strong\"" : "Planfait");
    });
    logbook->edit(LogbookPane::Edit::siteName, flightFrom("plain.igc"));
    logbook->edit(LogbookPane::Edit::comment, flightFrom("plain.igc"));
    logbook->edit(LogbookPane::Edit::star, flightFrom("plain.igc"));
    logbook->edit(LogbookPane::Edit::glider, flightFrom("gliderless.igc"));
    // Four edits and three questions: the star is switched without asking. A field that was empty
    // proposes an empty text.
    EXPECT_EQ(asked, (QStringList{"Name the Site: Col", "Comment: ", "Glider: "}));
    // The name was given through plain.igc alone, but it belongs to the site, so the other two
    // flights from there carry it too.
    for (const char* file : {"plain.igc", "extended.IGC", "gliderless.igc"}) {
        EXPECT_EQ(flightFrom(file).siteLabel(), "Planfait") << file;
    }
    EXPECT_EQ(flightFrom("plain.igc").comment, "good day, \"strong\"");
    EXPECT_TRUE(flightFrom("plain.igc").star);
    EXPECT_EQ(flightFrom("gliderless.igc").gliderName(), "Planfait");

    // One flight is from 2019, so the export shows whether the pane's filter was applied.
    const int year = logbook->pane()->yearCombo()->findText("2019");
    ASSERT_GE(year, 0);
    logbook->pane()->yearCombo()->setCurrentIndex(year);
    dialog_->path = inFolder("logbook.csv");
    logbook->exportAction()->trigger();
    const QList<QByteArray> lines = fileBytes(inFolder("logbook.csv")).split('\n');
    // Fatal because of the indexes below. The last line ends with a line feed, so the split gives
    // an empty third part.
    ASSERT_EQ(lines.size(), 3); // the header, one flight, the end
    // The file starts with the UTF-8 byte order mark. The literal is in two pieces because "da"
    // are hex digits and would otherwise be read as part of the escape before them.
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF"
                                    "date,take_off_utc,"));
    // The duration appears twice, as decimal hours for calculating and as hours and minutes: 1.50
    // and 1:30. The site has the name given above.
    EXPECT_TRUE(lines[1].startsWith("2019-08-17,2019-08-17T12:00:00Z,2019-08-17T13:30:00Z,1.50,"
                                    "1:30,Alpha 5,Planfait,45.900000,6.200000,"))
        << lines[1].toStdString();
    // The 1 is the star. The comment contains a comma and quotes, so it stands in quotes with the
    // inner ones doubled, as CSV requires.
    EXPECT_TRUE(lines[1].contains(",1,\"good day, \"\"strong\"\"\","));
}

// The library file of the Preferences: beside the settings until chosen, a
// chosen file made and shown at once, a file that is no library refused
// with the reason.
TEST_F(FlightsTest, ThePreferencesChooseTheLogbooksLibraryFile) {
    EXPECT_EQ(Preferences::libraryFile(), settings_.filePath("logbook.sqlite"));
    launch();
    app.window()->show();
    LogbookController* logbook = this->logbook();
    logbook->pane()->toggleViewAction()->trigger();
    const QTemporaryDir others;
    writeStyles(std::filesystem::path(others.path().toStdString()));
    logbook->addFiles({others.path() + "/plain.igc"});
    EXPECT_EQ(logbook->pane()->model()->rowCount(), 1);

    page.action("preferencesAction")->trigger();
    PreferencesWindowController* sheet = page.preferencesSheet();
    EXPECT_EQ(sheet->libraryFileEdit()->text(),
              QDir::toNativeSeparators(settings_.filePath("logbook.sqlite")));
    // The folder Logbooks does not exist yet, so accepting the sheet has to make it along with the
    // file.
    const QString chosen = inFolder("Logbooks/second.sqlite");
    sheet->libraryFileEdit()->setText(chosen);
    sheet->okPushButton()->click();
    EXPECT_EQ(Preferences::libraryFile(), chosen);
    EXPECT_TRUE(QFile::exists(chosen));
    // The new library starts empty; the flight added before stays in the first file and is not
    // carried over.
    EXPECT_EQ(logbook->pane()->model()->rowCount(), 0);

    prompt_->questions.clear();
    // Long enough to be read as a file with content, but with no database header at its start.
    ASSERT_TRUE(writeFile(inFolder("not-a-library"), QByteArray(4096, 'x')));
    page.action("preferencesAction")->trigger();
    sheet->libraryFileEdit()->setText(inFolder("not-a-library"));
    sheet->okPushButton()->click();
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, LogbookController::kUnavailableTitle);
    EXPECT_TRUE(prompt_->questions[0].informativeText.contains("not a database"));
    // A refused file must keep its bytes: the pilot may have picked the wrong one by mistake.
    EXPECT_EQ(fileBytes(inFolder("not-a-library")), QByteArray(4096, 'x'));
    // The flights a run saves do not ask again for each file; the pilot's
    // own add does.
    logbook->addSavedFile(others.path() + "/undated.igc");
    logbook->addSavedFile(others.path() + "/midnight.igc");
    // No library is open now, yet neither call has added a question to the one from the sheet. In
    // a run that saves many flights the same message would otherwise come up for each.
    EXPECT_EQ(prompt_->questions.size(), 1u);
    logbook->addFiles({others.path() + "/undated.igc"});
    EXPECT_EQ(prompt_->questions.size(), 2u);
}

} // namespace
} // namespace tdl::test
