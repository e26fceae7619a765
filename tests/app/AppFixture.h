// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LogCapture.h"
#include "LoopbackHttpServer.h"
#include "RefusingUrl.h"
#include "ScriptedDialogs.h"
#include "ScriptedPrompt.h"
#include "WindowPage.h"
#include "app/AppDelegate.h"
#include "app/widgets/BackgroundView.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimulatedInstrument.h"
#include "support/Log.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace tdl::test {

// The controller with the hand-over and the browser recorded instead of
// run.
class TestAppDelegate final : public AppDelegate {
public:
    std::vector<QUrl> firmwareHandOvers;
    std::vector<QUrl> openedUrls;
    // Result of openUrlInBrowser(). When false, the controller shows a second alert with the
    // address and stays running instead of quitting.
    bool browserOpens = true;
    int quits = 0;

protected:
    // The base method runs too, so its effect on the controller is part of what a test sees; the
    // URL is recorded after it returns.
    void startFirmwareUpdate(const QUrl& url) override {
        AppDelegate::startFirmwareUpdate(url);
        firmwareHandOvers.push_back(url);
    }
    bool openUrlInBrowser(const QUrl& url) override {
        openedUrls.push_back(url);
        return browserOpens;
    }
    // Counting instead of leaving lets a test go on and examine the controller after it has asked
    // to quit.
    void quitApplication() override { ++quits; }
};

// A launched controller and a simulated instrument with a pilot; the
// manifest server refuses connections unless a test serves a manifest.
class AppFixture : public ::testing::Test {
protected:
    // The raw pointers are taken before the moves, since a moved-from unique_ptr is null. They let
    // a test script answers and read back calls after the controller has taken the objects over.
    AppFixture() {
        auto prompt = std::make_unique<ScriptedPrompt>();
        auto dialog = std::make_unique<ScriptedSaveDialog>();
        prompt_ = prompt.get();
        dialog_ = dialog.get();
        app.setPrompt(std::move(prompt));
        app.setSaveDialog(std::move(dialog));
        // A fixed clock makes the time written into an IGC file predictable. kDownloadTime in the
        // export tests has to hold the same number, or their byte comparison fails.
        app.setClock([] { return std::int64_t{1367686989}; });
        app.updateWC().setManifestUrl(refusingUrl());
        pilot_ = &instrument.emplaceHandler<sim::PilotDataResponder>();
        PilotData record;
        record.setHeaderByte(1);
        record.setFieldText(PilotData::kPilot, "Test Pilot");
        record.setFieldText(PilotData::kGliderType, "Wing 3");
        pilot_->setRecord(record);
    }

    // Whatever the launch itself consults has to be set before this call: the manifest for the
    // software offer, the prompt's answers and the launch options.
    void launch() { app.applicationDidFinishLaunching(); }

    // Starts the instrument and reports its port as a hot-plug match would.
    void plugIn() {
        ASSERT_FALSE(instrument.slavePath().empty()) << instrument.error();
        // The instrument has to be answering before the match is reported, because the match runs
        // the connection set-up, with its exchanges, before it returns.
        instrument.start();
        ASSERT_NE(app.device(), nullptr);
        app.device()->tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    }

    // Needs a device object, so it cannot follow a launch that ended in an accepted software
    // offer, which leaves device() null.
    void pullOut() { app.device()->tovrinDeviceTerminatedAtBsdPath(instrument.slavePath()); }

    void serveManifest(const QString& softwareVersion, const QString& firmwareVersion) {
        // The two-argument arg() fills %1 and %2 in one pass, so a version text that itself held a
        // "%2" would not be substituted again.
        manifestServer_.serve("/versions.xml", 200,
                              QString("<?xml version=\"1.0\"?>\n<tovrin><products>"
                                      "<product id=\"r5tcMac\" version=\"%1\" "
                                      "url=\"https://downloads.example.org/tdl\"/>"
                                      "<product id=\"r5fw\" version=\"%2\" "
                                      "url=\"http://127.0.0.1:1/firmware.s19\"/>"
                                      "</products></tovrin>\n")
                                  .arg(softwareVersion, firmwareVersion)
                                  .toUtf8());
        ASSERT_TRUE(manifestServer_.listening());
        app.updateWC().setManifestUrl(manifestServer_.url("/versions.xml"));
    }

    // Every control in its disconnected value.
    void expectDisconnectedControls(const QString& serialText = "Device is not connected") {
        // The serial label is the one control whose text differs between disconnected states: a
        // refused firmware puts its message here while the rest looks the same.
        EXPECT_EQ(page.serialLabel()->text(), serialText);
        EXPECT_EQ(page.pilotNameLabel()->text(), "");
        // isHidden() reads the button's own flag, so the result does not depend on whether the
        // window has been shown.
        EXPECT_TRUE(page.editPilotDataButton()->isHidden());
        EXPECT_EQ(page.backgroundView()->imageName(), AppDelegate::kDisconnectedBackground);
        EXPECT_FALSE(page.logTypeMatrix()->isEnabled());
        EXPECT_FALSE(page.downloadLogbookButton()->isEnabled());
        EXPECT_FALSE(page.downloadTracklogButton()->isEnabled());
        EXPECT_EQ(page.batteryVoltageIndicator()->value(), 0);
        EXPECT_FALSE(page.batteryVoltageIndicator()->isEnabled());
        EXPECT_FALSE(page.logEntriesCombo()->isEnabled());
        EXPECT_EQ(page.logEntriesCombo()->count(), 0);
    }

    // Leaves out the serial text, battery value and number of flights, which depend on the
    // instrument; a failed flight list, for example, still ends connected with no entries.
    void expectConnectedControls() {
        EXPECT_TRUE(page.pilotNameLabel()->text().startsWith("Pilot: "));
        EXPECT_FALSE(page.editPilotDataButton()->isHidden());
        EXPECT_EQ(page.backgroundView()->imageName(), AppDelegate::kConnectedBackground);
        EXPECT_TRUE(page.logTypeMatrix()->isEnabled());
        EXPECT_TRUE(page.downloadLogbookButton()->isEnabled());
        EXPECT_TRUE(page.downloadTracklogButton()->isEnabled());
        EXPECT_TRUE(page.batteryVoltageIndicator()->isEnabled());
        EXPECT_TRUE(page.logEntriesCombo()->isEnabled());
    }

    // Gives the stored titles. The popup's delegate pads them when drawing, so these are not the
    // strings seen on the screen.
    QStringList comboTitles() const {
        QStringList titles;
        for (int i = 0; i < page.logEntriesCombo()->count(); ++i) {
            titles << page.logEntriesCombo()->itemText(i);
        }
        return titles;
    }

    // Declared first, hence built first and destroyed last: it is in place while the other members
    // are set up and torn down.
    LogCapture log;
    // Declared before the controller: the device object closes its port
    // before the instrument goes.
    sim::SimulatedInstrument instrument;
    TestAppDelegate app;
    // The window as the tests find their way around it.
    WindowPage page{app.window()};
    // This pointer and the next two do not own their objects; they are valid while the instrument
    // and the controller keep them.
    sim::PilotDataResponder* pilot_ = nullptr;
    ScriptedPrompt* prompt_ = nullptr;
    ScriptedSaveDialog* dialog_ = nullptr;
    LoopbackHttpServer manifestServer_;
};

} // namespace tdl::test
