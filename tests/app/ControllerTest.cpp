// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"
#include "support/HexText.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <chrono>
#include <thread>

namespace tdl::test {
namespace {

using sim::DeviceInfoResponder;

// The manifest server refuses the connection here, so the empty question list also shows that a
// failed version check is passed over without an alert.
TEST_F(AppFixture, LaunchWithoutInstrumentShowsTheDisconnectedState) {
    launch();
    expectDisconnectedControls();
    EXPECT_TRUE(prompt_->questions.empty());
    EXPECT_TRUE(log.contains(std::string("Software version: ") + TDL_VERSION_TEXT));
    // Fatal on purpose, since the next line dereferences the device.
    ASSERT_NE(app.device(), nullptr);
    EXPECT_EQ(app.device()->delegate(), &app);
}

// The three values are set before plugIn(), because the set-up reads them while the match is being
// reported.
TEST_F(AppFixture, ConnectionSetUpFillsTheWindow) {
    instrument.deviceInfo().setSerialNumber(123456);
    instrument.deviceInfo().setFirmwareVersion(1301);
    instrument.deviceInfo().setBatteryVoltage(37);
    launch();
    plugIn();

    // The serial number is shown in hexadecimal, 123456 being 0x1E240, while the firmware version
    // stays decimal.
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1301");
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Test Pilot");
    expectConnectedControls();
    // The level is scaled to the indicator's maximum: 37 tenths of a volt lie 5 tenths above the
    // empty mark of 32, out of a span of 10, which gives 5 of 10.
    EXPECT_EQ(page.batteryVoltageIndicator()->maximum(), 10);
    EXPECT_EQ(page.batteryVoltageIndicator()->value(), 5);
    // One exchange for the status text, one for the battery.
    EXPECT_EQ(log.count("deviceWriteData: " + hexText(Bytes{0x01})), 2u);
    EXPECT_TRUE(
        log.contains(std::string("App ver ") + TDL_VERSION_TEXT + ", device firmware ver 1301"));
}

TEST_F(AppFixture, PortGivenAtLaunchIsOpenedAsAHotPlugMatch) {
    ASSERT_FALSE(instrument.slavePath().empty());
    // Started before launch(), as the port named in the options is opened and the set-up run
    // during the launch. The values expected below are the simulator's defaults, since this test
    // sets none.
    instrument.start();
    app.setLaunchOptions({QString::fromStdString(instrument.slavePath()), false});
    launch();
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1301");
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Test Pilot");
}

// With the port named at launch no removal notice ever comes: the hang-up
// itself ends the connection, once the failed operation has shown its alert
// and the main loop is back at its top.
TEST_F(AppFixture, AnInstrumentHangingUpTurnsTheWindowDisconnected) {
    ASSERT_FALSE(instrument.slavePath().empty());
    instrument.start();
    app.setLaunchOptions({QString::fromStdString(instrument.slavePath()), false});
    launch();
    expectConnectedControls();
    instrument.vanish();
    // vanish() may return before the instrument is gone, so its state is polled, for at most 100
    // times 10 ms, or one second. Clicking too early could find the instrument still answering.
    for (int i = 0; i < 100 && !instrument.vanished(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // click() runs the whole download before it returns, so the alert can be checked on the next
    // line.
    page.downloadLogbookButton()->click();
    EXPECT_EQ(prompt_->titles(), QStringList{"Error dowloading logbook"});
    EXPECT_TRUE(dialog_->calls.empty());
    expectConnectedControls(); // nothing ended under the operation's feet

    QEventLoop mainLoop; // at level 1, as QApplication::exec() runs
    // Set before exec(), which blocks until something quits the loop. The 300 ms give the
    // controller time to notice the hang-up and end the connection.
    QTimer::singleShot(300, &mainLoop, &QEventLoop::quit);
    mainLoop.exec();
    expectDisconnectedControls();
    EXPECT_FALSE(app.device()->deviceIsConnected());
    EXPECT_TRUE(log.contains("Device terminated"));
}

// The scale runs from 32 to 42 tenths of a volt, and the level is (tenths - 32) * maximum / 10,
// held between 0 and the maximum.
TEST(BatteryLevel, FollowsTheVoltageBetweenEmptyAndFull) {
    struct Case {
        std::uint32_t tenths;
        int maximum;
        int level;
    };
    // 39 of 10 gives 7, and 33 of 20 gives 1 * 20 / 10 = 2. The values 0 and 31 test the lower
    // limit, where a plain unsigned subtraction would wrap to a huge number; 43 and 255 test the
    // upper one.
    for (const Case c : {Case{37, 10, 5}, Case{32, 10, 0}, Case{42, 10, 10}, Case{39, 10, 7},
                         Case{0, 10, 0}, Case{31, 10, 0}, Case{43, 10, 10}, Case{255, 10, 10},
                         Case{37, 100, 50}, Case{33, 20, 2}}) {
        EXPECT_EQ(AppDelegate::batteryLevel(c.tenths, c.maximum), c.level)
            << c.tenths << " of " << c.maximum;
    }
}

// 1300 is refused while the 1301 of the other tests passes, so these two values pin the boundary.
TEST_F(AppFixture, FirmwareBelowTheMinimumIsRefusedWithoutFurtherExchanges) {
    instrument.deviceInfo().setFirmwareVersion(1300);
    launch();
    plugIn();

    expectDisconnectedControls(
        "The firmware your device has installed (1300) is too old. Please update it.");
    EXPECT_TRUE(log.contains("This firmware is too old! We can't use it"));
    EXPECT_TRUE(pilot_->requests().empty());
    // One exchange instead of the two of a full set-up: the refusal comes before the separate
    // battery reading and before the pilot data. It is shown in the serial label, without an
    // alert.
    EXPECT_EQ(instrument.deviceInfo().requestsServed(), 1);
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(AppFixture, FailingDeviceInformationIsReported) {
    // Both attempts of the exchange fail.
    instrument.deviceInfo().setFault(DeviceInfoResponder::Fault::WrongId, 2);
    launch();
    plugIn();

    // Fatal, because the lines below index the list.
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Error");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt_->questions[0].informativeText, "Error getting device info");
    expectDisconnectedControls();
    EXPECT_TRUE(pilot_->requests().empty());
}

TEST_F(AppFixture, SetUpWithoutAnOpenPortStopsAtTheLineConfiguration) {
    launch();
    // Called directly, without a match, so no port has been opened. The set-up fails before any
    // exchange and has to leave the window disconnected.
    app.deviceConnected();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Error initializing device");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt_->questions[0].informativeText,
              "Device initialization function returned error");
    expectDisconnectedControls();
}

TEST_F(AppFixture, PortThatCannotBeOpenedIsReportedThroughThePrompt) {
    launch();
    // Replaces the device's waiting with nothing, so the test does not spend real time on pauses.
    // It has to follow launch(), before which the test has no device to set it on.
    app.device()->setSleepFunction([](std::chrono::milliseconds) {});
    app.device()->tovrinDeviceMatchedAtBsdPath("/nonexistent/tty-of-no-instrument", {});

    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Error opening the device");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Close"});
    EXPECT_EQ(prompt_->questions[0].detailedText,
              "/nonexistent/tty-of-no-instrument: No such file or directory");
    expectDisconnectedControls();

    // A node that is no serial port keeps the advice; the cause is the
    // detailed text.
    QTemporaryDir folder;
    const QString notes = folder.filePath("notes.txt");
    // Opened for writing just to create the file. An ordinary file can be opened but is no
    // terminal, so this reaches a later failure than the missing path above.
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Cleared so that the count of 1 below refers to the second attempt alone.
    prompt_->questions.clear();
    app.device()->tovrinDeviceMatchedAtBsdPath(notes.toStdString(), {});
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].informativeText,
              "The device is probably open by the system. Try to disconnect and reconnect it "
              "again, make sure no one else is using it");
    EXPECT_EQ(prompt_->questions[0].detailedText, notes + " is not a serial port");
}

TEST_F(AppFixture, PilotWithoutNameIsShownAsUnknown) {
    // An empty record is still a successful read. It shows the same "Unknown" as the failed read
    // in the next test, so the label does not tell the two apart.
    pilot_->setRecord(PilotData());
    launch();
    plugIn();
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Unknown");
    expectConnectedControls();
}

TEST_F(AppFixture, PilotDataThatCannotBeReadGivesUnknown) {
    // With no record to give, the read itself fails. Whether that raises an alert is left open
    // here: none or one is accepted.
    pilot_->setRecord(std::nullopt);
    launch();
    plugIn();
    EXPECT_EQ(page.pilotNameLabel()->text(), "Pilot: Unknown");
    EXPECT_TRUE(prompt_->questions.size() <= 1u);
}

// As the editor shows it: one Latin-1 character per byte.
TEST(PilotName, StopsAtTheFirstZeroAndShowsEightBitBytesAsLatin1) {
    PilotData record;
    // A hexadecimal escape takes in as many hex digits as follow; it ends after FC here because
    // neither "r" nor "l" is one. A name with, say, an "e" there would need a split literal.
    record.setFieldText(PilotData::kPilot, "J\xFCrgen M\xFCller");
    EXPECT_EQ(AppDelegate::pilotNameText(record), QString::fromUtf8("J\u00fcrgen M\u00fcller"));
    PilotData full;
    // The name is as long as 64 characters and has to come back whole, with nothing of the other
    // field's text after it.
    full.setFieldText(PilotData::kPilot, std::string(64, 'x'));
    full.setFieldText(PilotData::kFrSerialNo, "beyond");
    EXPECT_EQ(AppDelegate::pilotNameText(full), QString(64, 'x'));
}

// Firmware 0.001 is older than the instrument's, so the software offer is the one under test. The
// answer 0 is the index of the button pressed, here "Download".
TEST_F(AppFixture, SoftwareOfferDownloadOpensTheAddressAndQuits) {
    serveManifest("999.0", "0.001");
    prompt_->answers = {0};
    launch();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    const auto& offer = prompt_->questions[0];
    EXPECT_EQ(offer.title, "A software update is available");
    EXPECT_EQ(offer.buttons, (QStringList{"Download", "Cancel"}));
    EXPECT_EQ(offer.informativeText,
              QString("It is strongly recommended to use the latest software. Please click "
                      "\"Download\" to start downloading the new software (current version is "
                      "%1, new version is 999.0)")
                  .arg(TDL_VERSION_TEXT));
    EXPECT_TRUE(log.contains("Newer software ver is 999.0"));
    ASSERT_EQ(app.openedUrls.size(), 1u);
    EXPECT_EQ(app.openedUrls[0], QUrl("https://downloads.example.org/tdl"));
    EXPECT_EQ(app.quits, 1);
    // Accepting ends the launch before a device object exists, so no instrument could be connected
    // while the application is quitting.
    EXPECT_EQ(app.device(), nullptr);
}

TEST_F(AppFixture, SoftwareOfferWithoutABrowserSaysWhereToGoAndStays) {
    serveManifest("999.0", "0.001");
    prompt_->answers = {0};
    // Set before launch(), which makes the offer and tries the browser in one go.
    app.browserOpens = false;
    launch();

    EXPECT_EQ(prompt_->titles(),
              (QStringList{"A software update is available", "No web browser could be opened"}));
    EXPECT_TRUE(
        prompt_->questions[1].informativeText.contains("https://downloads.example.org/tdl"));
    // The user still needs the address shown in the alert, so the launch carries on to the
    // instrument instead of quitting.
    EXPECT_EQ(app.quits, 0);
    EXPECT_NE(app.device(), nullptr);
}

TEST_F(AppFixture, SoftwareOfferCancelledGoesOnToTheInstrument) {
    serveManifest("999.0", "0.001");
    // With no answer scripted, the prompt behaves as if the offer had been cancelled; the other
    // cancel tests rely on this too.
    launch();
    EXPECT_EQ(prompt_->titles(), QStringList{"A software update is available"});
    EXPECT_TRUE(app.openedUrls.empty());
    EXPECT_EQ(app.quits, 0);
    ASSERT_NE(app.device(), nullptr);
}

TEST_F(AppFixture, FirmwareOfferCancelledContinuesTheSetUp) {
    // Software 0.0.1 is older than the application's, so the launch makes no offer, and the
    // firmware offer comes when the instrument is plugged in.
    serveManifest("0.0.1", "1.400");
    launch();
    plugIn();

    ASSERT_EQ(prompt_->questions.size(), 1u);
    const auto& offer = prompt_->questions[0];
    EXPECT_EQ(offer.title, "A firmware update is available");
    EXPECT_EQ(offer.buttons, (QStringList{"Update", "Cancel"}));
    // The instrument reports 1301 as a whole number, the manifest writes versions with a point;
    // for the comparison and the text 1301 stands for 1.301, which is below 1.400.
    EXPECT_TRUE(offer.informativeText.endsWith(
        "Make sure you do not disconnect the device during the update process (current "
        "version is 1.301, new version is 1.400)"));
    EXPECT_TRUE(log.contains("Newer firmware ver is 1.400"));
    EXPECT_TRUE(app.firmwareHandOvers.empty());
    expectConnectedControls();
}

TEST_F(AppFixture, FirmwareOfferAcceptedHandsOverAndStops) {
    serveManifest("0.0.1", "1.400");
    prompt_->answers = {0};
    launch();
    plugIn();

    ASSERT_EQ(app.firmwareHandOvers.size(), 1u);
    EXPECT_EQ(app.firmwareHandOvers[0], QUrl("http://127.0.0.1:1/firmware.s19"));
    // After the hand-over the set-up does not go on: the controls stay disconnected and the pilot
    // data are not asked for.
    expectDisconnectedControls();
    EXPECT_TRUE(pilot_->requests().empty());
}

// The offer comes before the check of the minimum, so an instrument too old to be used can still
// be updated; cancelling does not get round the minimum.
TEST_F(AppFixture, OfferedOldFirmwareCancelledStillMeetsTheMinimum) {
    instrument.deviceInfo().setFirmwareVersion(1200);
    serveManifest("0.0.1", "1.400");
    launch();
    plugIn();
    EXPECT_EQ(prompt_->titles(), QStringList{"A firmware update is available"});
    expectDisconnectedControls(
        "The firmware your device has installed (1200) is too old. Please update it.");
}

// Each way the set-up can end, then the instrument is pulled out.
TEST_F(AppFixture, DisconnectionReturnsEveryStateToDisconnected) {
    // A step run before the match that puts the instrument or the manifest into the state the case
    // needs.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"connected", [] {}},
        {"refused firmware", [this] { instrument.deviceInfo().setFirmwareVersion(1300); }},
        {"device information failed",
         [this] { instrument.deviceInfo().setFault(DeviceInfoResponder::Fault::WrongId, 2); }},
        {"firmware hand-over",
         [this] {
             serveManifest("0.0.1", "1.400");
             prompt_->answers = {0};
         }},
    };
    launch();
    ASSERT_FALSE(instrument.slavePath().empty());
    // Started once for all cases. plugIn() is not used in the loop because it would start the
    // instrument again every time.
    instrument.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one instrument and one controller, so version, fault and manifest
        // address are put back first; otherwise the refused 1300 would still be in force in the
        // case after it.
        instrument.deviceInfo().setFirmwareVersion(1301);
        instrument.deviceInfo().setFault(DeviceInfoResponder::Fault::None, 0);
        app.updateWC().setManifestUrl(refusingUrl());
        c.arrange();
        app.device()->tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
        pullOut();
        expectDisconnectedControls();
        // The port has to be closed as well, or the match of the next case would meet a device
        // that still holds it.
        EXPECT_EQ(app.device()->deviceFile(), nullptr);
    }
}

TEST(FlightTitle, NumberPartAndFlightNumber) {
    using Part = std::optional<QString>;
    // The cut is at the first colon, so the one in the time 09:05 does no harm. Without a colon
    // the whole text is returned, while an empty text and a missing one both give no value.
    EXPECT_EQ(ExportController::getPartOfComboBoxTitleThatContainsFlightNumber(
                  QString("12: 13-05-02    09:05")),
              Part("12"));
    EXPECT_EQ(ExportController::getPartOfComboBoxTitleThatContainsFlightNumber(QString("no colon")),
              Part("no colon"));
    EXPECT_EQ(ExportController::getPartOfComboBoxTitleThatContainsFlightNumber(QString("")),
              std::nullopt);
    EXPECT_EQ(ExportController::getPartOfComboBoxTitleThatContainsFlightNumber(std::nullopt),
              std::nullopt);

    struct Case {
        const char* title;
        std::int64_t number;
    };
    // Leading spaces and a sign are accepted, and text that is no number gives 0. In "abc: 4" the
    // 4 stands behind the colon and does not count. A real 0 cannot be told from a failure.
    for (const Case c : {Case{"12: 13-05-02    09:05", 12}, Case{"  7:x", 7}, Case{"+5: a", 5},
                         Case{"-3: a", -3}, Case{"abc: 4", 0}, Case{"", 0}, Case{"0: x", 0}}) {
        EXPECT_EQ(ExportController::flightNumberFromTitle(c.title), c.number) << c.title;
    }
}

} // namespace
} // namespace tdl::test
