// SPDX-License-Identifier: GPL-3.0-or-later
// The flight preview: the plan view and the barogram rendered offscreen,
// the figures as the pane shows them, and opening files by menu and drop.
#include "AppFixture.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/preview/BarogramView.h"
#include "app/preview/FlightPreviewController.h"
#include "app/preview/FlightPreviewPane.h"
#include "app/preview/TrackPlanView.h"

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QDir>
#include <QDockWidget>
#include <QDropEvent>
#include <QImage>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace tdl::test {
namespace {

// Builds small flights in memory, shows them in the widgets and compares pixels, series points and
// texts with values worked out by hand. The view and pane tests fill the flight's points directly,
// so no IGC text is parsed there; the controller tests go through IGC text and files in a
// temporary folder. The controller talks to its surroundings through two callbacks, one for alerts
// and one that answers for the open dialog, and the fixture records the first and scripts the
// second. The last test sends a broken file the same way through the application's own window,
// dialog and prompt.
constexpr std::int64_t kStart = 1626256800; // 2021-07-14 10:00:00 UTC

// Spaces the fixes evenly on a straight line, one a second, with both ends included: 101 fixes
// give steps of a hundredth of the way. At least two fixes are needed, because the step divides by
// fixes - 1. Pressure altitude starts at 1000 m and GPS altitude at 1010 m, and both rise 1 m a
// second, so the climb rate is 1 m/s throughout.
IgcFlight straightFlight(double latitude1, double longitude1, double latitude2, double longitude2,
                         int fixes = 101) {
    IgcFlight flight;
    for (int i = 0; i < fixes; ++i) {
        const double f = static_cast<double>(i) / (fixes - 1);
        const double longitude = longitude1 + f * (longitude2 - longitude1);
        // A longitude past 180 is wrapped to the western side: 180.05 is stored as -179.95. A
        // caller can thus cross the antimeridian by passing an end above 180; a start below -180
        // is not wrapped.
        flight.points.push_back({kStart + i, latitude1 + f * (latitude2 - latitude1),
                                 longitude > 180 ? longitude - 360 : longitude, 1000 + i, 1010 + i,
                                 true});
    }
    return flight;
}

// Views answer in logical pixels while a grabbed image holds device pixels, so the position is
// scaled by the device pixel ratio first. At a ratio of 2 the logical point (10, 20) is read at
// (20, 40).
QColor pixelAt(const QImage& image, QPointF logical, qreal ratio) {
    return image.pixelColor(static_cast<int>(logical.x() * ratio),
                            static_cast<int>(logical.y() * ratio));
}

// Compares the fitted positions with corners worked out from the margin, then looks at the picture
// itself to see that the marks were painted at those places.
TEST(TrackPlanView, MarksLaunchAndLandingWhereTheTrackLies) {
    constexpr int kWidth = 400;
    constexpr int kHeight = 300;
    constexpr double m = TrackPlanView::kMargin;
    // The room the fit leaves on the shorter side, from the middle.
    constexpr double half = (kHeight - 2 * m) / 2;
    struct Case {
        const char* name;
        IgcFlight flight;
        QPointF launch;
        QPointF landing;
        double scaleBar; // metres
    };
    // The first two tracks span 0.1 degree, about 11.1 km, one across the width and one up the
    // height. In the third, 0.02 degrees of longitude shrink by cos 60° to the length of 0.01
    // degree of latitude, so both sides measure the same and the height limits the fit. The last
    // must land where the first does: taken without the wrap, its longitudes 179.95 and -179.95
    // would lie 359.9 degrees apart instead of 0.1.
    const Case cases[] = {
        {"east along the equator",
         straightFlight(0, 10, 0, 10.1),
         {m, kHeight / 2.0},
         {kWidth - m, kHeight / 2.0},
         2000},
        {"north: launch at the bottom",
         straightFlight(46, 8, 46.1, 8),
         {kWidth / 2.0, kHeight - m},
         {kWidth / 2.0, m},
         2000},
        // At 60 degrees a degree east is half a degree north: the track is
        // drawn square.
        {"north-east at 60 degrees",
         straightFlight(59.995, 9.99, 60.005, 10.01),
         {kWidth / 2.0 - half, kHeight / 2.0 + half},
         {kWidth / 2.0 + half, kHeight / 2.0 - half},
         200},
        {"east across the antimeridian",
         straightFlight(0, 179.95, 0, 180.05),
         {m, kHeight / 2.0},
         {kWidth - m, kHeight / 2.0},
         2000},
    };
    // One view for all, on the screen: each flight replaces the picture of
    // the one before.
    TrackPlanView view;
    view.resize(kWidth, kHeight);
    view.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.showFlight(c.flight);
        const IgcFlight::Point& first = c.flight.points.front();
        const IgcFlight::Point& last = c.flight.points.back();
        const std::optional<QPointF> launch = view.pixelOf(first.latitude, first.longitude);
        const std::optional<QPointF> landing = view.pixelOf(last.latitude, last.longitude);
        // Both optionals are dereferenced from here on, so the test stops if either position is
        // missing.
        ASSERT_TRUE(launch && landing);
        // Half a pixel leaves room for the rounding of the projection but not for a track fitted
        // to the wrong side.
        EXPECT_NEAR(launch->x(), c.launch.x(), 0.5);
        EXPECT_NEAR(launch->y(), c.launch.y(), 0.5);
        EXPECT_NEAR(landing->x(), c.landing.x(), 0.5);
        EXPECT_NEAR(landing->y(), c.landing.y(), 0.5);
        EXPECT_EQ(view.scaleBarMetres(), c.scaleBar);

        // The grab paints the widget into a pixmap that carries its own device pixel ratio, which
        // pixelAt needs to find the logical points.
        const QPixmap picture = view.grab();
        const QImage image = picture.toImage();
        const qreal ratio = picture.devicePixelRatio();
        // An exact colour match at the end points also means that the mark lies above the track,
        // which starts and ends in the same place.
        EXPECT_EQ(pixelAt(image, c.launch, ratio), view.launchColour());
        EXPECT_EQ(pixelAt(image, c.landing, ratio), view.landingColour());
        // Between them runs the track, not the background.
        EXPECT_NE(pixelAt(image, (c.launch + c.landing) / 2, ratio),
                  view.palette().color(QPalette::Base));
    }
}

TEST(TrackPlanView, WithoutPositionsDrawsNoTrack) {
    TrackPlanView view;
    view.resize(200, 150);
    IgcFlight flight;
    // The false at the end marks a fix without a position, so the zeros for latitude and longitude
    // must not be taken for a place off Africa. The altitude is still there: the flight has a fix
    // but nothing to plot on the plan.
    flight.points.push_back({kStart, 0, 0, 1000, 0, false});
    view.showFlight(flight);
    // With nothing to fit there is no projection, so even an ordinary coordinate has no pixel and
    // the scale bar has no length. Painting in that state must still work.
    EXPECT_FALSE(view.pixelOf(46, 8));
    EXPECT_EQ(view.scaleBarMetres(), 0);
    EXPECT_FALSE(view.grab().isNull());
}

// Gives -1e9 for an empty series, so a caller has to know that the series holds points before it
// reads the result as an altitude or a climb.
double highest(const QLineSeries* series) {
    const QList<QPointF> points = series->points();
    double top = -1e9;
    for (const QPointF& p : points) {
        top = std::max(top, p.y());
    }
    return top;
}

// Ten hours at one fix a second, level but for one second 600 m up, and a
// logger without a pressure sensor.
TEST(BarogramView, DrawsBothAltitudesAndTheClimbWithEveryPeak) {
    IgcFlight tenHours;
    for (int i = 0; i < 36000; ++i) {
        // The ground level is a sawtooth from 2000 to 2049 m. Fix 20000 would be 2000 m by that
        // rule and is 2600 m instead, between neighbours of 2049 and 2001 m: a peak one sample
        // wide, which is lost if the thinning takes every n-th point.
        const int altitude = i == 20000 ? 2600 : 2000 + (i % 50);
        tenHours.points.push_back({kStart + i, 46, 8 + i * 1e-5, altitude, altitude + 30, true});
    }
    IgcFlight noSensor = tenHours;
    // Zero in all the fixes is how the second flight expresses a missing sensor. The GPS altitudes
    // stay as they were, so the same GPS peak is expected in both cases.
    for (IgcFlight::Point& point : noSensor.points) {
        point.pressureAltitude = 0;
    }
    struct Case {
        const char* name;
        IgcFlight flight;
        bool pressureShown;
    };
    const Case cases[] = {{"pressure and GPS", tenHours, true},
                          {"no pressure sensor", noSensor, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarogramView view;
        view.resize(600, 300);
        view.showFlight(c.flight);
        const QList<QAbstractSeries*> attached = view.chart()->series();
        // The three series must belong to the chart even when one has nothing to show. Each slice
        // may contribute its lowest and its highest point, hence twice the number of slices as the
        // upper bound for 36000 fixes.
        for (QLineSeries* series : {view.pressureSeries(), view.gpsSeries(), view.climbSeries()}) {
            EXPECT_TRUE(attached.contains(series)) << series->name().toStdString();
            EXPECT_LE(series->count(), 2 * BarogramView::kSlices);
        }
        EXPECT_EQ(view.pressureSeries()->isVisible(), c.pressureShown);
        EXPECT_EQ(view.pressureSeries()->count() > 0, c.pressureShown);
        // Without pressure the series is empty and highest would return its starting value, so the
        // peak is looked up only when there is one.
        if (c.pressureShown) {
            EXPECT_EQ(highest(view.pressureSeries()), 2600);
        }
        EXPECT_TRUE(view.gpsSeries()->isVisible());
        EXPECT_EQ(highest(view.gpsSeries()), 2630);
        // The chart draws every fix as the file has it, the spike too.
        const FlightFigures figures = FlightFigures::ofFixes(c.flight);
        // The climb curve and the best climb figure must agree on these fixes. The figures come
        // from ofFixes, which takes the flight as it stands.
        EXPECT_DOUBLE_EQ(highest(view.climbSeries()), *figures.bestClimb);
        // UTC clock labels every two hours from 10:00 (the last fix is at
        // 19:59:59).
        const QStringList labels = view.timeAxis()->categoriesLabels();
        // front and back are undefined on an empty list, so the test ends here if the axis has no
        // labels.
        ASSERT_FALSE(labels.isEmpty());
        EXPECT_EQ(labels.front(), "10:00");
        EXPECT_EQ(labels.back(), "18:00");
        EXPECT_FALSE(view.grab().isNull());
    }
}

// A theme change while the pane is open recolours both views.
TEST(FlightPreviewPane, FollowsThePalette) {
    FlightPreviewPane pane;
    pane.resize(900, 320);
    pane.show();
    pane.showFlight(straightFlight(0, 10, 0, 10.1), "flight.igc");
    // Only three roles are changed from the pane's own palette. Base is the one the pixel checks
    // below rely on.
    QPalette night = pane.palette();
    night.setColor(QPalette::Window, QColor(40, 42, 46));
    night.setColor(QPalette::Base, QColor(20, 22, 25));
    night.setColor(QPalette::Text, QColor(230, 230, 230));
    std::vector<QColor> launchColours;
    // The order matters after the loop: element 0 of launchColours belongs to the night palette
    // and element 1 to the application's.
    for (const QPalette& palette : {night, QApplication::palette()}) {
        pane.setPalette(palette);
        const QColor base = palette.color(QPalette::Base);
        FlightChartsView* charts = pane.flightView()->charts();
        const QImage chartImage = charts->grab().toImage();
        // Two pixels in from the left edge at half height lies outside the plot, so the chart's
        // background is expected there.
        EXPECT_EQ(chartImage.pixelColor(2, chartImage.height() / 2), base);
        MapView* plan = pane.flightView()->map();
        const QPixmap picture = plan->grab();
        const QImage image = picture.toImage();
        EXPECT_EQ(image.pixelColor(2, plan->height() / 2), base);
        // The flight starts at latitude 0 and longitude 10, so this is the place of the launch
        // mark.
        const std::optional<QPointF> launch = plan->pixelOf(0, 10);
        ASSERT_TRUE(launch);
        EXPECT_EQ(pixelAt(image, *launch, picture.devicePixelRatio()), plan->launchColour());
        launchColours.push_back(plan->launchColour());
    }
    // The marks are lighter on a dark ground.
    EXPECT_GT(launchColours[0].lightness(), launchColours[1].lightness());
}

TEST(BarogramView, ThinningKeepsEachSlicesExtremesInOrder) {
    // Three slices of three points each. The first holds 5, 9, 1 and keeps 9 before 1, as they
    // come in time; the second holds 4, 4, 7 and keeps the first of the equal lows, then 7; the
    // third holds 2, 3, 8 and keeps 2 and 8.
    const QList<QPointF> points = {{0, 5}, {1, 9}, {2, 1}, {3, 4}, {4, 4},
                                   {5, 7}, {6, 2}, {7, 3}, {8, 8}};
    EXPECT_EQ(BarogramView::thinned(points, 3),
              (QList<QPointF>{{1, 9}, {2, 1}, {3, 4}, {5, 7}, {6, 2}, {8, 8}}));
    // Five slices have room for ten points and there are nine, so the list must come back
    // unchanged.
    EXPECT_EQ(BarogramView::thinned(points, 5), points);
}

// A GPS spike is left out of the figures and marked; a file cut in a fix
// says so.
TEST(FlightPreviewPane, SaysWhatItLeftOutAndWhereTheFileWasCut) {
    // The pane's numbers are formatted by locale; the C locale fixes the decimal sign for the
    // expected texts. The setting holds for the whole process, not just for this test.
    QLocale::setDefault(QLocale::c());
    IgcFlight flight = straightFlight(0, 10, 0, 10.1, 3721);
    // The two raised fixes agree with each other, 3812 m and 3813 m. What no glider can fly is the
    // step from 1049 m up to them within a second and the step back down to 1052 m.
    for (const std::size_t spike : {50u, 51u}) {
        flight.points[spike].pressureAltitude += 2762;
        flight.points[spike].gpsAltitude += 2762;
    }
    flight.cutAtLine = 3725;
    FlightPreviewPane pane;
    pane.showFlight(flight, "spike.igc");
    // The last of the 3721 fixes is at 1000 + 3720 = 4720 m.
    EXPECT_EQ(pane.figureText(FlightPreviewPane::Figure::highest), "4720 m");
    const QString details = pane.detailsText();
    EXPECT_TRUE(details.contains("fixes no glider can fly, left out of the figures: 2"))
        << details.toStdString();
    EXPECT_TRUE(details.contains("the file ends inside a fix, read up to line 3725"))
        << details.toStdString();
    // The track is optional, and its glitches are indexes into the points of the flight that was
    // shown.
    ASSERT_TRUE(pane.flightView()->track());
    EXPECT_EQ(pane.flightView()->track()->glitches(), (std::vector<std::size_t>{50, 51}));
}

TEST(FlightPreviewPane, ShowsTheFiguresAndTexts) {
    QLocale::setDefault(QLocale::c());
    IgcFlight flight = straightFlight(0, 10, 0, 10.1, 3721);
    // Ten hours before the first fix is midnight UTC of the same day, the date the details show.
    flight.header.date = kStart - 36000;
    // The header keeps raw bytes, and files come in both encodings. A lone E9 is not valid UTF-8,
    // so it has to be read as Latin-1, while C3 A9 in the next field is one é in UTF-8.
    flight.header.pilot = "Jos\xE9";             // Latin-1
    flight.header.gliderType = "L\xC3\xA9ger 2"; // UTF-8
    FlightPreviewPane pane;
    pane.showFlight(flight, "flight.igc");
    using F = FlightPreviewPane::Figure;
    // 3720 seconds are 62 minutes. The flight climbs 1 m/s all the way, so its worst sink is a
    // climb too and keeps the plus sign. On a straight line the distance to the landing, the
    // furthest point and the track length coincide: 0.1 degree on the equator, 11.1 km.
    const std::pair<F, const char*> expected[] = {
        {F::duration, "1 h 02 min"}, {F::highest, "4720 m"},      {F::lowest, "1000 m"},
        {F::bestClimb, "+1.0 m/s"},  {F::worstSink, "+1.0 m/s"},  {F::launchToLanding, "11.1 km"},
        {F::furthest, "11.1 km"},    {F::trackLength, "11.1 km"},
    };
    for (const auto& [figure, text] : expected) {
        EXPECT_EQ(pane.figureText(figure), QString::fromUtf8(text));
    }
    EXPECT_EQ(pane.titleText(), "flight.igc");
    const QString details = pane.detailsText();
    EXPECT_TRUE(details.startsWith(QString::fromUtf8("José · Léger 2 · 2021-07-14 · ")))
        << details.toStdString();

    // After clear the title and the figures must not keep values of the flight that was shown.
    pane.clear();
    EXPECT_EQ(pane.titleText(), "No flight");
    EXPECT_EQ(pane.figureText(F::duration), QString::fromUtf8("–"));

    // Negative rates carry the typographic minus, not a hyphen. Both values that round to zero
    // lose their sign, so neither "+0.0" nor "−0.0" appears.
    const std::pair<double, const char*> rates[] = {
        {2.04, "+2.0 m/s"}, {-3.06, "−3.1 m/s"}, {0.04, "0.0 m/s"}, {-0.04, "0.0 m/s"}};
    for (const auto& [value, text] : rates) {
        EXPECT_EQ(FlightPreviewPane::rateText(value), QString::fromUtf8(text));
    }
    // Short distances are in whole metres, longer ones in kilometres with one decimal, and at 123
    // km the decimal goes as well.
    const std::pair<double, const char*> distances[] = {
        {850.4, "850 m"}, {12345, "12.3 km"}, {123456, "123 km"}};
    for (const auto& [value, text] : distances) {
        EXPECT_EQ(FlightPreviewPane::distanceText(value), text);
    }
    EXPECT_EQ(FlightPreviewPane::durationText(59), "0 min 59 s");
}

// Files in a scratch folder, and the window the controller works on.
class PreviewControllerTest : public ::testing::Test {
protected:
    // Binary mode keeps the CR LF line ends as given. The stream is a temporary, so the file is
    // flushed and closed before the path is returned. A file of the same name is replaced.
    QString write(const QString& name, const std::string& text) {
        const QString path = folder.filePath(name);
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }

    // The smallest flight the tests open: a date record and two B records of 35 characters, ten
    // seconds apart.
    static std::string goodText() {
        return "AXTR1A2\r\nHFDTE140721\r\nB1015004612345N00812345EA0123401250\r\n"
               "B1015104612445N00812445EA0125401270\r\n";
    }

    QTemporaryDir folder;
    std::vector<std::pair<QString, QString>> alerts;
    // Stands for the open dialog's answer; without a value the dialog was cancelled.
    std::optional<QString> chosen;
    QMainWindow window;
    // Declared last because it is given the window and its callbacks use alerts and chosen.
    // Members are destroyed in reverse order, so the controller goes before the things it refers
    // to.
    FlightPreviewController controller{
        &window,
        [this](const QString& title, const QString& text) { alerts.emplace_back(title, text); },
        [this] { return chosen; }};
};

TEST_F(PreviewControllerTest, OpensGoodFilesAndExplainsBadOnes) {
    const QString good = write("good.igc", goodText());
    struct Case {
        QString path;
        const char* alert; // none: shown
    };
    // The good file has to come first: the cases after it check that its title is still shown. The
    // photo's bytes include a zero, so the string is built with its length of 10 instead of
    // stopping at the zero. The folder at the end has no alert text here; for it just the failure
    // and the alert's title are checked.
    const Case cases[] = {
        {good, nullptr},
        {write("short.igc", "HFDTE140721\r\nB101500\r\n"),
         "short.igc: line 2: a B record needs 35 characters, this one has 7."},
        {write("empty.igc", ""), "empty.igc: the file holds no fixes (B records)."},
        {write("photo.igc", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10)),
         "photo.igc: line 1: not IGC text: its lines start with the letter of their record."},
        {folder.filePath("missing.igc"), "missing.igc: No such file or directory."},
        {folder.path(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        alerts.clear();
        const bool opened = controller.openIgcFile(c.path);
        if (c.alert == nullptr && c.path == good) {
            EXPECT_TRUE(opened);
            EXPECT_TRUE(alerts.empty());
            EXPECT_TRUE(window.centralWidget()->isAncestorOf(controller.pane()));
            EXPECT_EQ(controller.pane()->titleText(), "good.igc");
            continue;
        }
        EXPECT_FALSE(opened);
        // The first alert is read next, and exactly one may have been raised for the file.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].first, "The IGC file could not be read");
        if (c.alert != nullptr) {
            EXPECT_EQ(alerts[0].second, c.alert);
        }
        // The flight shown before stays.
        EXPECT_EQ(controller.pane()->titleText(), "good.igc");
    }
}

TEST_F(PreviewControllerTest, TheWindowKeepsItsSizeAndTakesTextToo) {
    // An explicit size, neither the window's default nor the pane's, so that a resize caused by
    // showing the pane would be noticed.
    window.resize(700, 500);
    window.show();
    EXPECT_TRUE(controller.previewIgcText(goodText(), "downloaded"));
    EXPECT_EQ(controller.pane()->titleText(), "downloaded");
    EXPECT_EQ(window.size(), QSize(700, 500));
    EXPECT_TRUE(controller.previewIgcText(goodText(), "again"));
    EXPECT_EQ(window.size(), QSize(700, 500));

    EXPECT_FALSE(controller.previewIgcText("HFDTE140721\nB1\n", "cut"));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].second, "cut: line 2: a B record needs 35 characters, this one has 2.");
}

TEST_F(PreviewControllerTest, OpensTheFileDroppedOnTheWindow) {
    const QString good = write("dropped.igc", goodText());
    // A QMainWindow takes no drops by default, so this shows that the controller switched them on.
    EXPECT_TRUE(window.acceptDrops());
    struct Case {
        QList<QUrl> urls;
        bool accepted;
    };
    // A web address alone is refused. In the second list it comes first, and the local file after
    // it must still be found.
    const Case cases[] = {
        {{QUrl("https://example.org/flight.igc")}, false},
        {{QUrl("https://example.org/a.igc"), QUrl::fromLocalFile(good)}, true},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted);
        // A drag refused on entry is not followed by a drop, so there is nothing more to send.
        if (!c.accepted) {
            continue;
        }
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        EXPECT_TRUE(drop.isAccepted());
        // Runs pending events first, so the title may be read even if the file is opened after the
        // drop event has returned.
        QCoreApplication::processEvents();
        EXPECT_EQ(controller.pane()->titleText(), "dropped.igc");
    }
}

TEST_F(PreviewControllerTest, OpenIgcJoinsTheFileMenu) {
    // This window had no menus: the controller made the File menu.
    ASSERT_FALSE(window.menuBar()->actions().isEmpty());
    QMenu* menu = window.menuBar()->actions().constFirst()->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "&File");
    EXPECT_EQ(menu->actions().constFirst(), controller.openAction());
    EXPECT_EQ(controller.openAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));

    // First an answered dialog, then a cancelled one: the cancelled one must leave the flight in
    // place and raise no alert.
    chosen = write("chosen.igc", goodText());
    controller.openAction()->trigger();
    EXPECT_EQ(controller.pane()->titleText(), "chosen.igc");
    chosen.reset();
    controller.openAction()->trigger();
    EXPECT_EQ(controller.pane()->titleText(), "chosen.igc");
    EXPECT_TRUE(alerts.empty());

    // A window that has a File menu gets the command at its top.
    QMainWindow other;
    QMenu* file = other.menuBar()->addMenu("&File");
    QAction* quit = file->addAction("Quit");
    // Empty callbacks are enough here, since the command is looked up but not triggered.
    const FlightPreviewController second(&other, {}, {});
    // Still one menu: the existing File menu was used instead of adding another, with the new
    // command above Quit.
    EXPECT_EQ(other.menuBar()->actions().size(), 1);
    EXPECT_EQ(file->actions().constFirst(), second.openAction());
    EXPECT_EQ(file->actions().constLast(), quit);
}

// The application's window: File ▸ Open IGC… through its open dialog, and
// alerts through its prompt.
TEST(AppDelegatePreview, OpensThroughTheWindowsDialogAndPrompt) {
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.igc");
    std::ofstream(broken.toStdString(), std::ios::binary) << "HFDTE140721\nB10\n";
    TestAppDelegate app;
    auto prompt = std::make_unique<ScriptedPrompt>();
    auto dialog = std::make_unique<ScriptedOpenDialog>();
    // The raw pointers are taken before ownership moves to the application; they are how the test
    // sets the answer and reads the questions afterwards.
    ScriptedPrompt* asked = prompt.get();
    ScriptedOpenDialog* opened = dialog.get();
    app.setPrompt(std::move(prompt));
    app.setOpenDialog(std::move(dialog));
    opened->path = broken;

    const WindowPage page(app.window());
    EXPECT_TRUE(app.window()->centralWidget()->isAncestorOf(page.previewPane()));
    page.action("openIgcFileAction")->trigger();
    EXPECT_EQ(opened->extensions, std::vector<QString>{"igc"});
    // The message went through the prompt once, with the alert's title as the question's title and
    // its text as the informative text.
    ASSERT_EQ(asked->questions.size(), 1u);
    EXPECT_EQ(asked->questions[0].title, "The IGC file could not be read");
    EXPECT_EQ(asked->questions[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(asked->questions[0].informativeText,
              "broken.igc: line 2: a B record needs 35 characters, this one has 3.");
}

} // namespace
} // namespace tdl::test
