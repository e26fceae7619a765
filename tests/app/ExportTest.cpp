// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "PaintCounter.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "sim/ExchangeCut.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QWindow>

namespace tdl::test {
namespace {

using sim::LogbookResponder;

// Has to equal the time of the fixture's clock, as the expected IGC text is generated from it.
constexpr std::int64_t kDownloadTime = 1367686989;

// Flights are numbered from 1 and last 6, 7, 8 and so on minutes, so a later row means a longer
// download. Each has its own fixed seed: the tracks differ from one another but are the same in
// every run.
std::vector<sim::SimFlight> shortFlights(int count) {
    std::vector<sim::SimFlight> flights;
    for (int i = 0; i < count; ++i) {
        sim::FlightGenerator::Settings settings;
        settings.minutes = 6 + i;
        settings.sampleSeconds = 2;
        settings.seed = static_cast<std::uint32_t>(i + 1);
        flights.push_back(sim::SimFlight::fromPoints(static_cast<std::uint16_t>(i + 1),
                                                     sim::FlightGenerator::generate(settings),
                                                     sim::SimFlightHeader{}));
    }
    return flights;
}

// A file that cannot be opened gives an empty array, just like an empty file. The tests compare
// with text that is not empty, so a missing file still fails them.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log line of a list: `lead`, then one element per line in
// parentheses, separated by commas.
template <class Element>
std::string listLine(const std::string& lead, const std::vector<Element>& elements) {
    // Two elements a and b give the lead, "(", a and b each on a line indented by four spaces,
    // with a comma after a alone, and ")" on its own line. An empty list gives "(" and ")" with
    // one line break between them.
    std::string text = lead + "(";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        text += "\n    " + elements[i].description() + (i + 1 < elements.size() ? "," : "");
    }
    return text + "\n)";
}

// Passes the length explicitly, so a zero byte in the text would be kept rather than end the
// comparison early.
QByteArray bytesOf(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

class ExportTest : public AppFixture {
protected:
    // The flights are set before plugIn(), because the pop-up is filled during the connection
    // set-up. The questions are cleared last, so that a test counts just the alerts it causes
    // itself.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        instrument.logbook().setFlights(shortFlights(3));
        launch();
        plugIn();
        ASSERT_EQ(page.logEntriesCombo()->count(), 3);
        prompt_->questions.clear();
    }

    QString inFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    void chooseFormat(const char* radioName) {
        // Found by object name, so renaming the button in the window breaks this lookup at run
        // time, not at compile time; the assertion then reports it.
        auto* radio = app.window()->findChild<QRadioButton*>(radioName);
        ASSERT_NE(radio, nullptr);
        radio->setChecked(true);
    }

    QTemporaryDir folder;
};

TEST_F(AppFixture, SetUpListsTheFlightsOfTheLogbook) {
    instrument.logbook().setFlights(shortFlights(3));
    launch();
    plugIn();
    // A second reading of the list from the instrument; the titles must match in text and order.
    // The assertion comes first because the optional is dereferenced below.
    const auto flights = app.device()->listFlights();
    ASSERT_TRUE(flights);
    QStringList expected;
    for (const FlightRecord& flight : *flights) {
        expected << QString::fromStdString(flight.recordStringTitle());
    }
    EXPECT_EQ(expected.size(), 3);
    EXPECT_EQ(comboTitles(), expected);
    EXPECT_TRUE(comboTitles().value(0).startsWith("1:"));
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(AppFixture, FailedFlightListEndsConnectedWithAnEmptyPopUp) {
    instrument.logbook().setFlights(shortFlights(2));
    // The fault hits the flight list alone, so serial number, pilot and battery have been read by
    // then. The connection therefore stays up, with the export buttons enabled.
    instrument.logbook().setListFault(LogbookResponder::ListFault::WrongId);
    launch();
    plugIn();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Error downloading flights list");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt_->questions[0].informativeText,
              "Make sure device has the latest firmware version");
    expectConnectedControls();
    EXPECT_EQ(page.logEntriesCombo()->count(), 0);
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1301");
}

TEST_F(ExportTest, TrackIsSavedAsTheChosenFormatUnderItsProposedName) {
    struct Case {
        const char* radio;
        const char* title;
        const char* extension;
        bool igc;
    };
    for (const Case c : {Case{"igcRadioButton", "Exporting IGC file", "igc", true},
                         Case{"kmlRadioButton", "Exporting KML file", "kml", false}}) {
        SCOPED_TRACE(c.extension);
        chooseFormat(c.radio);
        // Index 1 is the second row and so flight number 2, which returns below in the log line,
        // the repeated download and the "-02" of the proposed name.
        page.logEntriesCombo()->setCurrentIndex(1);
        dialog_->calls.clear();
        dialog_->path = inFolder(QString("track-") + c.extension);
        const std::size_t pilotReadsBefore = pilot_->requests().size();
        // Without clearing, a line logged by the set-up or by the round before could satisfy the
        // checks below.
        log.clear();

        app.downloadTracklog();

        // The pilot data are read for every export, KML too.
        EXPECT_GT(pilot_->requests().size(), pilotReadsBefore);
        EXPECT_TRUE(log.contains("Selected record number: 2"));
        EXPECT_TRUE(log.contains("2"));
        EXPECT_TRUE(prompt_->questions.empty());

        // Filled by the download along with the samples. Both writers take them, and the proposed
        // file name is derived from the first.
        HRecord hRecord;
        GRecord gRecord;
        // The flight is downloaded again to build the expected file independently of the export.
        // This works because the simulator returns the same data for the same flight.
        const auto samples =
            app.device()->downloadLocationSamplesForFlightNumber(2, hRecord, gRecord);
        ASSERT_TRUE(samples);
        // An empty track would let the comparison pass while showing very little.
        ASSERT_FALSE(samples->empty());
        const PilotData pilotData = app.device()->downloadPilotData();
        // The IGC writer also takes the software version and the download time; the KML writer
        // takes neither.
        const std::string expected =
            c.igc ? IgcFileWriter::generateIgcFileForSamples(*samples, pilotData, hRecord, gRecord,
                                                             {TDL_VERSION_TEXT, kDownloadTime})
                  : KmlFileWriter::generateKmlFileForSamples(*samples, pilotData, hRecord, gRecord);

        ASSERT_EQ(dialog_->calls.size(), 1u);
        EXPECT_EQ(dialog_->calls[0].title, c.title);
        EXPECT_EQ(dialog_->calls[0].extension, c.extension);
        EXPECT_EQ(dialog_->calls[0].proposedName,
                  QString::fromStdString(TrackFileName::proposedName(hRecord, 2)));
        EXPECT_TRUE(dialog_->calls[0].proposedName.endsWith("-02"));
        // The dialog was given a path without an extension. The same helper that completes such a
        // path works out here where to look for the file.
        const QString saved = SaveDialog::withExtension(*dialog_->path, c.extension);
        EXPECT_EQ(fileBytes(saved), bytesOf(expected));
        // The log holds the complete text of the file, and separately the list of samples it was
        // made from.
        EXPECT_TRUE(log.contains(expected));
        EXPECT_TRUE(log.contains(listLine("", *samples)));
    }
}

TEST_F(ExportTest, LogbookIsSavedAsCsv) {
    dialog_->path = inFolder("logbook");
    app.downloadLogbook();

    const auto flights = app.device()->listFlights();
    ASSERT_TRUE(flights);
    // The title line and each record end in a bare "\n", the last one included. The bytes are
    // compared as they are on disk, so a translation of line ends would show.
    std::string expected = FlightRecord::recordCsvStringTitle() + "\n";
    for (const FlightRecord& flight : *flights) {
        expected += flight.recordCsvString() + "\n";
    }
    ASSERT_EQ(dialog_->calls.size(), 1u);
    EXPECT_EQ(dialog_->calls[0].title, "Exporting flight records into a CSV file");
    EXPECT_EQ(dialog_->calls[0].proposedName, "Tovrin Log Book");
    EXPECT_EQ(dialog_->calls[0].extension, "csv");
    // The path chosen was "logbook"; the missing extension has been added on saving.
    EXPECT_EQ(fileBytes(inFolder("logbook.csv")), bytesOf(expected));
    EXPECT_TRUE(log.contains(listLine("\n\n\n", *flights)));
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(ExportTest, EmptyLogbookWritesTheTitleLineAlone) {
    // Changed after the set-up, while the pop-up still lists three flights. That the file holds no
    // records shows that the export reads the logbook anew instead of using the pop-up.
    instrument.logbook().setFlights({});
    dialog_->path = inFolder("empty");
    app.downloadLogbook();
    EXPECT_EQ(fileBytes(inFolder("empty.csv")),
              bytesOf(FlightRecord::recordCsvStringTitle() + "\n"));
}

TEST_F(ExportTest, CancelledDialogWritesNothing) {
    // A dialog without a path stands for a user who cancels. Both exports get as far as asking,
    // hence two calls, and then end without a file or an alert.
    dialog_->path.reset();
    app.downloadTracklog();
    app.downloadLogbook();
    EXPECT_EQ(dialog_->calls.size(), 2u);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(ExportTest, FileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    // The parent folder does not exist, so opening the file fails after a download that went well.
    // It must not be created on the way either, which the empty listing checks.
    const QString path = inFolder("no-such-folder/track");
    dialog_->path = path;
    app.downloadTracklog();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "The file could not be saved");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    // The alert names the path with its extension, that is, the file actually tried and not the
    // text typed.
    EXPECT_TRUE(prompt_->questions[0].informativeText.contains(path + ".igc"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(ExportTest, FailedDownloadsAreReportedAndWriteNothing) {
    dialog_->path = inFolder("never");
    // The track's fault is set first and the list's just before the logbook export, so each export
    // meets a failure of its own kind.
    instrument.logbook().setSectorFault(LogbookResponder::SectorFault::ShortHead, 1);
    app.downloadTracklog();
    instrument.logbook().setListFault(LogbookResponder::ListFault::WrongId);
    app.downloadLogbook();

    ASSERT_EQ(prompt_->questions.size(), 2u);
    EXPECT_EQ(prompt_->questions[0].title, "Error dowloading track log");
    EXPECT_EQ(prompt_->questions[1].title, "Error dowloading logbook");
    for (const auto& question : prompt_->questions) {
        EXPECT_EQ(question.buttons, QStringList{"Ok"});
        EXPECT_EQ(question.informativeText, "Make sure device has the latest firmware version");
        EXPECT_EQ(question.detailedText, "") << "the instrument is still there";
    }
    // The download comes before the save dialog, so after a failure the user is not asked for a
    // name in vain.
    EXPECT_TRUE(dialog_->calls.empty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// An instrument pulled out in the middle of a download: the alert's detail
// says so, whatever its advice says.
TEST_F(AppFixture, AnInstrumentPulledOutDuringADownloadIsNamedInTheAlert) {
    instrument.logbook().setFlights(shortFlights(3));
    // The cut is set before plugIn() starts the instrument, which is why this test does not use
    // ExportTest, whose SetUp() has already done so. Being of the kind Track, it lets the flight
    // list through, and the three rows still appear.
    instrument.setExchangeCut(sim::ExchangeCut(sim::ExchangeCut::Kind::Track, 1000));
    launch();
    plugIn();
    ASSERT_EQ(page.logEntriesCombo()->count(), 3);
    prompt_->questions.clear();
    app.downloadTracklog();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Error dowloading track log");
    EXPECT_EQ(prompt_->questions[0].detailedText,
              "The instrument was disconnected during the download.");
}

TEST_F(ExportTest, LongDownloadShowsItsProgressAtOnceAtABoundedRate) {
    app.window()->show();
    // Paint events reach the label only once the window is exposed, which may take the platform a
    // moment. The loop is bounded, so a window that stays unexposed makes the count fail instead
    // of hanging the test.
    for (int i = 0; i < 10 && !app.window()->windowHandle()->isExposed(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    PaintCounter counter(page.activityLabel());
    // The dialog counts as cancelled, so the status line ends empty; a completed save would leave
    // its "Saved" text there.
    dialog_->path.reset();
    // The third flight is the longest, 8 minutes, and gives the download enough sectors to last
    // several intervals.
    page.logEntriesCombo()->setCurrentIndex(2);
    // At the line rate the 15 sectors take about 0.35 s.
    instrument.post([](sim::SimLink& link) { link.setBytesPerSecond(11520); });
    QElapsedTimer download;
    download.start();
    app.downloadTracklog();
    const qint64 elapsed = download.elapsed();
    // One paint when it starts, one when it ends, and in between progress at
    // most every 100 ms rather than after every sector; no event loop ran.
    EXPECT_GE(counter.paints, 3);
    // With about 350 ms this allows 3 + 2 = 5 paints, whereas painting after each of the 15
    // sectors would come to 17 with the first and the last.
    EXPECT_LE(counter.paints, elapsed / 100 + 2);
    EXPECT_EQ(page.activityLabel()->text(), "");
}

TEST_F(ExportTest, ASaveConfirmsItselfInTheStatusLine) {
    // The confirmation shows the final path, with the extension added and in the separators of the
    // platform.
    dialog_->path = inFolder("book");
    app.downloadLogbook();
    EXPECT_EQ(page.activityLabel()->text(),
              "Saved " + QDir::toNativeSeparators(inFolder("book.csv")));
    EXPECT_TRUE(prompt_->questions.empty());
}

// A flight file cannot carry 8-bit text, nor a control character that would
// end a header line and forge the next: the refusal comes before the save
// dialog and names the pilot data field that holds it.
TEST_F(ExportTest, PilotDataAFileCannotCarryIsRefusedNamingItsField) {
    struct Case {
        // The caption is looked for with its quotation marks, so the word "Pilot" elsewhere in the
        // message does not satisfy the check.
        RecordField field;
        const char* caption;
        const char* text;
    };
    for (const Case c :
         {Case{PilotData::kPilot, "\"Pilot\"", "J\xFCrgen"},
          Case{PilotData::kGliderType, "\"Glider type\"", "J\xFCrgen"},
          Case{PilotData::kSite, "\"Site\"", "J\xFCrgen"},
          Case{PilotData::kPilot, "\"Pilot\"", "Jane\r\nB1100004624516N00807464EA0222002208"},
          Case{PilotData::kCompetitionClass, "\"Competition class\"", "Open\tA"}}) {
        SCOPED_TRACE(c.caption);
        PilotData record;
        record.setHeaderByte(1);
        record.setFieldText(PilotData::kPilot, "Test Pilot");
        // Replaces the valid name when the case is about the pilot field itself; in the other
        // cases the name stays valid and the field under test is the single bad one.
        record.setFieldText(c.field, c.text);
        // The export reads the pilot data again, so a new record takes effect without plugging the
        // instrument in anew.
        pilot_->setRecord(record);
        prompt_->questions.clear();
        dialog_->calls.clear();
        dialog_->path = inFolder("track");
        chooseFormat("igcRadioButton");
        app.downloadTracklog();

        ASSERT_EQ(prompt_->questions.size(), 1u);
        EXPECT_EQ(prompt_->questions[0].title, "The file could not be saved");
        EXPECT_TRUE(prompt_->questions[0].informativeText.contains(c.caption))
            << prompt_->questions[0].informativeText.toStdString();
        EXPECT_TRUE(dialog_->calls.empty());
        EXPECT_TRUE(
            QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }
}

TEST_F(AppFixture, FlightPopUpScrollsPastTwentyRowsWithItsColumnsAligned) {
    instrument.logbook().setFlights(shortFlights(60));
    launch();
    plugIn();
    QComboBox* combo = page.logEntriesCombo();
    ASSERT_EQ(combo->count(), 60);
    app.window()->show();
    // The popup is opened for real, because its height and scroll range are settled when it is
    // shown.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    const int rowHeight = view->sizeHintForRow(0);
    // Room for about twenty rows, with some tolerance for styles and screens; 60 flights cannot
    // fit, so the scroll bar must have somewhere to go.
    EXPECT_LE(view->viewport()->height(), 21 * rowHeight);
    EXPECT_GE(view->viewport()->height(), 15 * rowHeight);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    combo->hidePopup();

    // Rows are drawn in a fixed-width font with the numbers right-aligned.
    EXPECT_TRUE(QFontInfo(view->font()).fixedPitch());
    auto* delegate = qobject_cast<QStyledItemDelegate*>(combo->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const auto shown = [&](int row) {
        return delegate->displayText(combo->itemText(row), QLocale());
    };
    // Row 8 is flight 9 and row 59 is flight 60. Their colons line up only if the shorter number
    // is padded on the left, as in " 9:" above "60:".
    EXPECT_EQ(shown(8).indexOf(':'), shown(59).indexOf(':')) << shown(8).toStdString();
    // The padding exists in the drawn text alone. The stored title still begins with the number,
    // and the flight number is taken from such a title.
    EXPECT_EQ(shown(8).trimmed(), combo->itemText(8));
    EXPECT_TRUE(combo->itemText(8).startsWith("9:"));
}

} // namespace
} // namespace tdl::test
