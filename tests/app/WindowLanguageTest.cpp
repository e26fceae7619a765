// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language: the catalogues a launch installs, the
// texts, numbers and Qt's own dialogs in German, the languages that keep
// the English texts.
#include "AppFixture.h"
#include "LanguageScope.h"
#include "app/dialogs/ExportRefusal.h"
#include "app/dialogs/SaveDialog.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/Preferences.h"
#include "app/logbook/LogbookController.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "flightdata/TrackFileName.h"
#include "library/LibraryCsv.h"
#include "protocol/MeasurementUnits.h"
#include "records/FlightRecord.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

namespace tdl::test {
namespace {

constexpr std::int64_t kDownloadTime = 1367686989;

sim::SimFlight flight(std::uint16_t number) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 6;
    settings.sampleSeconds = 2;
    settings.seed = number;
    sim::SimFlight made = sim::SimFlight::fromPoints(
        number, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{});
    made.entry.maxAltitude = 10400;
    made.entry.maxLift = 25; // tenths of a metre per second
    return made;
}

// A menu text as it reads, without the mark of its access key.
QString shown(const QAction* action) {
    return QString(action->text()).remove('&');
}

QStringList menuTitles(QMainWindow* window) {
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions()) {
        titles << shown(menu);
    }
    return titles;
}

QStringList itemsOf(QMainWindow* window, const QString& title) {
    QStringList items;
    for (const QAction* menu : window->menuBar()->actions()) {
        if (shown(menu) == title && menu->menu() != nullptr) {
            for (const QAction* item : menu->menu()->actions()) {
                items << shown(item);
            }
        }
    }
    return items;
}

// The window as a launch under LANGUAGE=de, LC_ALL=de_DE.UTF-8 builds it:
// the language is in place before the window is made.
class GermanWindowScope {
protected:
    LanguageScope german{QLocale(QLocale::German, QLocale::Germany), "de_DE.UTF-8"};
};

class GermanWindowTest : public GermanWindowScope, public AppFixture {};

TEST_F(GermanWindowTest, MenusTheTableAndQtsOwnDialogSpeakGerman) {
    ASSERT_EQ(german.language(), "de");
    QMainWindow* window = app.window();
    // One menu of each title: the rooms that add to a menu find it by its
    // translated title.
    EXPECT_EQ(menuTitles(window),
              (QStringList{"Datei", "Bearbeiten", "Ansicht", "Gerät", "Hilfe"}));
    const QStringList file = itemsOf(window, "Datei");
    for (const char* item : {"IGC öffnen…", "Track speichern…", "Flugbuch speichern…",
                             "Zum Flugbuch hinzufügen…", "Beenden"}) {
        EXPECT_TRUE(file.contains(QString::fromUtf8(item)))
            << item << " in " << file.join(", ").toStdString();
    }
    EXPECT_TRUE(itemsOf(window, "Hilfe").contains("Über TDL"));

    instrument.deviceInfo().setUnits(0);
    instrument.logbook().setFlights({flight(1), flight(2)});
    launch();
    plugIn();
    EXPECT_TRUE(page.serialLabel()->text().startsWith("Seriennummer: "));
    const FlightsTableModel* model = page.flightsPane()->model();
    EXPECT_EQ(model->headerData(FlightsTableModel::kNumber, Qt::Horizontal).toString(), "Flug");
    EXPECT_EQ(model->headerData(FlightsTableModel::kMaxAltitude, Qt::Horizontal).toString(),
              "Max. Höhe (m)");
    // Numbers as the preview writes them; the date keeps its one form.
    EXPECT_EQ(model->index(0, FlightsTableModel::kMaxAltitude).data().toString(), "10.400");
    EXPECT_EQ(model->index(0, FlightsTableModel::kMaxClimb).data().toString(), "2,5");
    const QString date = model->index(0, FlightsTableModel::kDate).data().toString();
    EXPECT_TRUE(date.startsWith("20") && date[4] == '-' && date[7] == '-') << date.toStdString();

    // The save dialog the window opens, with Qt's buttons in German.
    QStringList buttons;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            buttons << button->text();
        }
        filters = dialog->nameFilters();
        dialog->reject();
    });
    FileSaveDialog(window).run("Titel", "flight", "igc");
    EXPECT_TRUE(buttons.contains("S&peichern")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(", ").toStdString();
    EXPECT_EQ(filters, QStringList{"IGC-Dateien (*.igc)"});
}

TEST(WindowLanguage, EnglishAndLanguagesWithoutACatalogueKeepTheTextsAsWritten) {
    struct Case {
        QStringList uiLanguages; // the user's, first choice first
        const char* language;
    };
    const Case cases[] = {
        {{"en-US"}, ""},
        {{"en-GB", "en"}, ""},
        {{"C"}, ""},
        {{"nl-NL", "nl"}, ""},
        {{"ja-JP"}, ""},
        // A German of another country reads the German catalogue.
        {{"de-CH", "de"}, "de"},
        {{"de-AT"}, "de"},
        // The first language that has a catalogue, or English, wins.
        {{"nl-NL", "de-DE"}, "de"},
        {{"en-GB", "de-DE"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiLanguages.join(":").toStdString());
        const LanguageScope scope(QLocale::c(), c.uiLanguages);
        EXPECT_EQ(scope.language(), c.language);
        const bool german = QString(c.language) == "de";
        EXPECT_EQ(QCoreApplication::translate("tdl::MainMenus", "&File"),
                  german ? "&Datei" : "&File");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  german ? "Abbrechen" : "Cancel");
        EXPECT_EQ(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty(), !german);
    }
}

// A refusal the window composes around a field the core names: the field in
// the window's language, the English as the flight's own reason reads.
TEST(WindowLanguage, ARefusalNamesTheCoresFieldInTheWindowsLanguage) {
    const IgcFileWriter::ControlCharacterField pilotField{"Glider type", true};
    const IgcFileWriter::ControlCharacterField headerField{"GPS receiver", false};
    EXPECT_EQ(ExportRefusal::describeUnwritable(pilotField),
              QString::fromUtf8("The pilot data field \"Glider type\" holds a control character "
                                "(such as a line break), which an IGC file cannot carry. Change "
                                "it with Pilot Data… and save again. Nothing was saved."));
    EXPECT_EQ(ExportRefusal::describeUnwritable(headerField),
              "The flight header's \"GPS receiver\" holds a control character (such as a line "
              "break), which an IGC file cannot carry. Nothing was saved.");
    const LanguageScope german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(ExportRefusal::describeUnwritable(pilotField)
                    .startsWith(QString::fromUtf8("Das Feld „Gerätetyp“ der Pilotendaten")));
    EXPECT_TRUE(ExportRefusal::describeUnwritable(headerField)
                    .startsWith(QString::fromUtf8("Das Feld „GPS-Empfänger“ im Kopf des Flugs")));
}

// The window's files, whatever the locale of the user: the window in that
// language, Qt's numbers and the C library's (a decimal comma, other month
// names) in that locale.
struct LocaleCase {
    const char* name;
    QLocale locale;
    const char* cLocale;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class LocaleCaseScope {
protected:
    explicit LocaleCaseScope(const LocaleCase& c) : scope(c.locale, c.cLocale) {}
    LanguageScope scope;
};

class FilesInEveryLocaleTest : public LocaleCaseScope,
                               public AppFixture,
                               public ::testing::WithParamInterface<LocaleCase> {
protected:
    FilesInEveryLocaleTest() : LocaleCaseScope(GetParam()) {}

    QString inFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `make` returns when the C library's locale is "C".
template <class Make> QByteArray inTheCLocale(Make make) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string text = make();
    std::setlocale(LC_ALL, previous.c_str());
    return QByteArray::fromStdString(text);
}

TEST_P(FilesInEveryLocaleTest, TheWindowWritesTheSameBytes) {
    if (GetParam().cLocale != nullptr && !scope.cLocaleSet()) {
        GTEST_SKIP() << "no " << GetParam().cLocale << " locale can be built here";
    }
    ASSERT_TRUE(folder.isValid());
    Preferences::setFlightsFolder(inFolder("flights"));
    instrument.logbook().setFlights({flight(1), flight(2)});
    launch();
    plugIn();
    page.logEntriesCombo()->setCurrentIndex(0);

    // Save Track as IGC (which the logbook takes in) and as KML, Save
    // Logbook, Save New Flights, the logbook's export for spreadsheets.
    page.find<QRadioButton>("igcRadioButton")->setChecked(true);
    dialog_->path = inFolder("track");
    app.downloadTracklog();
    page.find<QRadioButton>("kmlRadioButton")->setChecked(true);
    app.downloadTracklog();
    dialog_->path = inFolder("list");
    app.downloadLogbook();
    page.find<QRadioButton>("igcRadioButton")->setChecked(true);
    page.flightsPane()->saveNewFlightsButton()->click();
    auto* logbook = app.findChild<LogbookController*>();
    ASSERT_NE(logbook, nullptr);
    dialog_->path = inFolder("library");
    logbook->exportShown();

    HRecord hRecord;
    GRecord gRecord;
    const auto samples = app.device()->downloadLocationSamplesForFlightNumber(1, hRecord, gRecord);
    ASSERT_TRUE(samples);
    const PilotData pilotData = app.device()->downloadPilotData();
    const auto flights = app.device()->listFlights();
    ASSERT_TRUE(flights);
    const QByteArray igc = inTheCLocale([&] {
        return IgcFileWriter::generateIgcFileForSamples(*samples, pilotData, hRecord, gRecord,
                                                        {TDL_VERSION_TEXT, kDownloadTime});
    });
    EXPECT_EQ(fileBytes(inFolder("track.igc")), igc);
    EXPECT_EQ(fileBytes(inFolder("track.kml")), inTheCLocale([&] {
                  return KmlFileWriter::generateKmlFileForSamples(*samples, pilotData, hRecord,
                                                                  gRecord);
              }));
    EXPECT_EQ(fileBytes(inFolder("list.csv")), inTheCLocale([&] {
                  std::string text = FlightRecord::recordCsvStringTitle() + "\n";
                  for (const FlightRecord& record : *flights) {
                      text += record.recordCsvString() + "\n";
                  }
                  return text;
              }));
    const QString newFile =
        QString::fromStdString(TrackFileName::proposedName(hRecord, 1)) + ".igc";
    EXPECT_EQ(fileBytes(QDir(inFolder("flights")).filePath(newFile)), igc);
    const std::vector<LibraryFlight> indexed = logbook->pane()->model()->shownFlights();
    ASSERT_FALSE(indexed.empty());
    EXPECT_EQ(fileBytes(inFolder("library.csv")).toStdString(),
              inTheCLocale([&] { return LibraryCsv::text(indexed); }).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, FilesInEveryLocaleTest,
    ::testing::Values(
        LocaleCase{"C", QLocale::c(), nullptr},
        LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), "de_DE.UTF-8"},
        LocaleCase{"French", QLocale(QLocale::French, QLocale::France), "fr_FR.UTF-8"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tdl::test
