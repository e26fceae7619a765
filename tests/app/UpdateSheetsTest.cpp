// SPDX-License-Identifier: GPL-3.0-or-later
// The update progress sheets: one window, three views, bars that keep their
// values and repaint at once when asked.
#include "BarWatch.h"
#include "app/firmware/UpdateWindowController.h"

#include <QDialog>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tdl::test {
namespace {

// Exercises the progress sheets of one UpdateWindowController, which shows its three views as
// pages of a single dialog. A display call picks the page and puts the dialog over the window
// passed in; the matching hide call takes it off the screen but leaves the bars as they were.
// Progress can be set whether or not the bar's view is showing. The dialog belongs to its parent
// window and is destroyed with it, after which the next display call builds a new one.
class UpdateSheetsTest : public ::testing::Test {
protected:
    UpdateSheetsTest() {
        mainWindow->resize(560, 340);
        mainWindow->show();
    }

    // Looks the page up in the dialog's stacked widget, so a test calls it after a display call.
    QWidget* shownView() {
        return controller.sheetWindow()->findChild<QStackedWidget*>()->currentWidget();
    }

    // Declared first and so destroyed last: the controller goes while the parent of its dialog
    // still exists. Held by pointer so that a test can destroy it early.
    std::unique_ptr<QWidget> mainWindow = std::make_unique<QWidget>();
    QNetworkAccessManager network;
    UpdateWindowController controller{network, mainWindow.get()};
};

TEST_F(UpdateSheetsTest, EachSheetShowsItsOwnViewInTheOneWindow) {
    controller.displayFirmwareDownloadSheetModallyForWindow(mainWindow.get());
    QDialog* window = controller.sheetWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(window->parentWidget(), mainWindow.get());
    EXPECT_EQ(shownView(), controller.firmwareDownloadView());
    EXPECT_TRUE(
        controller.firmwareDownloadView()->isAncestorOf(controller.firmwareDownloadProgressBar()));

    controller.hideFirmwareDownloadSheet();
    EXPECT_FALSE(window->isVisible());
    controller.displayFirmwareInstallationSheetModallyForWindow(mainWindow.get());
    // The same dialog is used again, with another page in front.
    EXPECT_EQ(controller.sheetWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownView(), controller.firmwareInstallationView());
    controller.hideFirmwareInstallationSheet();

    controller.displaySoftwareDownloadSheetModallyForWindow(mainWindow.get());
    EXPECT_EQ(shownView(), controller.softwareDownloadView());
    controller.hideSoftwareDownloadSheet();
}

TEST_F(UpdateSheetsTest, BarsKeepTheirValuesAcrossHidingAndShowing) {
    controller.displayFirmwareInstallationSheetModallyForWindow(mainWindow.get());
    controller.setFirmwareInstallationProgressValue(37);
    QProgressBar* bar = controller.firmwareInstallationProgressBar();
    EXPECT_EQ(bar->value(), 37);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->text(), "37%");

    controller.hideFirmwareInstallationSheet();
    EXPECT_EQ(bar->value(), 37);
    // Sets another view's bar while the dialog is hidden; neither bar may disturb the other.
    controller.setFirmwareDownloadProgressValue(80);
    controller.displayFirmwareInstallationSheetModallyForWindow(mainWindow.get());
    EXPECT_EQ(bar->value(), 37);
    EXPECT_EQ(controller.firmwareDownloadProgressBar()->value(), 80);

    // Past the end the bar is full rather than left where it was.
    controller.setSoftwareDownloadProgressValue(250);
    // QProgressBar ignores a value outside its range, so 250 has to be limited to 100 before it
    // reaches the bar.
    EXPECT_EQ(controller.softwareDownloadProgressBar()->value(), 100);
}

TEST_F(UpdateSheetsTest, ABarRepaintsAtOnceWithoutTheEventLoop) {
    controller.displayFirmwareInstallationSheetModallyForWindow(mainWindow.get());
    // An unexposed window may not paint, which would leave the counter still for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.sheetWindow()));
    QProgressBar* bar = controller.firmwareInstallationProgressBar();
    BarWatch counter(bar);
    for (int value = 1; value <= 5; ++value) {
        controller.setFirmwareInstallationProgressValue(static_cast<std::uint64_t>(value));
        // Taken after the value is set, so a paint made by the setter does not count; the rise
        // must come from repaint(), as no events are processed in the loop.
        const int before = counter.paints;
        bar->repaint();
        EXPECT_GT(counter.paints, before);
    }
}

TEST_F(UpdateSheetsTest, OnlyTheFlowEndsASheet) {
    controller.displayFirmwareDownloadSheetModallyForWindow(mainWindow.get());
    QDialog* window = controller.sheetWindow();
    // Escape rejects a QDialog by default, which would hide the sheet in the middle of an update.
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // close() returns false when the window refuses the close event, so a window manager's close
    // button has no effect either.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(UpdateSheetsTest, TheWindowGoesWithItsParentAndComesBackOnTheNextShowing) {
    controller.displayFirmwareDownloadSheetModallyForWindow(mainWindow.get());
    controller.setFirmwareDownloadProgressValue(60);
    // Deleting the parent deletes the dialog and its bars as Qt children, so the controller must
    // not go on using its old pointers.
    mainWindow.reset();

    // A local, so it is destroyed before the fixture's controller and takes the second dialog with
    // it.
    QWidget other;
    controller.displayFirmwareInstallationSheetModallyForWindow(&other);
    ASSERT_NE(controller.firmwareInstallationProgressBar(), nullptr);
    EXPECT_EQ(controller.sheetWindow()->parentWidget(), &other);
    EXPECT_EQ(shownView(), controller.firmwareInstallationView());
    // The 60 set earlier went with the old bar; a new dialog does not take over earlier values.
    EXPECT_EQ(controller.firmwareDownloadProgressBar()->value(), 0); // a new window
}

} // namespace
} // namespace tdl::test
