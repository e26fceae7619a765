// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout on the screens pilots have: 1366 x 768 and
// 1920 x 1080 pixels at 100 %, 1920 x 1080 at 200 % (the screen comes from
// QT_QPA_PLATFORM's configuration file). The window opens within the
// screen and keeps its size when a flight is shown; no label is cut or
// elided; the flight view has room.
#include "AppFixture.h"
#include "LanguageScope.h"
#include "WindowPage.h"
#include "app/flights/Preferences.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/preview/FlightPreviewController.h"
#include "app/preview/FlightPreviewPane.h"
#include "app/widgets/ElidingLabel.h"
#include "app/widgets/ScreenBoundScrollArea.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tdl::test {
namespace {

IgcFlight circlingFlight() {
    IgcFlight flight;
    flight.header.date = 1626220800; // 2021-07-14
    for (int i = 0; i < 3 * 3600; ++i) {
        const double turn = i / 20.0;
        flight.points.push_back({1626256800 + i, 46.0 + i * 1e-5 + 0.002 * std::sin(turn),
                                 8.0 + i * 1e-5 + 0.003 * std::cos(turn),
                                 1200 + static_cast<int>(700 * std::sin(i / 900.0)),
                                 1210 + static_cast<int>(700 * std::sin(i / 900.0)), true});
    }
    return flight;
}

// The labels and buttons shown whose text does not fit their width.
std::vector<std::string> cutTexts(const QWidget* window) {
    std::vector<std::string> cut;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || label->wordWrap()) {
            continue;
        }
        if (const auto* eliding = qobject_cast<const ElidingLabel*>(label)) {
            if (eliding->shownText() != eliding->text()) {
                cut.push_back(label->text().toStdString());
            }
            continue;
        }
        if (label->width() < label->sizeHint().width() - 1) {
            cut.push_back(label->text().toStdString());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(window) && !button->text().isEmpty() &&
            button->width() < button->sizeHint().width() - 1) {
            cut.push_back(button->text().toStdString());
        }
    }
    return cut;
}

TEST(WindowLayout, OpensWithinTheScreenAndGivesTheFlightTheRoom) {
    TestAppDelegate app;
    QMainWindow* window = app.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);
    const QRect screen = window->screen()->availableGeometry();
    const QSize opened = window->size();
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << screen.width() << "x" << screen.height() << " holds no " << window->width() << "x"
        << window->height() << " at " << window->geometry().x() << "," << window->geometry().y()
        << " on " << screen.x() << "," << screen.y();

    const WindowPage page(window);
    page.previewPane()->showFlight(circlingFlight(), "flight.igc");
    QTest::qWait(50);
    EXPECT_EQ(window->size(), opened);
    EXPECT_TRUE(screen.contains(window->frameGeometry()));

    FlightView* view = page.flightView();
    EXPECT_TRUE(window->centralWidget()->isAncestorOf(page.previewPane()));
    // The flight has the room the instrument panel leaves.
    EXPECT_GE(view->width(), 400);
    EXPECT_GE(view->map()->height(), view->map()->minimumSizeHint().height());
    EXPECT_GE(view->charts()->height(), view->charts()->minimumSizeHint().height());
    const std::vector<std::string> cut = cutTexts(window);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

// The instrument panel and the flights table below it each have their
// height: neither is laid over the other, the flights pane's title shows.
TEST(WindowLayout, TheInstrumentPanelAndTheFlightsPaneStandApart) {
    TestAppDelegate app;
    QMainWindow* window = app.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(20);
    const auto* instrument = window->findChild<QDockWidget*>("instrumentDock");
    auto* flights = window->findChild<QDockWidget*>("flightsPane");
    ASSERT_TRUE(instrument && flights);
    // As the window opens, and with the pane closed and opened again.
    for (const bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "reopened" : "opened");
        if (reopened) {
            flights->hide();
            QTest::qWait(20);
            flights->show();
            QTest::qWait(20);
        }
        ASSERT_TRUE(flights->isVisible());
        EXPECT_FALSE(instrument->geometry().intersects(flights->geometry()));
        EXPECT_GE(flights->height(), flights->minimumSizeHint().height());
    }
}

// The instrument panel's controls shown lower than they ask to be.
std::vector<std::string> squashedControls(const QWidget* panel) {
    std::vector<std::string> squashed;
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
        const bool input = qobject_cast<const QAbstractButton*>(control) ||
                           qobject_cast<const QComboBox*>(control);
        if (input && control->isVisibleTo(panel) &&
            control->height() < control->sizeHint().height()) {
            squashed.push_back(control->objectName().toStdString() + " " +
                               std::to_string(control->height()) + " of " +
                               std::to_string(control->sizeHint().height()));
        }
    }
    return squashed;
}

// Large text at 1200 x 800: with the screen's fonts (twice the size under
// QT_FONT_DPI=192) no label is cut; with those and with an 18 pt font in a
// high-contrast palette the panel's controls have their full height and the
// charts' legend fits their width.
TEST(WindowLayout, LargeTextCutsNothingAt1200By800) {
    const QFont font = QApplication::font();
    const QPalette palette = QApplication::palette();
    for (const bool eighteenPoints : {false, true}) {
        if (eighteenPoints) {
            QFont large = font;
            large.setPointSize(18);
            QApplication::setFont(large);
            QPalette contrast;
            contrast.setColor(QPalette::Window, Qt::black);
            contrast.setColor(QPalette::Base, Qt::black);
            contrast.setColor(QPalette::WindowText, Qt::white);
            contrast.setColor(QPalette::Text, Qt::white);
            contrast.setColor(QPalette::ButtonText, Qt::white);
            contrast.setColor(QPalette::Button, Qt::black);
            QApplication::setPalette(contrast);
        }
        TestAppDelegate app;
        QMainWindow* window = app.window();
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const WindowPage page(window);
        page.previewPane()->showFlight(circlingFlight(), "flight.igc");
        QTest::qWait(50);
        const std::string what = eighteenPoints ? "18 pt" : "screen fonts";
        if (!eighteenPoints) {
            const std::vector<std::string> cut = cutTexts(window);
            EXPECT_TRUE(cut.empty()) << what << ": " << ::testing::PrintToString(cut);
        }
        const std::vector<std::string> squashed = squashedControls(page.find<QWidget>("panel"));
        EXPECT_TRUE(squashed.empty()) << what << ": " << ::testing::PrintToString(squashed);
        FlightChartsView* charts = page.flightView()->charts();
        EXPECT_LE(charts->legendWidth(), charts->width()) << what;
    }
    QApplication::setFont(font);
    QApplication::setPalette(palette);
}

// A part of the window in a scroll area bound to the screen: laid out as if
// there were none while the screen has room, it scrolls its controls at
// their full height when squeezed, and asks for no more than its share.
TEST(ScreenBoundScrollArea, ScrollsRatherThanSqueezingAndAsksForItsShareAtMost) {
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    std::vector<QPushButton*> buttons;
    for (int i = 0; i < 12; ++i) {
        buttons.push_back(new QPushButton(QString("Button %1").arg(i)));
        layout->addWidget(buttons.back());
    }
    ScreenBoundScrollArea area(contents, {0.5, 0.5});
    // Measured inside the area: a widget of its own has other margins.
    const QSize least = contents->minimumSizeHint();
    const QSize screen = area.screen()->availableGeometry().size();
    EXPECT_GE(area.minimumSizeHint().height(), std::min(least.height(), screen.height() / 2));
    EXPECT_LE(area.minimumSizeHint().height(), screen.height() / 2);
    EXPECT_GT(area.minimumSizeHint().width(), least.width()) << "room for a scroll bar";

    area.resize(least.width() + 40, least.height() * 2);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    EXPECT_EQ(contents->height(), area.viewport()->height()) << "fills the room";
    EXPECT_EQ(area.verticalScrollBar()->maximum(), 0);

    area.resize(least.width() + 40, least.height() / 2);
    QTest::qWait(20);
    EXPECT_GE(contents->height(), least.height()) << "scrolls at full height";
    EXPECT_GT(area.verticalScrollBar()->maximum(), 0);
    for (const QPushButton* button : buttons) {
        EXPECT_GE(button->height(), button->sizeHint().height());
    }
}

// The window in German, connected, its folder line telling that the marks
// come with a first download: the longer texts fit as well.
class GermanScope {
protected:
    LanguageScope german{QLocale(QLocale::German, QLocale::Germany)};
};

class GermanLayoutTest : public GermanScope, public AppFixture {};

TEST_F(GermanLayoutTest, TheGermanTextsFit) {
    ASSERT_EQ(german.language(), "de");
    Preferences::setFlightsFolder(QDir::tempPath() + "/Flights");
    sim::FlightGenerator::Settings settings;
    settings.minutes = 6;
    settings.sampleSeconds = 2;
    instrument.logbook().setFlights({sim::SimFlight::fromPoints(
        1, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{})});
    launch();
    plugIn();
    QMainWindow* window = app.window();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const WindowPage page(window);
    page.previewPane()->showFlight(circlingFlight(), "flight.igc");
    QTest::qWait(50);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
    const std::vector<std::string> cut = cutTexts(window);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

} // namespace
} // namespace tdl::test
