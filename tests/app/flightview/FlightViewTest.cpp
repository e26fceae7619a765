// SPDX-License-Identifier: GPL-3.0-or-later
// The flight view: the readout against known fixes, the cursor moved by
// keys, the charts and the map, a part chosen on the charts shown on the
// map, and the colours in light and dark.
#include "app/flightview/FlightView.h"

#include "FlightFixtures.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightReadout.h"
#include "app/flightview/FlightTrack.h"
#include "app/flightview/MapView.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace tdl::test {
namespace {

using Field = FlightReadout::Field;

// Each row checks one field of one fix as the exact text shown, including the typographic minus
// and the dash for a value that cannot be given. The figures follow from the flight: one fix a
// second, pressure altitude rising 2 m/s from 1000 m for 60 s and then sinking 3 m/s, so fix 20
// stands at 1040 m.
TEST(FlightReadout, SaysWhatIsKnownOfEachFix) {
    const FlightTrack track(climbThenSink());
    IgcFlight noSensor = climbThenSink();
    // A pressure altitude of 0 in each fix is what marks a flight without a sensor, so the whole
    // column has to be cleared, not just a few fixes.
    for (IgcFlight::Point& point : noSensor.points) {
        point.pressureAltitude = 0;
    }
    // Only the flag changes here; the GPS altitude stays in the point. The readout has to go by
    // the flag to show a dash for fix 30.
    noSensor.points[30].valid = false;
    const FlightTrack gpsOnly(std::move(noSensor));
    // The local time depends on the zone's rules for the flight's own date, which is why the
    // expected offset is the summer one, two hours ahead of UTC.
    const QTimeZone zurich("Europe/Zurich");
    struct Case {
        const FlightTrack* track;
        std::size_t index;
        Field field;
        const char* expected;
    };
    // The table holds pointers to the two tracks, so both must be built before it and outlive it.
    // Fix 75 over the window runs from fix 65 (1105 m) to 1075 m, 30 m lost in 10 s, hence −3.0
    // m/s.
    const Case cases[] = {
        {&track, 0, Field::timeUtc, "10:00:00"},
        {&track, 75, Field::timeUtc, "10:01:15"},
        {&track, 75, Field::timeLocal, "12:01:15 (UTC+02:00)"},
        {&track, 20, Field::pressureAltitude, "1040 m"},
        {&track, 20, Field::gpsAltitude, "1030 m"},
        // No fix 10 s before the first ten.
        {&track, 5, Field::climbOverWindow, "—"},
        {&track, 5, Field::climbSinceLastFix, "+2.0 m/s"},
        {&track, 0, Field::climbSinceLastFix, "—"},
        {&track, 20, Field::climbOverWindow, "+2.0 m/s"},
        {&track, 75, Field::climbOverWindow, "−3.0 m/s"},
        {&track, 61, Field::climbSinceLastFix, "−3.0 m/s"},
        // Across the top: 10 s from fix 55 (1110 m) to 65 (1105 m).
        {&track, 65, Field::climbOverWindow, "−0.5 m/s"},
        {&track, 0, Field::groundSpeed, "—"},
        {&track, 40, Field::groundSpeed, "36.0 km/h"},
        {&track, 0, Field::distanceFromLaunch, "0.00 km"},
        {&track, 100, Field::distanceFromLaunch, "1.00 km"},
        // Without a pressure sensor the climb comes from the GPS, and a
        // 2D fix has no GPS altitude.
        {&gpsOnly, 20, Field::pressureAltitude, "—"},
        {&gpsOnly, 75, Field::climbOverWindow, "+1.0 m/s"},
        {&gpsOnly, 30, Field::gpsAltitude, "—"},
        {&gpsOnly, 31, Field::climbSinceLastFix, "+1.0 m/s"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlightReadout::of(*c.track, c.index, zurich).value(c.field), c.expected)
            << "fix " << c.index << ", " << FlightReadout::label(c.field).toStdString();
    }
}

// A time before the first fix or after the last gives the nearest end, and a time between two
// fixes gives the closer one. With a pause in the recording, the index can't be worked out from
// the seconds since the start.
TEST(FlightTrack, FindsTheFixNearestInTime) {
    IgcFlight flight = climbThenSink(10);
    flight.points[5].time += 20; // a pause: 10:00:04, then 10:00:25
    // The later fixes move along with fix 5 so that the times still ascend: fix 6 is now at 26 s
    // and fix 9 at 29 s.
    for (std::size_t i = 6; i < flight.points.size(); ++i) {
        flight.points[i].time += 20;
    }
    const FlightTrack track(std::move(flight));
    // The pause lies between 4 s and 25 s, with its middle at 14.5 s. So 14 s still belongs to fix
    // 4 and 15 s already to fix 5.
    const struct {
        double time;
        std::size_t index;
    } cases[] = {{kStart - 100.0, 0}, {kStart + 1.4, 1},  {kStart + 1.6, 2},  {kStart + 14.0, 4},
                 {kStart + 15.0, 5},  {kStart + 26.0, 6}, {kStart + 999.0, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(track.indexAt(c.time), c.index) << c.time - kStart;
    }
}

// Each test gets its own view with the flight loaded and the window on screen, so a cursor, span
// or zoom left by one test can't reach the next.
class FlightViewTest : public ::testing::Test {
protected:
    // The wait matters because tests turn times and coordinates into pixels, which needs the final
    // layout. If it fails, the ASSERT here keeps the test body from running.
    void SetUp() override {
        view.resize(800, 700);
        view.showFlight(climbThenSink(), "flight.igc");
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    FlightView view;
};

// The steps form one sequence, each starting from the fix the step before it reached. A step past
// either end stays there: Left at fix 0 remains at 0 and Right at fix 120 remains at 120.
TEST_F(FlightViewTest, ArrowKeysStepTheCursorFixByFixAndTheReadoutFollows) {
    view.setFocus();
    const struct {
        Qt::Key key;
        std::size_t index;
        const char* time;
    } steps[] = {
        {Qt::Key_Right, 0, "10:00:00"}, // the first press puts the cursor on
        {Qt::Key_Right, 1, "10:00:01"},   {Qt::Key_Left, 0, "10:00:00"},
        {Qt::Key_Left, 0, "10:00:00"},    {Qt::Key_PageDown, 60, "10:01:00"},
        {Qt::Key_End, 120, "10:02:00"},   {Qt::Key_Right, 120, "10:02:00"},
        {Qt::Key_PageUp, 60, "10:01:00"}, {Qt::Key_Home, 0, "10:00:00"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(&view, step.key);
        // The index is optional until the cursor is placed, so it is asserted before the next line
        // dereferences it.
        ASSERT_TRUE(view.cursor()->index());
        EXPECT_EQ(*view.cursor()->index(), step.index);
        EXPECT_EQ(view.readoutText(Field::timeUtc), step.time);
    }
    // Keys also reach the view while the map or the charts have focus.
    view.charts()->setFocus();
    // The key goes to the charts widget itself, not the view. The cursor was left at 0 by Home, so
    // it moves to fix 1, at 1000 + 2 m.
    QTest::keyClick(view.charts(), Qt::Key_Right);
    EXPECT_EQ(*view.cursor()->index(), 1u);
    EXPECT_EQ(view.readoutText(Field::pressureAltitude), "1002 m");
}

// What the mouse does to the map and the span, keys do too: + and - zoom
// the map, Ctrl with the arrow keys moves it, Shift+Home and Shift+End show
// the part before and after the cursor.
TEST_F(FlightViewTest, KeysZoomAndMoveTheMapAndChooseAPart) {
    view.setFocus();
    MapView* map = view.map();
    const double zoom = map->zoom();
    QTest::keyClick(&view, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(map->zoom(), zoom + FlightView::kZoomPerKey);
    QTest::keyClick(&view, Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(map->zoom(), zoom);

    // The launch serves as a landmark: where its coordinates fall on the screen shows how far the
    // map has moved. It is read after the zoom is back at its old level, since a different zoom
    // would shift it too.
    const QPointF launch = *map->pixelOf(46.0, 8.0);
    // The offsets are from the launch's first position, not from the previous step. Left moves the
    // picture a quarter to the right, and Right then brings it back to zero. Up and Down do the
    // same vertically.
    const struct {
        Qt::Key key;
        QPointF moved; // the launch's move on the screen, in quarters of the map
    } pans[] = {{Qt::Key_Left, {1, 0}},
                {Qt::Key_Right, {0, 0}},
                {Qt::Key_Up, {0, 1}},
                {Qt::Key_Down, {0, 0}}};
    for (const auto& pan : pans) {
        QTest::keyClick(&view, pan.key, Qt::ControlModifier);
        const QPointF now = *map->pixelOf(46.0, 8.0);
        EXPECT_NEAR(now.x(), launch.x() + pan.moved.x() * map->width() / 4.0, 1) << pan.key;
        EXPECT_NEAR(now.y(), launch.y() + pan.moved.y() * map->height() / 4.0, 1) << pan.key;
    }
    EXPECT_EQ(view.cursor()->index(), std::nullopt) << "Ctrl+arrows move the map alone";

    // Shift+Home takes the cursor as the new end and keeps the start, giving fixes 0 to 40.
    view.cursor()->setIndex(40);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(view.cursor()->first(), 0u);
    EXPECT_EQ(view.cursor()->last(), 40u);
    // Shift+End keeps the end of the span now shown, not the end of the flight. With the cursor at
    // 30 inside 0 to 40 the result is 30 to 40, not 30 to 120.
    view.cursor()->setIndex(30);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.cursor()->first(), 30u);
    EXPECT_EQ(view.cursor()->last(), 40u);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(view.cursor()->wholeFlight());
}

// A screen reader meets the charts as a chart and the map as a picture,
// each with its figures in words, which follow the span shown.
TEST_F(FlightViewTest, ChartsAndMapSayTheirFiguresToAScreenReader) {
    // The interfaces are fetched once and asked for their text again after the span changes, so
    // the description has to be made from the current span on each request.
    QAccessibleInterface* charts = QAccessible::queryAccessibleInterface(view.charts());
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(view.map());
    ASSERT_TRUE(charts && map);
    EXPECT_EQ(charts->role(), QAccessible::Chart);
    EXPECT_EQ(charts->text(QAccessible::Name), "Charts");
    EXPECT_EQ(map->role(), QAccessible::Graphic);
    EXPECT_EQ(map->text(QAccessible::Name), "Map");
    // Pressure from 1000 m up to 1120 m and down to 940 m, GPS 1010 to
    // 1130 m, 10 m/s is 36 km/h; 1200 m north of 46° is 46.0108°.
    const QLocale locale;
    // The numbers are formatted with the default locale, so a group separator, as in 1,120 under
    // US English, is expected in the same form wherever the test runs.
    const auto metres = [&](int low, int high) {
        return QString("%1 to %2 m").arg(locale.toString(low), locale.toString(high));
    };
    const QString whole = charts->text(QAccessible::Description);
    // Each figure is looked for on its own, so the order and the words between them are free to
    // change; a failure names the figure that is lacking.
    for (const QString& figure :
         {QString("10:00:00 to 10:02:00 UTC"), "pressure altitude " + metres(940, 1120),
          "GPS altitude " + metres(1010, 1130), QString("ground speed up to 36 km/h")}) {
        EXPECT_TRUE(whole.contains(figure))
            << whole.toStdString() << " lacks " << figure.toStdString();
    }
    EXPECT_TRUE(whole.contains(QRegularExpression("climb over 10 s −3\\.0 to \\+2\\.0 m/s")))
        << whole.toStdString();
    EXPECT_EQ(map->text(QAccessible::Description).toStdString(),
              "The track of 121 fixes: launch at 10:00:00 UTC at 46.0000° N, 8.0000° E, landing "
              "at 10:02:00 UTC at 46.0108° N, 8.0000° E.");

    // Fixes 0 to 60 are the climb alone. The lowest pressure altitude is then the launch's 1000 m,
    // as the 940 m of the landing has left the span.
    view.cursor()->showSpan(0, 60);
    const QString climb = charts->text(QAccessible::Description);
    EXPECT_TRUE(climb.contains("10:00:00 to 10:01:00 UTC")) << climb.toStdString();
    EXPECT_TRUE(climb.contains("pressure altitude " + metres(1000, 1120))) << climb.toStdString();
}

// The series differ by their dashes as well as their colours; the charts
// and the map frame themselves in the highlight colour while the flight
// view has the keyboard.
TEST_F(FlightViewTest, SeriesHaveTheirOwnDashesAndTheFocusShows) {
    using Series = FlightChartsView::Series;
    const Series all[] = {Series::pressure, Series::gps, Series::climb, Series::speed};
    // Each series is compared with the other three, skipping itself, as a style is of course equal
    // to its own.
    for (const Series one : all) {
        for (const Series other : all) {
            if (one != other) {
                EXPECT_NE(FlightChartsView::lineStyle(one), FlightChartsView::lineStyle(other));
            }
        }
    }
    // Keyboard focus takes effect only in the active window, so the window is activated and waited
    // for before the frames are examined.
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    const QColor highlight = view.palette().color(QPalette::Highlight);
    // The sample is one pixel in from the left edge at about half the height, inside the frame.
    // The widget is painted afresh on each call, so the result reflects the focus at that moment.
    const auto framed = [&](QWidget* painted) {
        return painted->grab().toImage().pixelColor(1, painted->height() / 2) == highlight;
    };
    // Starting without focus proves that the highlight colour isn't there anyway, which would make
    // the later checks pass for nothing.
    view.clearFocus();
    EXPECT_FALSE(framed(view.charts()));
    EXPECT_FALSE(framed(view.map()));
    // Focus on the view itself frames both children, since its keys act on both. Once the map
    // alone takes the focus, only the map keeps its frame.
    view.setFocus();
    EXPECT_TRUE(framed(view.charts()));
    EXPECT_TRUE(framed(view.map()));
    view.map()->setFocus();
    EXPECT_TRUE(framed(view.map()));
    EXPECT_FALSE(framed(view.charts()));
}

// The charts find the fix by the pointer's time and the map by its distance from the track, yet
// both set the one cursor that the view and its readout use.
TEST_F(FlightViewTest, HoveringTheChartsOrTheTrackPlacesOneCursorOnBoth) {
    FlightChartsView* charts = view.charts();
    const QRectF pane = charts->paneRect(FlightChartsView::Pane::altitude);
    QTest::mouseMove(charts, QPoint(static_cast<int>(charts->xOfTime(kStart + 30.0)),
                                    static_cast<int>(pane.center().y())));
    ASSERT_TRUE(view.cursor()->index());
    // The pointer's position is cut to whole pixels, so the fix found may be one off from the one
    // aimed at.
    EXPECT_NEAR(static_cast<double>(*view.cursor()->index()), 30, 1);

    const IgcFlight::Point& fix = view.track()->fix(90);
    const std::optional<QPointF> at = view.map()->pixelOf(fix.latitude, fix.longitude);
    ASSERT_TRUE(at);
    // The track runs due north, so a sideways offset is the distance from it. Three pixels still
    // count as on the track; the 120 pixels further down do not.
    QTest::mouseMove(view.map(), (*at + QPointF(3, 0)).toPoint());
    EXPECT_NEAR(static_cast<double>(*view.cursor()->index()), 90, 1);
    // Fix 90 is at 10:01:30. Only hours and minutes are compared, so a neighbouring fix, allowed
    // above, passes as well.
    EXPECT_EQ(view.readoutText(Field::timeUtc).left(5), "10:01");
    // Far from the track the cursor stays.
    QTest::mouseMove(view.map(), (*at + QPointF(120, 0)).toPoint());
    EXPECT_NEAR(static_cast<double>(*view.cursor()->index()), 90, 1);
}

// The drag sets the span on the shared cursor; the charts narrow their time axis to it and the map
// fits that part of the track.
TEST_F(FlightViewTest, DraggingAcrossTheChartsShowsThatPartOnTheMap) {
    MapView* map = view.map();
    const double wholeZoom = map->zoom();
    FlightChartsView* charts = view.charts();
    const int y = static_cast<int>(charts->paneRect(FlightChartsView::Pane::altitude).center().y());
    const QPoint from(static_cast<int>(charts->xOfTime(kStart + 20.0)), y);
    const QPoint to(static_cast<int>(charts->xOfTime(kStart + 40.0)), y);
    QTest::mousePress(charts, Qt::LeftButton, {}, from);
    // The pointer moves in two stages with the button held, so the charts see a drag under way
    // before the release that ends it.
    QTest::mouseMove(charts, from + QPoint(30, 0));
    QTest::mouseMove(charts, to);
    QTest::mouseRelease(charts, Qt::LeftButton, {}, to);

    EXPECT_NEAR(static_cast<double>(view.cursor()->first()), 20, 1);
    EXPECT_NEAR(static_cast<double>(view.cursor()->last()), 40, 1);
    EXPECT_NEAR(charts->firstTime(), kStart + 20.0, 1);
    EXPECT_NEAR(charts->lastTime(), kStart + 40.0, 1);
    // The button is enabled only while a part is shown; after Escape, at the end of the test, it
    // is disabled again.
    EXPECT_TRUE(view.wholeFlightButton()->isEnabled());
    // A sixth of the track fills the map: about 2.5 zoom levels closer.
    EXPECT_GT(map->zoom(), wholeZoom + 2);
    // Both ends of the chosen part must lie within the map's margins, with a pixel allowed for
    // rounding. A zoom that is closer but centred wrongly would fail here.
    for (const std::size_t index : {view.cursor()->first(), view.cursor()->last()}) {
        const IgcFlight::Point& fix = view.track()->fix(index);
        const QPointF at = *map->pixelOf(fix.latitude, fix.longitude);
        EXPECT_GE(at.y(), MapView::kMargin - 1);
        EXPECT_LE(at.y(), map->height() - MapView::kMargin + 1);
    }

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_TRUE(view.cursor()->wholeFlight());
    // Escape has to restore the fit of the whole track itself, hence the tight tolerance rather
    // than a rough one.
    EXPECT_NEAR(map->zoom(), wholeZoom, 1e-9);
    EXPECT_FALSE(view.wholeFlightButton()->isEnabled());
}

TEST_F(FlightViewTest, TheTrackIsFittedAndTheWheelZoomsAboutThePointer) {
    MapView* map = view.map();
    const IgcFlight::Point& launch = view.track()->fix(0);
    const IgcFlight::Point& landing = view.track()->fix(120);
    const QPointF launchAt = *map->pixelOf(launch.latitude, launch.longitude);
    const QPointF landingAt = *map->pixelOf(landing.latitude, landing.longitude);
    // North is up; the track runs north from margin to margin, or clear of
    // the overlays above and below where they reach further.
    double top = MapView::kMargin;
    double bottom = map->height() - MapView::kMargin;
    const MapOverlays::Layout overlays = map->overlays();
    // The key and the arrow sit at the top, the scale bar and the attribution at the bottom. Each
    // pair can only push its own edge inwards, as the margin is the least distance.
    for (const QRectF& box : {overlays.key, overlays.arrow}) {
        if (!box.isEmpty()) {
            top = std::max(top, box.bottom() + MapView::kOverlayClearance);
        }
    }
    for (const QRectF& box : {overlays.scaleBar, overlays.attribution}) {
        // An empty box means the overlay isn't shown. Its top would be 0, and without this check
        // the minimum would drag the lower edge above the map.
        if (!box.isEmpty()) {
            bottom = std::min(bottom, box.top() - MapView::kOverlayClearance);
        }
    }
    // This makes sure that an overlay really reaches below the margin in this window. Otherwise
    // the fit could ignore the overlays and still pass.
    EXPECT_GT(top, MapView::kMargin);
    EXPECT_NEAR(launchAt.y(), bottom, 1);
    EXPECT_NEAR(landingAt.y(), top, 1);
    // The longitude is the same along the whole track, so fitting puts it on the map's vertical
    // centre line.
    EXPECT_NEAR(launchAt.x(), map->width() / 2.0, 1);

    const double zoom = map->zoom();
    // An angle of 120 is one notch of an ordinary wheel, worth half a zoom level here. The pointer
    // is on the landing, so that place must stay put while the rest of the map grows around it.
    QWheelEvent wheel(landingAt, map->mapToGlobal(landingAt), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map, &wheel);
    EXPECT_NEAR(map->zoom(), zoom + 0.5, 1e-9);
    const QPointF stays = *map->pixelOf(landing.latitude, landing.longitude);
    EXPECT_NEAR(stays.x(), landingAt.x(), 0.5);
    EXPECT_NEAR(stays.y(), landingAt.y(), 0.5);

    const QPoint grab(map->width() / 2, map->height() / 2);
    QTest::mousePress(map, Qt::LeftButton, {}, grab);
    QTest::mouseMove(map, grab + QPoint(20, 10));
    // Both moves are counted from where the button was pressed. The map must end up moved by 60
    // and 30 pixels in total, not by the sum of the two, 80 and 40.
    QTest::mouseMove(map, grab + QPoint(60, 30));
    QTest::mouseRelease(map, Qt::LeftButton, {}, grab + QPoint(60, 30));
    const QPointF moved = *map->pixelOf(landing.latitude, landing.longitude);
    EXPECT_NEAR(moved.x() - stays.x(), 60, 0.5);
    EXPECT_NEAR(moved.y() - stays.y(), 30, 0.5);
}

// A message replaces the flight that was loaded: the track is gone, the cursor has no fix, and a
// key press must cope with that. A flight shown later takes the message away again.
TEST_F(FlightViewTest, SaysWhyThereIsNoFlight) {
    view.showMessage("not downloaded: Save Track, or Save New Flights");
    EXPECT_TRUE(view.showingMessage());
    EXPECT_EQ(view.messageText(), "not downloaded: Save Track, or Save New Flights");
    EXPECT_FALSE(view.track());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_FALSE(view.cursor()->index());
    view.showFlight(climbThenSink(), "again.igc");
    EXPECT_FALSE(view.showingMessage());
    EXPECT_EQ(view.titleText(), "again.igc");
}

TEST(FlightChartsView, DrawsAMillionFixesFromOneColumnOfEachSeriesAPixel) {
    IgcFlight flight;
    constexpr int kFixes = 1'000'000;
    flight.points.reserve(kFixes);
    for (int i = 0; i < kFixes; ++i) {
        // The altitudes are sawteeth with different periods, 1000 to 1699 m for pressure and 1000
        // to 1499 m for GPS, and the latitude starts over every 3600 fixes. Peaks are thus spread
        // over the whole length.
        flight.points.push_back(
            {kStart + i, 46.0 + (i % 3600) * 1e-5, 8.0, 1000 + i % 700, 1000 + i % 500, true});
    }
    FlightView view;
    view.resize(700, 600);
    view.showFlight(std::move(flight), "long.igc");
    // Grabbing paints the view although it was never shown, and the column counts below are read
    // after that painting.
    const QImage picture = view.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const FlightChartsView* charts = view.charts();
    // The pane's width is taken in device pixels and rounded up, since on a dense screen one
    // logical pixel covers several columns.
    const auto width = static_cast<std::size_t>(std::ceil(
        charts->paneRect(FlightChartsView::Pane::altitude).width() * charts->devicePixelRatioF()));
    for (const auto series : {FlightChartsView::Series::pressure, FlightChartsView::Series::gps,
                              FlightChartsView::Series::climb, FlightChartsView::Series::speed}) {
        // For a pane 600 pixels wide, between 541 and 600 columns are accepted. The count must
        // follow the width, not the million fixes, while still filling nearly the whole pane.
        EXPECT_GT(charts->columns(series), width * 9 / 10);
        EXPECT_LE(charts->columns(series), width);
    }
    // Every peak is kept: the altitude axis spans all of them.
    EXPECT_LE(charts->range(FlightChartsView::Pane::altitude).first, 1000);
    // 1699 m occurs once in 700 fixes, far more fixes than that fall on one pixel, and taking just
    // one of them for each column could lose it.
    EXPECT_GE(charts->range(FlightChartsView::Pane::altitude).second, 1699);
}

// The contrast of two colours as the web's accessibility guidelines count it.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        // The stored colour values aren't proportional to light, so each channel is made linear
        // before the three are weighted and added.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(FlightViewColours, EveryLineStandsOutInLightAndDark) {
    for (const bool dark : {false, true}) {
        // A new view for each pass keeps the dark palette from lingering. The light pass uses the
        // palette the view has by default.
        FlightView view;
        if (dark) {
            view.setPalette(darkPalette());
        }
        // The background is read after the palette is set, and the charts and the map inherit that
        // palette from the view, so lines and background belong to the same scheme.
        const QColor base = view.palette().color(QPalette::Base);
        for (const auto series :
             {FlightChartsView::Series::pressure, FlightChartsView::Series::gps,
              FlightChartsView::Series::climb, FlightChartsView::Series::speed}) {
            EXPECT_GE(contrast(view.charts()->colour(series), base), 3.0)
                << (dark ? "dark " : "light ") << static_cast<int>(series);
        }
        for (const QColor& mark :
             {view.map()->trackColour(), view.map()->launchColour(), view.map()->landingColour(),
              view.map()->routeColour(), view.map()->closingColour()}) {
            EXPECT_GE(contrast(mark, base), 3.0)
                << (dark ? "dark " : "light ") << mark.name().toStdString();
        }
    }
}

} // namespace
} // namespace tdl::test
