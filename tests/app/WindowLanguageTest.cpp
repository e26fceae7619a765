// SPDX-License-Identifier: GPL-3.0-or-later
// The window in the user's language: the catalogues a launch installs, the
// texts, numbers and Qt's own dialogs in German, the languages that keep
// the English texts.
#include "AppFixture.h"
#include "LanguageScope.h"
#include "app/dialogs/SaveDialog.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsTableModel.h"
#include "protocol/MeasurementUnits.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace tdl::test {
namespace {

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

QStringList menuTitles(QMainWindow* window) {
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions()) {
        titles << menu->text();
    }
    return titles;
}

QStringList itemsOf(QMainWindow* window, const QString& title) {
    QStringList items;
    for (const QAction* menu : window->menuBar()->actions()) {
        if (menu->text() == title && menu->menu() != nullptr) {
            for (const QAction* item : menu->menu()->actions()) {
                items << item->text();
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
              (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Gerät", "&Hilfe"}));
    const QStringList file = itemsOf(window, "&Datei");
    for (const char* item : {"IGC öffnen…", "&Track speichern…", "Flugb&uch speichern…",
                             "Zum Flugbuch hinzufügen…", "&Beenden"}) {
        EXPECT_TRUE(file.contains(QString::fromUtf8(item))) << item;
    }
    EXPECT_TRUE(itemsOf(window, "&Hilfe").contains("Ü&ber TDL"));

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

} // namespace
} // namespace tdl::test
