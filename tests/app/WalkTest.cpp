// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the window as a user makes it, on a real X display with a
// window manager (run by xvfb-walk): launch with the built-in instrument,
// save a track by key and cancel another, open the file saved, move the
// cursor across its charts and map and zoom into a part, unplug, Device >
// Reconnect, and the update offers. With TDL_WALK_IMAGES set, each step leaves a picture of
// the screen there.
#include "AppFixture.h"
#include "ScriptedDialogs.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/preview/FlightPreviewPane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace tdl::test {
namespace {

class WalkTest : public AppFixture {
protected:
    void picture(const QString& name) {
        const QString folder = qEnvironmentVariable("TDL_WALK_IMAGES");
        if (folder.isEmpty()) {
            return;
        }
        QTest::qWait(300);
        const QRect frame = app.window()->frameGeometry();
        const QPixmap shot = app.window()->screen()->grabWindow(0, frame.x(), frame.y(),
                                                                frame.width(), frame.height());
        EXPECT_TRUE(shot.save(QDir(folder).filePath(name + ".png"), "PNG")) << name.toStdString();
    }

    bool connected() const { return page.logEntriesCombo()->isEnabled(); }
};

TEST_F(WalkTest, LaunchSaveCancelUnplugReconnectAndTheOffers) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "the walk runs on an X display";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    app.setLaunchOptions({QString(), true});
    app.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
    launch();
    ASSERT_TRUE(connected());
    QApplication::setActiveWindow(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    // The window manager decorates the window: its frame is larger, and
    // within the screen (with large fonts too).
    EXPECT_GT(app.window()->frameGeometry().height(), app.window()->geometry().height());
    const QRect screen = app.window()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(app.window()->frameGeometry()))
        << "frame " << app.window()->frameGeometry().width() << "x"
        << app.window()->frameGeometry().height() << " on " << screen.width() << "x"
        << screen.height();
    picture("walk-1-connected");

    // Ctrl+S saves the chosen flight; the status line confirms it.
    dialog_->path = QDir(folder.path()).filePath("track");
    QTest::keyClick(app.window(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialog_->calls.size(), 1u);
    const QString saved = QDir(folder.path()).filePath("track.igc");
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(page.activityLabel()->text(), "Saved " + QDir::toNativeSeparators(saved));
    picture("walk-2-saved");

    // A cancelled save writes nothing.
    dialog_->path.reset();
    QTest::keyClick(app.window(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialog_->calls.size(), 2u);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"track.igc"});

    // File > Open IGC… (Ctrl+O) shows the file saved in the window's main
    // area.
    auto opening = std::make_unique<ScriptedOpenDialog>();
    opening->path = saved;
    app.setOpenDialog(std::move(opening));
    QTest::keyClick(app.window(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(page.previewPane()->titleText(), "track.igc");
    FlightView* view = page.flightView();
    ASSERT_TRUE(view->track());
    // The pointer over the charts puts the cursor on both; the arrow keys
    // step it fix by fix.
    FlightChartsView* charts = view->charts();
    const double middle = (charts->firstTime() + charts->lastTime()) / 2;
    const int y = static_cast<int>(charts->paneRect(FlightChartsView::Pane::altitude).center().y());
    QTest::mouseMove(charts, QPoint(static_cast<int>(charts->xOfTime(middle)), y));
    ASSERT_TRUE(view->cursor()->index());
    const std::size_t hovered = *view->cursor()->index();
    EXPECT_NE(view->readoutText(FlightReadout::Field::timeUtc), FlightReadout::kNone);
    QTest::keyClick(charts, Qt::Key_Right);
    EXPECT_EQ(view->cursor()->index(), hovered + 1);
    // A drag across the charts zooms into that part, on the map too;
    // Escape shows the whole flight again.
    const double zoom = view->map()->zoom();
    const QPoint from(static_cast<int>(charts->xOfTime(middle)), y);
    const QPoint to(static_cast<int>(charts->xOfTime(charts->lastTime())) - 2, y);
    QTest::mousePress(charts, Qt::LeftButton, {}, from);
    QTest::mouseMove(charts, from + QPoint(20, 0));
    QTest::mouseMove(charts, to);
    QTest::mouseRelease(charts, Qt::LeftButton, {}, to);
    EXPECT_FALSE(view->cursor()->wholeFlight());
    EXPECT_GE(view->map()->zoom(), zoom);
    picture("walk-2b-flight-zoomed");
    QTest::keyClick(charts, Qt::Key_Escape);
    EXPECT_TRUE(view->cursor()->wholeFlight());

    // Unplugged, then plugged in again.
    const std::optional<std::string> path = app.device()->deviceBsdPath();
    ASSERT_TRUE(path);
    app.device()->tovrinDeviceTerminatedAtBsdPath(path);
    expectDisconnectedControls();
    EXPECT_FALSE(page.action("saveTrackAction")->isEnabled());
    picture("walk-3-unplugged");
    page.action("reconnectAction")->trigger();
    EXPECT_TRUE(connected());
    EXPECT_EQ(app.device()->deviceBsdPath(), path);

    // Newer software and firmware published: both are offered; declined,
    // the window goes on connected.
    serveManifest("999.0", "9.999");
    prompt_->questions.clear();
    page.action("checkForUpdatesAction")->trigger();
    EXPECT_EQ(prompt_->titles(),
              (QStringList{"A software update is available", "A firmware update is available"}));
    EXPECT_TRUE(connected());
    picture("walk-4-after-the-offers");
}

} // namespace
} // namespace tdl::test
