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
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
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
    EXPECT_EQ(window->centralWidget(), page.previewPane());
    // The flight has the room the instrument panel leaves.
    EXPECT_GE(view->width(), 400);
    EXPECT_GE(view->map()->height(), view->map()->minimumSizeHint().height());
    EXPECT_GE(view->charts()->height(), view->charts()->minimumSizeHint().height());
    const std::vector<std::string> cut = cutTexts(window);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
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
