// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop application: its status texts, menus, keys
// and the small signs of what it is doing.
#include "AppFixture.h"
#include "app/connection/PortChooser.h"
#include "app/dialogs/SaveDialog.h"
#include "app/widgets/ElidingLabel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <climits>

namespace tdl::test {
namespace {

// Picks `path` (none: cancels) and remembers what it offered.
class WindowTest : public AppFixture {
protected:
    // The window at its own size: its panes take their room beside the
    // controls.
    void showWindow() {
        // expandedTo takes the larger value in each direction, so the window only grows: 480 by
        // 400 becomes 560 by 400, and a larger window keeps its size.
        app.window()->resize(app.window()->size().expandedTo(QSize(560, 340)));
        app.window()->show();
        // A fatal assertion in a helper returns from the helper alone, so a calling test runs on
        // after a failure here. Positions are read only after this wait, once the window is on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
    }

    // True when `label`'s words, wrapped at its width, fit its height and
    // the label fits its panel.
    static bool fitsWhole(const QLabel* label) {
        // The width limits the wrapping while INT_MAX leaves the height open, so the result is the
        // height the text really needs, not one clipped to the label.
        const QRect needed = label->fontMetrics().boundingRect(
            QRect(0, 0, label->contentsRect().width(), INT_MAX), Qt::TextWordWrap, label->text());
        // geometry() is in the parent's coordinates, which lets the label's right edge be compared
        // directly with that of the parent's contents.
        return needed.height() <= label->contentsRect().height() &&
               label->geometry().right() <= label->parentWidget()->contentsRect().right();
    }

    // Texts must match exactly, including the & of the mnemonic and the single "…" character. Only
    // a menu's direct entries are searched, the first match wins, and nullptr means there is none.
    QAction* menuAction(const QString& menuTitle, const QString& text) const {
        for (QAction* menu : app.window()->menuBar()->actions()) {
            if (menu->text() != menuTitle || menu->menu() == nullptr) {
                continue;
            }
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text) {
                    return action;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(WindowTest, TooOldFirmwareWrapsWithinThePanelAndPointsToTheMenu) {
    launch();
    showWindow();
    // Taken before the long message appears, to show later that wrapping it did not push the combo
    // aside.
    const int comboLeft = page.logEntriesCombo()->x();
    instrument.deviceInfo().setFirmwareVersion(1300);
    plugIn();
    // The new texts cause layout work that is still queued; without running it the measurements
    // below would see old geometry.
    QApplication::processEvents();

    EXPECT_EQ(page.serialLabel()->text(),
              "The firmware your device has installed (1300) is too old. Please update it.");
    EXPECT_TRUE(fitsWhole(page.serialLabel()));
    EXPECT_EQ(page.logEntriesCombo()->x(), comboLeft);
    ASSERT_TRUE(page.firmwareHintLabel()->isVisible());
    EXPECT_TRUE(page.firmwareHintLabel()->text().contains("Device ▸ Update Firmware from File…"));
    EXPECT_TRUE(fitsWhole(page.firmwareHintLabel()));
    // The hint quotes a menu path to the user, so the entry must exist under that name; renaming
    // either one alone fails here.
    EXPECT_NE(menuAction("&Device", "&Update Firmware from File…"), nullptr);

    pullOut();
    EXPECT_FALSE(page.firmwareHintLabel()->isVisible());
}

TEST_F(WindowTest, MenusFollowDesktopConventions) {
    QStringList titles;
    for (const QAction* menu : app.window()->menuBar()->actions()) {
        titles << menu->text();
    }
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Device", "&Help"}));
    // Compares pointers, not texts: the menu entry and the named action must be one object, so the
    // checks below through page.action() hold for the menu too.
    ASSERT_EQ(menuAction("&File", "Save &Track…"), page.action("saveTrackAction"));
    ASSERT_EQ(menuAction("&File", "Save &Logbook…"), page.action("saveLogbookAction"));
    ASSERT_EQ(menuAction("&File", "&Quit"), page.action("quitAction"));
    EXPECT_EQ(page.action("saveTrackAction")->shortcut(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(page.action("quitAction")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(menuAction("&Help", "&About TDL"), page.action("aboutAction"));
    EXPECT_NE(page.action("checkForUpdatesAction"), nullptr);

    // The export commands go with their buttons.
    instrument.logbook().setFlights({});
    launch();
    EXPECT_FALSE(page.action("saveTrackAction")->isEnabled());
    EXPECT_FALSE(page.action("saveLogbookAction")->isEnabled());
    plugIn();
    // The logbook was emptied above, yet both commands are enabled: they follow the connection and
    // not the number of flights.
    EXPECT_TRUE(page.action("saveTrackAction")->isEnabled());
    ASSERT_TRUE(page.action("saveLogbookAction")->isEnabled());
    page.action("saveLogbookAction")->trigger();
    ASSERT_EQ(dialog_->calls.size(), 1u);
    EXPECT_EQ(dialog_->calls[0].extension, "csv");
    pullOut();
    EXPECT_FALSE(page.action("saveLogbookAction")->isEnabled());

    // The window has to be visible first, or finding it hidden after Quit would prove nothing.
    showWindow();
    page.action("quitAction")->trigger();
    EXPECT_FALSE(app.window()->isVisible());
}

TEST_F(WindowTest, ButtonsHaveMnemonicsAndTabFollowsTheLayout) {
    for (QPushButton* button : {page.editPilotDataButton(), page.downloadLogbookButton(),
                                page.downloadTracklogButton()}) {
        EXPECT_TRUE(button->text().contains('&')) << button->text().toStdString();
    }
    launch();
    plugIn();
    showWindow();
    // Qt reports a focus widget only for the active window. Without activation focusWidget() would
    // be null and the key presses below would have no target.
    QApplication::setActiveWindow(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    auto* kml = app.window()->findChild<QRadioButton*>("kmlRadioButton");
    auto* igc = app.window()->findChild<QRadioButton*>("igcRadioButton");
    ASSERT_TRUE(igc->isChecked());

    // Each call starts again at the combo and records where four Tabs lead. The focus widget is
    // looked up anew for every key, since the previous Tab has moved it.
    const auto chainFromCombo = [&] {
        page.logEntriesCombo()->setFocus(Qt::TabFocusReason);
        QStringList chain;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget()->objectName();
        }
        return chain;
    };
    // Into the format group on its checked button, then the buttons in the
    // order they stand.
    EXPECT_EQ(chainFromCombo(), (QStringList{"igcRadioButton", "editPilotDataButton",
                                             "downloadLogbookButton", "downloadTracklogButton"}));
    kml->setChecked(true);
    EXPECT_EQ(chainFromCombo().value(0), "kmlRadioButton");
}

TEST_F(WindowTest, AboutNamesVersionLicenceAndTheInstrument) {
    launch();
    EXPECT_TRUE(app.aboutText().contains(QString("TDL ") + TDL_VERSION_TEXT));
    EXPECT_TRUE(app.aboutText().contains("GPL-3.0-or-later"));
    EXPECT_TRUE(app.aboutText().contains("No instrument is connected."));
    // The texts show the serial number in upper-case hexadecimal: 123456 is 1E240.
    instrument.deviceInfo().setSerialNumber(123456);
    plugIn();
    // The box goes through the fixture's prompt, which records it as a question, so its title and
    // text can be read without a real dialog.
    page.action("aboutAction")->trigger();
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "About TDL");
    EXPECT_TRUE(prompt_->questions[0].informativeText.contains(
        "Instrument: serial number 1E240, firmware 1301"))
        << prompt_->questions[0].informativeText.toStdString();
    pullOut();
    EXPECT_TRUE(app.aboutText().contains("No instrument is connected."));
}

TEST_F(WindowTest, CheckForUpdatesSaysWhatIsUpToDateAndOffersWhatIsNot) {
    // The manifest offers just what is installed: the instrument's firmware number 1301 is written
    // 1.301 here.
    serveManifest(TDL_VERSION_TEXT, "1.301");
    launch();
    plugIn();
    // The checks made at launch and on connecting stay silent when nothing is new; only the
    // command below reports that.
    ASSERT_TRUE(prompt_->questions.empty());
    page.action("checkForUpdatesAction")->trigger();
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "No updates are available");
    EXPECT_EQ(prompt_->questions[0].informativeText,
              QString("TDL %1 is up to date.\n\nThe instrument's firmware 1.301 is up to date.")
                  .arg(TDL_VERSION_TEXT));

    // With 1.400 on offer the firmware gets a question of its own, and the second message then
    // speaks of the software alone. The list is cleared before each check so the counts cover that
    // check only.
    serveManifest(TDL_VERSION_TEXT, "1.400");
    prompt_->questions.clear();
    app.checkForUpdates();
    ASSERT_EQ(prompt_->questions.size(), 2u);
    EXPECT_EQ(prompt_->questions[0].title, "A firmware update is available");
    EXPECT_EQ(prompt_->questions[1].informativeText,
              QString("TDL %1 is up to date.").arg(TDL_VERSION_TEXT));

    app.updateWC().setManifestUrl(refusingUrl());
    prompt_->questions.clear();
    app.checkForUpdates();
    // A failed fetch gives one message in all, not one for the software and another for the
    // firmware.
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Updates could not be checked");
}

// The manifest is fetched while the window waits: the status line says so.
TEST_F(WindowTest, ASlowManifestServerShowsThatTheCheckRuns) {
    QTcpServer server;
    // Port 0 lets the system pick a free port, which serverPort() then supplies for the address.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QStringList seen;
    // The server lives in the test's own thread, so this handler runs only while the check
    // processes events as it waits. That makes it a sample of the status line in mid-fetch;
    // abort() then ends the request without an answer.
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        seen << page.activityLabel()->text();
        server.nextPendingConnection()->abort();
    });
    app.updateWC().setManifestUrl(
        QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(server.serverPort())));
    launch();
    plugIn();
    // The software check at launch and the firmware check at connection
    // (each may try its connection again).
    ASSERT_GE(seen.size(), 2);
    // Every sample must be the same text, so the number of matches has to equal the number of
    // samples.
    EXPECT_EQ(seen.count("Checking for updates…"), seen.size()) << seen.join(" | ").toStdString();
    EXPECT_EQ(page.activityLabel()->text(), "");
}

TEST_F(WindowTest, BatteryGaugeShowsTheVoltageAsItsTooltip) {
    // The instrument counts in tenths of a volt: 37 is shown as 3.7 V.
    instrument.deviceInfo().setBatteryVoltage(37);
    launch();
    plugIn();
    EXPECT_EQ(page.batteryVoltageIndicator()->toolTip(), "Battery: 3.7 V");
    pullOut();
    EXPECT_EQ(page.batteryVoltageIndicator()->toolTip(), "");
}

// A pilot name stored in 8-bit characters reads as the editor shows it; a
// long one ends in "…" without pushing the controls beside it.
TEST_F(WindowTest, PilotNameShowsWholeLettersOnly) {
    launch();
    showWindow();
    // Narrow enough that the longest name cannot be shown whole.
    app.window()->resize(560, app.window()->height());
    QApplication::processEvents();
    const int comboLeft = page.logEntriesCombo()->x();
    PilotData record;
    record.setHeaderByte(1);
    // FC is ü in Latin-1, the same number as its code point U+00FC. A hex escape takes in every
    // hex digit that follows, and it ends here only because r and l are not hex digits.
    record.setFieldText(PilotData::kPilot, "J\xFCrgen M\xFCller");
    pilot_->setRecord(record);
    plugIn();
    EXPECT_EQ(page.pilotNameLabel()->text(), QString::fromUtf8("Pilot: J\u00fcrgen M\u00fcller"));

    // Seven characters and 56 wide ones make 63, too wide for the label in a window of 560 pixels.
    const std::string longName = "Jurgen " + std::string(56, 'W');
    record.setFieldText(PilotData::kPilot, longName);
    pilot_->setRecord(record);
    // Plugging in again makes the window connect with the changed record.
    pullOut();
    plugIn();
    QApplication::processEvents();
    // text() keeps the whole name while shownText() is what is painted after shortening, hence the
    // cast to the concrete label.
    auto* label = qobject_cast<ElidingLabel*>(page.pilotNameLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Pilot: " + QString::fromStdString(longName));
    EXPECT_TRUE(label->shownText().endsWith(QChar(0x2026))) << label->shownText().toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->shownText()),
              label->contentsRect().width());
    EXPECT_EQ(page.logEntriesCombo()->x(), comboLeft);
    // A label that asked for its full width would have forced the window wider.
    EXPECT_LE(app.window()->width(), 560);
}

TEST_F(WindowTest, ConnectToPortAndReconnectSetUpAsAPlugInDoes) {
    auto chooser = std::make_unique<ScriptedPortChooser>();
    // The application takes ownership of the chooser; this plain pointer remains to script its
    // answers and read what it was offered.
    ScriptedPortChooser* ports = chooser.get();
    app.setPortChooser(std::move(chooser));
    launch();
    ASSERT_FALSE(instrument.slavePath().empty());
    instrument.start();
    ports->path = QString::fromStdString(instrument.slavePath());
    page.action("connectToPortAction")->trigger();
    ASSERT_EQ(ports->offered.size(), 1u);
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1301");
    expectConnectedControls();

    // Gone, then set up again from its path.
    pullOut();
    expectDisconnectedControls();
    page.action("reconnectAction")->trigger();
    expectConnectedControls();
    // Reconnecting used the path kept from the first connection, with no new choice scripted.
    EXPECT_EQ(app.device()->deviceBsdPath(), instrument.slavePath());

    // A cancelled choice changes nothing.
    ports->path.reset();
    page.action("connectToPortAction")->trigger();
    expectConnectedControls();
    EXPECT_TRUE(prompt_->questions.empty());
}

// A port given by path gets no removal notice: its hang-up, watched while
// the window is idle, ends the connection.
TEST_F(WindowTest, APortThatHangsUpTurnsTheWindowDisconnected) {
    ASSERT_FALSE(instrument.slavePath().empty());
    instrument.start();
    // The port is given before launch(), which connects to it without any plug-in notice.
    app.setLaunchOptions({QString::fromStdString(instrument.slavePath()), false});
    launch();
    expectConnectedControls();
    instrument.vanish();
    // The hang-up is noticed through the event loop, so the test has to process events, for up to
    // three seconds, until the combo is disabled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.logEntriesCombo()->isEnabled(); }, 3000));
    expectDisconnectedControls();
    EXPECT_EQ(app.device()->deviceFile(), nullptr);
    EXPECT_TRUE(log.contains("The port has hung up"));
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST(PortChooser, OffersTheInstrumentLinksThenTheUsbSerialNodes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dev(root.path());
    ASSERT_TRUE(dev.mkpath("serial/by-id"));
    // Created out of order, and with ttyS0, tty and null among them, to show that the result is
    // sorted and leaves those three out. Plain files suffice, so candidates are found by name.
    for (const char* name : {"ttyUSB0", "ttyACM1", "ttyACM0", "ttyS0", "tty", "null"}) {
        QFile node(dev.filePath(name));
        ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    }
    const QString link = dev.filePath("serial/by-id/usb-Tovrin_Instrument_1E240-if00");
    ASSERT_TRUE(QFile::link(dev.filePath("ttyACM0"), link));
    // ttyACM0 is listed twice on purpose, first through its link and then as a node.
    EXPECT_EQ(PortChooser::candidates(root.path()),
              (QStringList{link, dev.filePath("ttyACM0"), dev.filePath("ttyACM1"),
                           dev.filePath("ttyUSB0")}));
}

// The save dialog opens where the last file was saved.
TEST(FileSaveDialog, RemembersItsLastFolder) {
    QTemporaryDir settings;
    QTemporaryDir first;
    ASSERT_TRUE(settings.isValid() && first.isValid());
    // Both formats are redirected to an empty folder before the dialog is used, so no folder
    // remembered earlier can affect the result and the user's own settings stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QWidget window;
    FileSaveDialog dialog(&window);
    QString openedIn;
    const auto answer = [&](const QString& path) {
        // run() blocks in a modal loop, so the answer is queued beforehand and fires inside that
        // loop; call answer() before each run(). The path is captured by value because the
        // parameter is gone by then.
        QTimer::singleShot(0, [&, path] {
            auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Read before selectFile(), which would move the dialog to the folder of the chosen
            // path.
            openedIn = box->directory().absolutePath();
            box->selectFile(path);
            // accept() is protected in QFileDialog, but as a slot it can be called by name.
            QMetaObject::invokeMethod(box, "accept");
        });
    };
    answer(QDir(first.path()).filePath("book.csv"));
    EXPECT_EQ(dialog.run("Export", "Tovrin Log Book", "csv"),
              QDir(first.path()).filePath("book.csv"));
    answer(QDir(first.path()).filePath("track.igc"));
    EXPECT_TRUE(dialog.run("Export", "track", "igc").has_value());
    // openedIn is overwritten at each opening, so it now holds where the second dialog opened: the
    // folder of the first file.
    EXPECT_EQ(openedIn, QDir(first.path()).absolutePath());
}

} // namespace
} // namespace tdl::test
