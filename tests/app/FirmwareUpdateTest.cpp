// SPDX-License-Identifier: GPL-3.0-or-later
// The firmware update flow: offered and downloaded, or programmed from a
// file, against a simulated instrument and a loopback download server.
#include "AppFixture.h"
#include "BarWatch.h"
#include "SRecords.h"
#include "app/connection/BuiltInInstrument.h"
#include "protocol/FirmwareLineMessage.h"
#include "sim/FirmwareResponder.h"
#include "sim/SimLink.h"
#include "update/FirmwareImage.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tdl::test {
namespace {

using namespace std::chrono_literals;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Answers with a file chosen beforehand (none: cancels) and counts calls.
// Takes firmware lines and is pulled out when line `index` arrives: no
// answer comes and the host's port hangs up.
class PulledOutAtLine final : public sim::SimRequestHandler {
public:
    explicit PulledOutAtLine(std::size_t index) : index_(index) {}
    bool accepts(std::uint8_t command) const override {
        return command == FirmwareLineMessage::kCommand;
    }
    void handle(std::uint8_t, sim::SimLink& link) override {
        if (!link.readExact(2) || !link.readUntil(FirmwareLineMessage::kTerminator, 600)) {
            return;
        }
        if (received_++ == index_) {
            link.vanish();
            return;
        }
        link.send(FirmwareLineMessage::encodeStatus(0, 0));
    }
    std::size_t received() const { return received_.load(); }

private:
    std::size_t index_;
    std::atomic<std::size_t> received_{0};
};

// Runs a loop at the level QApplication::exec() runs at, where the device
// object's notices are delivered, until `done` holds or `limit` passes.
bool runMainLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    QEventLoop mainLoop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &mainLoop, [&] {
        if (done()) {
            mainLoop.quit();
        }
    });
    check.start(10ms);
    QTimer::singleShot(limit, &mainLoop, &QEventLoop::quit);
    mainLoop.exec();
    return done();
}

// Counts the showings of the sheet window.
class ShowWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        return false;
    }
    int shows = 0;
};

class FirmwareUpdateTest : public AppFixture {
protected:
    FirmwareUpdateTest() {
        auto dialog = std::make_unique<ScriptedOpenDialog>();
        openDialog_ = dialog.get();
        app.setOpenDialog(std::move(dialog));
        app.window()->show();
    }

    sim::FirmwareResponder& addFirmwareResponder() {
        auto& responder =
            instrument.emplaceHandler<sim::FirmwareResponder>(instrument.deviceInfo());
        responder.setRestartDuration(50ms);
        return responder;
    }

    // A manifest that offers firmware `version` from `url`.
    void offerFirmwareFrom(const QUrl& url, const QString& version = "1.400") {
        manifestServer_.serve("/versions.xml", 200,
                              QString("<?xml version=\"1.0\"?>\n<tovrin><products>"
                                      "<product id=\"r5tcMac\" version=\"0.0.1\" "
                                      "url=\"https://downloads.example.org/tdl\"/>"
                                      "<product id=\"r5fw\" version=\"%2\" url=\"%1\"/>"
                                      "</products></tovrin>\n")
                                  .arg(url.toString(), version)
                                  .toUtf8());
        app.updateWC().setManifestUrl(manifestServer_.url("/versions.xml"));
    }

    // A firmware download answered with `status` and `body`, announced by
    // its length and sent in `pieces` a moment apart.
    static LoopbackHttpServer::Route download(int status, const QByteArray& body, int pieces = 4) {
        return {
            LoopbackHttpServer::response(status, body,
                                         {"Content-Type: application/octet-stream",
                                          "Content-Length: " + QByteArray::number(body.size())}),
            true, pieces};
    }

    QString writeImage(const QByteArray& bytes) {
        const QString path = directory_.filePath("image.s19");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    bool connected() const { return app.device()->deviceIsConnected(); }

    ScriptedOpenDialog* openDialog_ = nullptr;
    QTemporaryDir directory_;
};

TEST_F(FirmwareUpdateTest, OfferedFirmwareIsDownloadedWithProgressThenProgrammed) {
    auto& firmware = addFirmwareResponder();
    const std::string image = s19Text(250);
    LoopbackHttpServer server;
    server.serve("/firmware.s19", download(200, QByteArray::fromStdString(image), 5));
    offerFirmwareFrom(server.url("/firmware.s19"));
    prompt_->answers = {0}; // "Update"
    launch();
    BarWatch download(app.updateWC().firmwareDownloadProgressBar());
    BarWatch installation(app.updateWC().firmwareInstallationProgressBar());
    plugIn();

    // The set-up has stopped at the offer; the download runs in the
    // background under its sheet.
    EXPECT_EQ(prompt_->titles(), QStringList{"A firmware update is available"});
    EXPECT_TRUE(app.updateWC().sheetWindow()->isVisible());
    EXPECT_EQ(app.updateWC().sheetWindow()->parentWidget(), app.window());
    expectDisconnectedControls();
    EXPECT_TRUE(pilot_->requests().empty());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !firmware.closingNumbers().empty(); }, 10000));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_GE(download.values.size(), 2u);
    EXPECT_TRUE(std::is_sorted(download.values.begin(), download.values.end()));
    EXPECT_EQ(download.values.back(), 100);

    EXPECT_EQ(firmware.lines(), linesOf(image));
    EXPECT_EQ(firmware.closingNumbers(), std::vector<std::uint16_t>{250});
    // Every second line moves the bar by one percent, and each move is
    // painted at once.
    ASSERT_EQ(installation.values.size(), 100u);
    EXPECT_EQ(installation.values.front(), 1);
    EXPECT_EQ(installation.values.back(), 100);
    EXPECT_GE(installation.paints, 100);
    EXPECT_FALSE(app.updateWC().sheetWindow()->isVisible());

    // Success ends the connection as an unplugging would.
    EXPECT_FALSE(connected());
    expectDisconnectedControls();
    EXPECT_EQ(prompt_->titles(), QStringList{"A firmware update is available"});
}

TEST_F(FirmwareUpdateTest, AFailedDownloadIsReportedAndTheSetUpRunsAgain) {
    auto& firmware = addFirmwareResponder();
    offerFirmwareFrom(refusingUrl("/firmware.s19"));
    prompt_->answers = {0, 0, 1}; // "Update", "Close", then "Cancel"
    launch();
    plugIn();

    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt_->questions.size() >= 3; }, 10000));
    EXPECT_EQ(prompt_->titles(),
              (QStringList{"A firmware update is available", "Error downloading firmware",
                           "A firmware update is available"}));
    const auto& failure = prompt_->questions[1];
    EXPECT_EQ(failure.buttons, QStringList{"Close"});
    EXPECT_EQ(failure.informativeText,
              "There was a problem downloading firmware update. Network problems? Try again later");
    EXPECT_TRUE(log.containsPrefix("Firmware download error: "));
    EXPECT_FALSE(app.updateWC().sheetWindow()->isVisible());
    EXPECT_TRUE(firmware.lines().empty());
    expectConnectedControls(); // the second offer was cancelled
}

TEST_F(FirmwareUpdateTest, AnErrorStatusIsAFailedDownloadNotAnImage) {
    auto& firmware = addFirmwareResponder();
    LoopbackHttpServer server;
    // An error page whose lines would pass for records.
    server.serve("/firmware.s19", download(404, QByteArray::fromStdString(s19Text(3))));
    offerFirmwareFrom(server.url("/firmware.s19"));
    prompt_->answers = {0, 0, 1};
    launch();
    plugIn();

    ASSERT_TRUE(QTest::qWaitFor([&] { return prompt_->questions.size() >= 3; }, 10000));
    EXPECT_EQ(prompt_->questions[1].title, "Error downloading firmware");
    EXPECT_TRUE(log.contains("Firmware download error: the server answered with HTTP status 404"));
    EXPECT_TRUE(firmware.lines().empty());
    EXPECT_TRUE(firmware.closingNumbers().empty());
}

TEST_F(FirmwareUpdateTest, AnImageFileIsProgrammedWithTheLinesThatCount) {
    auto& firmware = addFirmwareResponder();
    launch();

    // Without a connection the command does nothing, not even ask.
    app.updateFirmware();
    EXPECT_TRUE(openDialog_->extensions.empty());

    plugIn();
    ASSERT_TRUE(connected());
    const std::string a = s1Record(0x0000, {1, 2, 3});
    const std::string b = s1Record(0x0010, {4, 5});
    const std::string c = s1Record(0x0020, {6});
    const std::string text = a + "\r\n" + " " + b + "\r\n" + "s" + b.substr(1) + "\n" + b +
                             " \t\r\n\x0b" + c + "\x0c" + "S9030000FC\r\n";
    openDialog_->path = writeImage(QByteArray::fromStdString(text));
    BarWatch installation(app.updateWC().firmwareInstallationProgressBar());
    app.updateFirmware();

    EXPECT_EQ(openDialog_->extensions, std::vector<QString>{"s19"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firmware.closingNumbers().empty(); }, 5000));
    EXPECT_EQ(firmware.lines(), (std::vector<std::string>{a, b, c, "S9030000FC"}));
    EXPECT_EQ(firmware.closingNumbers(), std::vector<std::uint16_t>{4});
    // A short program moves the bar after every line.
    EXPECT_EQ(installation.values, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_FALSE(connected());
    // Asked first, naming the file and the instrument.
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].buttons, (QStringList{"Cancel", "Program"}));
    EXPECT_EQ(prompt_->questions[0].informativeText,
              QString("Program %1 into the instrument 1E240? Do not unplug it until it restarts.")
                  .arg(QFileInfo(*openDialog_->path).fileName()));

    // A cancelled dialog or question programs nothing.
    plugIn();
    openDialog_->path.reset();
    app.updateFirmware();
    openDialog_->path = writeImage(QByteArray::fromStdString(text));
    prompt_->answers.push_back(0);
    app.updateFirmware();
    EXPECT_EQ(firmware.closingNumbers().size(), 1u);
    EXPECT_TRUE(connected());
}

TEST_F(FirmwareUpdateTest, ARejectedLineStopsTheProgrammingAndKeepsTheConnection) {
    auto& firmware = addFirmwareResponder();
    firmware.setRejectLine(9);
    launch();
    plugIn();
    app.updateFirmwareWithFirmwareData(QByteArray::fromStdString(s19Text(20)));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !firmware.closingNumbers().empty(); }, 5000));
    EXPECT_EQ(firmware.lines().size(), 10u);
    EXPECT_EQ(firmware.closingNumbers(), std::vector<std::uint16_t>{9});
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_EQ(prompt_->questions[0].title, "Oops!");
    EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
    EXPECT_EQ(prompt_->questions[0].informativeText, "Firmware updating error!");
    EXPECT_EQ(prompt_->questions[0].detailedText, "") << "the instrument is still there";
    EXPECT_FALSE(app.updateWC().sheetWindow()->isVisible());
    EXPECT_TRUE(connected());
    expectConnectedControls();
}

TEST_F(FirmwareUpdateTest, AnInstrumentPulledOutDuringProgrammingEndsInTheErrorAlert) {
    auto& pulled = instrument.emplaceHandler<PulledOutAtLine>(5);
    launch();
    plugIn();
    app.updateFirmwareWithFirmwareData(QByteArray::fromStdString(s19Text(40)));

    EXPECT_EQ(pulled.received(), 6u);
    EXPECT_EQ(prompt_->titles(), QStringList{"Oops!"});
    EXPECT_EQ(prompt_->questions[0].detailedText,
              "The instrument was disconnected during the programming.");
    EXPECT_FALSE(app.updateWC().sheetWindow()->isVisible());
    // The unplugging itself arrives afterwards, as a notice.
    EXPECT_TRUE(connected());
    pullOut();
    expectDisconnectedControls();
}

TEST_F(FirmwareUpdateTest, ImagesThatCannotBeProgrammedAreRefusedBeforeAnythingIsSent) {
    struct Case {
        const char* name;
        std::string bytes;
        bool withReason;
    };
    const std::string good = s1Record(0, {1, 2});
    const std::string end = std::string(kS9Record) + "\n";
    const std::vector<Case> cases = {
        {"byte above 127", good + "\n" + "S1\xE9\n", false},
        {"no line beginning with S", "hello\n  S103000000FC\n", true},
        {"broken checksum", good + "\n" + "S1050000010200\n", true},
        {"odd length", good + "\nS10400000\n", true},
        {"empty", "", true},
        {"only a header", "S00600004844521B\n", true},
        {"no termination record", good + "\n" + good + "\n", true},
        {"data after the termination", good + "\n" + end + good + "\n", true},
        {"two terminations", good + "\n" + end + end, true},
        {"a count that disagrees", good + "\nS5030002FA\n" + end, true},
    };
    auto& firmware = addFirmwareResponder();
    launch();
    plugIn();
    ShowWatch shows;
    app.updateWC().sheetWindow()->installEventFilter(&shows);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompt_->questions.clear();
        const std::size_t pilotReads = pilot_->requests().size();
        app.updateFirmwareWithFirmwareData(QByteArray::fromStdString(c.bytes));
        ASSERT_EQ(prompt_->questions.size(), 1u);
        EXPECT_EQ(prompt_->questions[0].title, "The firmware file is not correct");
        EXPECT_EQ(prompt_->questions[0].buttons, QStringList{"Ok"});
        EXPECT_EQ(prompt_->questions[0].informativeText.isEmpty(), !c.withReason);
        // The connection is set up again: the pilot data is read anew.
        EXPECT_GT(pilot_->requests().size(), pilotReads);
        expectConnectedControls();
    }
    EXPECT_EQ(shows.shows, 0);
    EXPECT_TRUE(firmware.lines().empty());
    EXPECT_TRUE(firmware.closingNumbers().empty());
    EXPECT_TRUE(connected());

    // No bytes at all (a file that cannot be read): nothing is shown or sent.
    prompt_->questions.clear();
    app.updateFirmwareWithFirmwareData(std::nullopt);
    EXPECT_TRUE(prompt_->questions.empty());
}

// A downloaded body that is no image, or none at all, is refused like a bad
// file; one without end is a failed download. Either way nothing reaches the
// instrument and the connection is set up again, which offers the update
// once more.
TEST_F(FirmwareUpdateTest, ARefusedDownloadSetsTheConnectionUpAgain) {
    const struct {
        const char* name;
        LoopbackHttpServer::Route route;
        const char* alert;
    } cases[] = {
        {"an HTML page with status 200",
         download(200, "<html><body>Sorry, we moved</body></html>\n", 1),
         "The firmware file is not correct"},
        {"an empty body", download(200, "", 1), "The firmware file is not correct"},
        {"a body cut at a line boundary",
         download(200, QByteArray::fromStdString(s19Text(30)).chopped(11), 1),
         "The firmware file is not correct"},
        {"a body without end",
         {LoopbackHttpServer::response(200, "S0", {}), true, 1, {}, true},
         "Error downloading firmware"},
    };
    auto& firmware = addFirmwareResponder();
    launch();
    ASSERT_FALSE(instrument.slavePath().empty()) << instrument.error();
    instrument.start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server;
        server.serve("/firmware.s19", c.route);
        offerFirmwareFrom(server.url("/firmware.s19"));
        prompt_->questions.clear();
        prompt_->answers = {0, 0, 1}; // "Update", the alert's button, then "Cancel"
        app.device()->tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return prompt_->questions.size() >= 3; }, 10000));
        EXPECT_EQ(prompt_->titles(), (QStringList{"A firmware update is available", c.alert,
                                                  "A firmware update is available"}));
        EXPECT_FALSE(app.updateWC().sheetWindow()->isVisible());
        EXPECT_TRUE(connected());
        expectConnectedControls(); // the second offer was cancelled
        EXPECT_TRUE(firmware.lines().empty());
        EXPECT_TRUE(firmware.closingNumbers().empty());
        // The endless body was stopped at the cap, not read to its end.
        EXPECT_LE(server.fillerSent(), static_cast<qint64>(FirmwareImage::kMaxBytes) +
                                           LoopbackHttpServer::bufferedAtMost());
        pullOut();
    }
}

// The open dialog admits .s19 files, but a typed name may be anything.
TEST_F(FirmwareUpdateTest, OnlyS19FilesAreProgrammed) {
    auto& firmware = addFirmwareResponder();
    launch();
    plugIn();
    for (const char* name : {"image.hex", "image.s19.txt", "image"}) {
        prompt_->questions.clear();
        const QString path = directory_.filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(s19Text(3)));
        file.close();
        openDialog_->path = path;
        app.updateFirmware();
        ASSERT_EQ(prompt_->questions.size(), 1u) << name;
        EXPECT_EQ(prompt_->questions[0].title, "The firmware file is not correct");
        EXPECT_TRUE(prompt_->questions[0].informativeText.contains(".s19")) << name;
        EXPECT_TRUE(connected());
    }
    EXPECT_TRUE(firmware.lines().empty());
    EXPECT_TRUE(firmware.closingNumbers().empty());

    // Upper-case extensions are .s19 files too.
    prompt_->questions.clear();
    openDialog_->path = writeImage(QByteArray::fromStdString(s19Text(3)));
    QFile::rename(*openDialog_->path, directory_.filePath("IMAGE.S19"));
    openDialog_->path = directory_.filePath("IMAGE.S19");
    app.updateFirmware();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !firmware.closingNumbers().empty(); }, 5000));
    EXPECT_EQ(firmware.lines().size(), 3u);
    ASSERT_EQ(prompt_->questions.size(), 1u);
    EXPECT_TRUE(prompt_->questions[0].informativeText.startsWith("Program IMAGE.S19 into"));
}

// An .s19 file that cannot be read gets an alert saying why: one that is
// missing, a FIFO nobody writes to (refused at once, not waited on), one
// above the size of any image.
TEST_F(FirmwareUpdateTest, AnUnreadableImageFileGetsAnAlert) {
    auto& firmware = addFirmwareResponder();
    launch();
    plugIn();
    const QString fifo = directory_.filePath("fifo.s19");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString large = directory_.filePath("large.s19");
    QFile(large).open(QIODevice::WriteOnly);
    QFile(large).resize(16 * 1024 * 1024 + 1);
    struct Case {
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {directory_.filePath("missing.s19"), "No such file or directory"},
        {fifo, "it is not a regular file"},
        {large, "it holds 16777217 bytes"},
    };
    for (const Case& c : cases) {
        prompt_->questions.clear();
        openDialog_->path = c.path;
        app.updateFirmware();
        ASSERT_EQ(prompt_->questions.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(prompt_->questions[0].title, "The firmware file could not be read");
        EXPECT_TRUE(prompt_->questions[0].informativeText.contains(c.reason))
            << prompt_->questions[0].informativeText.toStdString();
        EXPECT_TRUE(
            prompt_->questions[0].informativeText.contains("Nothing was sent to the instrument."));
        EXPECT_TRUE(connected());
    }
    EXPECT_TRUE(firmware.lines().empty());
}

// The manifest's version reaches the alert as text: bidi overrides and C1
// controls are written out.
TEST_F(FirmwareUpdateTest, TheOfferShowsTheManifestsVersionAsText) {
    offerFirmwareFrom(refusingUrl("/firmware.s19"), QString::fromUtf8("1.400\xE2\x80\xAE\xC2\x9B"));
    prompt_->answers = {1}; // "Cancel"
    launch();
    plugIn();
    ASSERT_FALSE(prompt_->questions.empty());
    EXPECT_EQ(prompt_->questions[0].title, "A firmware update is available");
    EXPECT_TRUE(prompt_->questions[0].informativeText.endsWith(
        "(current version is 1.301, new version is 1.400\\u202E\\u009B)"))
        << qPrintable(prompt_->questions[0].informativeText);
}

TEST_F(FirmwareUpdateTest, TheSimulatedInstrumentComesBackAfterItsRestart) {
    app.setLaunchOptions({QString(), true});
    launch();
    ASSERT_TRUE(connected());
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1301");

    app.updateFirmwareWithFirmwareData(QByteArray::fromStdString(s19Text(30)));
    // The connection has ended; the instrument is reported again only once
    // it answers, from the main loop.
    EXPECT_FALSE(connected());
    expectDisconnectedControls();
    ASSERT_TRUE(runMainLoopUntil([&] { return connected(); }, 10s));
    expectConnectedControls();
    EXPECT_EQ(page.serialLabel()->text(), QString("Serial Number: 1E240\nDevice Firmware: %1")
                                              .arg(BuiltInInstrument::kFirmwareVersionAfterUpdate));
    // The window says the update took, with the version now installed.
    EXPECT_EQ(page.activityLabel()->text(),
              QString("Firmware updated to %1.%2")
                  .arg(BuiltInInstrument::kFirmwareVersionAfterUpdate / 1000)
                  .arg(BuiltInInstrument::kFirmwareVersionAfterUpdate % 1000, 3, 10, QChar('0')));
    EXPECT_TRUE(prompt_->questions.empty());
}

// No hot-plug notice reports a port given by path: the window looks for the
// instrument there until it answers after its restart.
TEST_F(FirmwareUpdateTest, OnAPortGivenByPathTheInstrumentIsSetUpAgainAfterItsRestart) {
    auto& firmware = addFirmwareResponder();
    firmware.setNewFirmwareVersion(1400);
    // Longer than a look: the set-up must wait until the instrument answers.
    firmware.setRestartDuration(1200ms);
    ASSERT_FALSE(instrument.slavePath().empty());
    instrument.start();
    app.setLaunchOptions({QString::fromStdString(instrument.slavePath()), false});
    launch();
    ASSERT_TRUE(connected());

    app.updateFirmwareWithFirmwareData(QByteArray::fromStdString(s19Text(30)));
    EXPECT_FALSE(connected());
    EXPECT_EQ(page.activityLabel()->text(), "Waiting for the instrument to restart…");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected(); }, 10000));
    expectConnectedControls();
    EXPECT_EQ(page.serialLabel()->text(), "Serial Number: 1E240\nDevice Firmware: 1400");
    EXPECT_EQ(page.activityLabel()->text(), "Firmware updated to 1.400");
    EXPECT_EQ(firmware.restarts(), 1);
    EXPECT_TRUE(prompt_->questions.empty());
}

TEST_F(FirmwareUpdateTest, AnUpdateOfTheSimulatedInstrumentIsNotOfferedAgain) {
    const QString offered =
        QString::number(BuiltInInstrument::kFirmwareVersionAfterUpdate / 1000.0, 'f', 3);
    LoopbackHttpServer server;
    server.serve("/firmware.s19", download(200, QByteArray::fromStdString(s19Text(30))));
    offerFirmwareFrom(server.url("/firmware.s19"), offered);
    prompt_->answers = {0}; // "Update"
    app.setLaunchOptions({QString(), true});
    launch();
    ASSERT_EQ(prompt_->titles(), QStringList{"A firmware update is available"});
    EXPECT_TRUE(prompt_->questions[0].informativeText.endsWith(
        QString("(current version is 1.301, new version is %1)").arg(offered)));

    const QString updated = QString("Serial Number: 1E240\nDevice Firmware: %1")
                                .arg(BuiltInInstrument::kFirmwareVersionAfterUpdate);
    ASSERT_TRUE(runMainLoopUntil([&] { return page.serialLabel()->text() == updated; }, 15s))
        << page.serialLabel()->text().toStdString();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_TRUE(connected());
    expectConnectedControls();
    EXPECT_EQ(prompt_->titles(), QStringList{"A firmware update is available"});
    EXPECT_EQ(app.firmwareHandOvers.size(), 1u);
}

} // namespace
} // namespace tdl::test
