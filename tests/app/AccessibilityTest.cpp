// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader and the keyboard meet it: names that carry
// the values, the saved marks in words, status messages announced, Tab out
// of the flights table, an access letter on every menu command and a View
// command for each part of the window.
#include "AppFixture.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/FocusFrame.h"
#include "app/flightview/MapView.h"
#include "app/widgets/StatusLine.h"
#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <map>

namespace tdl::test {
namespace {

// The name changes status bars announce while it is installed. Qt hands
// them on only while a screen reader's bus is there (the accessibility walk
// runs these tests on one).
class Announcements {
public:
    static constexpr const char* kInactive =
        "no accessibility bus: tests/app/atspi-walk runs this on one";

    Announcements() {
        heard().clear();
        QAccessible::installUpdateHandler(&Announcements::hear);
    }
    ~Announcements() { QAccessible::installUpdateHandler(nullptr); }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    // The names announced by status bars, in order.
    static QStringList& heard() {
        static QStringList said;
        return said;
    }

private:
    static void hear(QAccessibleEvent* event) {
        QAccessibleInterface* source = event->accessibleInterface();
        // A cleared line has nothing to say.
        if (event->type() == QAccessible::NameChanged && source &&
            source->role() == QAccessible::StatusBar &&
            !source->text(QAccessible::Name).isEmpty()) {
            heard() << source->text(QAccessible::Name);
        }
    }
};

QString accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("(no interface)");
}

class AccessibilityTest : public AppFixture {
protected:
    // Connected, with three short flights in the logbook.
    void connectWithFlights() {
        std::vector<sim::SimFlight> flights;
        for (std::uint16_t number = 1; number <= 3; ++number) {
            sim::FlightGenerator::Settings settings;
            settings.minutes = 2;
            settings.sampleSeconds = 2;
            settings.seed = number;
            flights.push_back(
                sim::SimFlight::fromPoints(number, sim::FlightGenerator::generate(settings), {}));
        }
        instrument.logbook().setFlights(std::move(flights));
        launch();
        plugIn();
    }

    void showWindow() {
        app.window()->resize(1200, 800);
        app.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
        QApplication::setActiveWindow(app.window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    }

    // The table's cell as a screen reader reads it.
    QString cellName(int row, int column) const {
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(page.flightsPane()->table());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QString("(no cell)");
    }

    QString headerName(int column) const {
        QAccessibleInterface* table =
            QAccessible::queryAccessibleInterface(page.flightsPane()->table());
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
        if (!cell) {
            return "(no cell)";
        }
        // The header cells are the caller's: handed to Qt's register to be
        // deleted.
        QString name("(no header)");
        for (QAccessibleInterface* header : cell->tableCellInterface()->columnHeaderCells()) {
            if (name == "(no header)") {
                name = header->text(QAccessible::Name);
            }
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        }
        return name;
    }

    QWidget* focused() const { return QApplication::focusWidget(); }
};

TEST_F(AccessibilityTest, BatteryGaugeIsNamedWithTheVoltageItShows) {
    QProgressBar* gauge = page.batteryVoltageIndicator();
    launch();
    EXPECT_EQ(accessibleName(gauge), "Battery");
    instrument.deviceInfo().setBatteryVoltage(39);
    plugIn();
    EXPECT_EQ(accessibleName(gauge), "Battery 3.9 V");
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(gauge)->text(QAccessible::Description).isEmpty());
    pullOut();
    EXPECT_EQ(accessibleName(gauge), "Battery");
    instrument.deviceInfo().setBatteryVoltage(42);
    plugIn();
    EXPECT_EQ(accessibleName(gauge), "Battery 4.2 V");
}

// The table is "Flights"; the ✔ column is "Saved", each cell saying whether
// and as what.
TEST_F(AccessibilityTest, FlightsTableSaysItsSavedMarksInWords) {
    connectWithFlights();
    QTableView* table = page.flightsPane()->table();
    FlightsTableModel* model = page.flightsPane()->model();
    ASSERT_GE(model->rowCount(), 2);
    EXPECT_EQ(accessibleName(table), "Flights");
    EXPECT_EQ(headerName(FlightsTableModel::kSaved), "Saved");
    EXPECT_EQ(headerName(FlightsTableModel::kNumber), "Flight");

    const std::int32_t number = model->flights().front().flightNumber;
    model->markSaved(number, "2013-05-04-XTR-1A2-01.igc");
    // Read as the table shows the rows (newest first), through its sorting.
    std::map<QString, QString> said;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        said[cellName(row, FlightsTableModel::kNumber)] = cellName(row, FlightsTableModel::kSaved);
    }
    for (const FlightRecord& flight : model->flights()) {
        EXPECT_EQ(said[QString::number(flight.flightNumber)],
                  flight.flightNumber == number ? "saved as 2013-05-04-XTR-1A2-01.igc"
                                                : "not saved")
            << "flight " << flight.flightNumber;
    }
}

// Each message of the status line reaches a screen reader as a status
// bar's name, a repeated one too; clearing the line says nothing.
TEST(StatusLine, AnnouncesEachMessageAsAStatusBar) {
    StatusLine line;
    line.show();
    const Announcements announcements;
    if (!QAccessible::isActive()) {
        GTEST_SKIP() << Announcements::kInactive;
    }
    line.showMessage("Downloading the track of flight 3…");
    line.showMessage(QString());
    line.showMessage("Saved /tmp/a.igc");
    line.showMessage("Saved /tmp/a.igc");
    EXPECT_EQ(Announcements::heard(), (QStringList{"Downloading the track of flight 3…",
                                                   "Saved /tmp/a.igc", "Saved /tmp/a.igc"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->role(), QAccessible::StatusBar);
    EXPECT_EQ(accessibleName(&line), "Saved /tmp/a.igc");
}

// The outcome of a track download is announced when it ends.
TEST_F(AccessibilityTest, SavedTrackIsAnnounced) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    connectWithFlights();
    showWindow();
    const Announcements announcements;
    if (!QAccessible::isActive()) {
        GTEST_SKIP() << Announcements::kInactive;
    }
    dialog_->path = QDir(folder.path()).filePath("track");
    page.downloadTracklogButton()->click();
    const QString saved = QDir::toNativeSeparators(QDir(folder.path()).filePath("track.igc"));
    ASSERT_FALSE(Announcements::heard().isEmpty());
    EXPECT_EQ(Announcements::heard().back(), "Saved " + saved);
}

// Tab and Shift+Tab leave the flights table; the arrow keys move within.
TEST_F(AccessibilityTest, TabLeavesTheFlightsTable) {
    connectWithFlights();
    showWindow();
    QTableView* table = page.flightsPane()->table();
    ASSERT_GE(table->model()->rowCount(), 2);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        table->setFocus(Qt::OtherFocusReason);
        table->setCurrentIndex(table->model()->index(0, FlightsTableModel::kNumber));
        ASSERT_EQ(focused(), table);
        QTest::keyClick(table, Qt::Key_Down);
        EXPECT_EQ(table->currentIndex().row(), 1);
        QTest::keyClick(focused(), modifiers == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab,
                        modifiers);
        EXPECT_NE(focused(), table) << "modifiers " << modifiers;
        EXPECT_FALSE(table->isAncestorOf(focused()));
    }
}

// Every command of every menu has an access letter, none twice in a menu;
// Save New Flights is among the saving commands and Quit is last.
TEST_F(AccessibilityTest, EveryMenuCommandHasItsOwnAccessLetter) {
    const auto letterOf = [](const QString& text) {
        const qsizetype at = text.indexOf('&');
        return at < 0 || at + 1 >= text.size() ? QChar() : text[at + 1].toLower();
    };
    QMenuBar* bar = app.window()->menuBar();
    std::map<QChar, QString> titles;
    for (QAction* menu : bar->actions()) {
        EXPECT_FALSE(letterOf(menu->text()).isNull()) << menu->text().toStdString();
        EXPECT_TRUE(titles.emplace(letterOf(menu->text()), menu->text()).second)
            << menu->text().toStdString();
        std::map<QChar, QString> letters;
        for (QAction* action : menu->menu()->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            const std::string where = (menu->text() + " ▸ " + action->text()).toStdString();
            const QChar letter = letterOf(action->text());
            EXPECT_FALSE(letter.isNull()) << where;
            const auto [taken, fresh] = letters.emplace(letter, action->text());
            EXPECT_TRUE(fresh) << where << " shares its letter with "
                               << taken->second.toStdString();
        }
    }
    const QList<QAction*> file = bar->actions().front()->menu()->actions();
    EXPECT_EQ(file.back(), page.action("quitAction"));
    EXPECT_LT(file.indexOf(page.action("saveTrackAction")),
              file.indexOf(page.action("saveNewFlightsAction")));
    EXPECT_EQ(file.indexOf(page.action("saveNewFlightsAction")),
              file.indexOf(page.action("saveLogbookAction")) + 1);
}

// Return in the main window presses no button, so none is drawn as the
// default.
TEST_F(AccessibilityTest, NoButtonOfTheMainWindowIsDrawnAsDefault) {
    for (const QPushButton* button : app.window()->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << button->objectName().toStdString();
    }
}

// The View menu takes the keyboard to each part of the window; the map and
// the charts show that they have it.
TEST_F(AccessibilityTest, ViewMenuTakesTheKeyboardToEachPart) {
    launch();
    plugIn();
    showWindow();
    FlightView* flight = page.flightView();
    const struct {
        const char* action;
        QWidget* focus;
    } cases[] = {
        {"focusFlightAction", flight},
        {"focusMapAction", flight->map()},
        {"focusChartsAction", flight->charts()},
        {"focusInstrumentAction", page.logEntriesCombo()},
    };
    for (const auto& c : cases) {
        page.action(c.action)->trigger();
        EXPECT_EQ(focused(), c.focus) << c.action;
    }
    page.action("focusFlightAction")->trigger();
    EXPECT_TRUE(FocusFrame::shown(*flight->map()));
    EXPECT_TRUE(FocusFrame::shown(*flight->charts()));
    page.action("focusInstrumentAction")->trigger();
    EXPECT_FALSE(FocusFrame::shown(*flight->map()));

    // A pane shown again takes the keyboard.
    QAction* flights = page.action("flightsPaneAction");
    if (flights->isChecked()) {
        flights->trigger();
    }
    flights->trigger();
    QTest::qWait(20);
    EXPECT_EQ(focused(), page.flightsPane()->table());
}

} // namespace
} // namespace tdl::test
