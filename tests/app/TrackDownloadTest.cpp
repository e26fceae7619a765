// SPDX-License-Identifier: GPL-3.0-or-later
// Save Track of a flight that takes seconds at the line rate: the window
// paints, the sheet shows the download's progress, Cancel and close requests
// stop it between sectors, and nothing else runs in the middle of it.
#include "AppFixture.h"
#include "PaintCounter.h"
#include "app/busy/TrackDownloadController.h"
#include "app/busy/TrackDownloadSheet.h"
#include "device/DeviceNotificationSource.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/SimFlight.h"

#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace tdl::test {
namespace {

constexpr double kLineRate = 11520;

// A source of hot-plug notices that a test queues by hand; delivering
// records when it happened.
class HandQueuedSource final : public DeviceNotificationSource {
public:
    int descriptor() const override { return -1; }
    void receivePending() override {}
    void deliverQueued() override {
        if (queued_) {
            queued_ = false;
            onDelivery();
        }
    }
    bool hasQueued() const override { return queued_; }
    void queue() { queued_ = true; }

    std::function<void()> onDelivery = [] {};

private:
    bool queued_ = false;
};

// The seconds of a "m:ss left" text, -1 when it is not one.
int secondsLeftIn(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression("^(\\d+):(\\d\\d) left$").match(text);
    return match.hasMatch() ? match.captured(1).toInt() * 60 + match.captured(2).toInt() : -1;
}

class TrackDownloadTest : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        sim::FlightGenerator::Settings settings;
        settings.minutes = 45;
        settings.seed = 3;
        flight_ = sim::SimFlight::fromPoints(1, sim::FlightGenerator::generate(settings),
                                             sim::SimFlightHeader{});
        instrument.logbook().setFlights({flight_});
        launch();
        plugIn();
        ASSERT_EQ(page.logEntriesCombo()->count(), 1);
        prompt_->questions.clear();
        app.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
        instrument.post([](sim::SimLink& link) { link.setBytesPerSecond(kLineRate); });
        dialog_->path = QDir(folder.path()).filePath("track");
    }

    int sectors() const { return static_cast<int>((flight_.trackData.size() + 254) / 255); }
    int sectorRequests() { return instrument.logbook().sectorRequests(); }
    bool folderIsEmpty() const {
        return QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
    }
    TrackDownloadSheet* sheet() const { return page.trackDownloadSheet(); }
    bool sheetShown() const { return sheet() != nullptr && sheet()->isVisible(); }

    // `action` after `ms` of the download, from the events it processes.
    void at(int ms, std::function<void()> action) {
        QTimer::singleShot(ms, &app, std::move(action));
    }
    // The same once the progress sheet shows too (on a loaded machine it
    // can come late), or after 10 s more without it.
    void whenShown(int ms, std::function<void()> action) {
        at(ms, [this, action = std::move(action)]() mutable { pollShown(std::move(action), 500); });
    }
    void pollShown(std::function<void()> action, int triesLeft) {
        if (sheetShown() || triesLeft == 0) {
            action();
            return;
        }
        QTimer::singleShot(20, &app, [this, action = std::move(action), triesLeft]() mutable {
            pollShown(std::move(action), triesLeft - 1);
        });
    }

    // A stop asked for when the instrument had had `requests` (of which
    // `before` came before this download): the download stopped once at
    // most the sector asked for then had come, and asked the instrument for
    // the rest of its run, so every sector of the flight was asked for once.
    void expectStoppedAfterTheSectorUnderWay(int requests, int before = 0) {
        const auto stoppedAfter = [&](int sectors) {
            return log.contains(QString("The track download was stopped after %1 sectors")
                                    .arg(sectors)
                                    .toStdString());
        };
        EXPECT_TRUE(stoppedAfter(requests - before) || stoppedAfter(requests - before + 1));
        EXPECT_LT(requests - before, sectors());
        EXPECT_EQ(sectorRequests() - before, sectors());
    }

    // The B records of a saved file.
    static QList<QByteArray> bRecordsOf(const QString& path) {
        QFile file(path);
        QList<QByteArray> out;
        if (!file.open(QIODevice::ReadOnly)) {
            return out;
        }
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith('B')) {
                out.append(line);
            }
        }
        return out;
    }
    void setLineRate(double bytesPerSecond) {
        instrument.post([=](sim::SimLink& link) { link.setBytesPerSecond(bytesPerSecond); });
    }

    sim::SimFlight flight_;
    QTemporaryDir folder;
};

TEST_F(TrackDownloadTest, TheWindowPaintsAndTheSheetShowsTheShareAndTheTimeLeft) {
    ASSERT_GT(sectors(), 120) << "long enough to take seconds";
    PaintCounter painted(page.backgroundView());
    struct Sample {
        int percent = -1;
        int secondsLeft = -1;
        int sectorRequests = 0;
        qint64 when = 0;
    };
    QElapsedTimer clock;
    bool shownEarly = true;
    int paintsBeforeResize = 0;
    int paintsAfterResize = 0;
    std::vector<Sample> samples;
    const auto sample = [&] {
        if (!sheetShown()) {
            return;
        }
        samples.push_back({sheet()->progressBar()->value(),
                           secondsLeftIn(sheet()->timeLeftLabel()->text()), sectorRequests(),
                           clock.elapsed()});
    };
    at(250, [&] {
        shownEarly = sheetShown();
        paintsBeforeResize = painted.paints;
        app.window()->resize(app.window()->size() + QSize(40, 30));
    });
    at(600, [&] { paintsAfterResize = painted.paints; });
    at(1200, sample);
    at(2000, sample);
    // Other commands of the window wait: a click on Save Logbook is dropped.
    at(1400, [&] { QTest::mouseClick(page.downloadLogbookButton(), Qt::LeftButton); });

    clock.start();
    app.downloadTracklog();
    const qint64 ended = clock.elapsed();

    EXPECT_FALSE(shownEarly) << "no sheet for a download that takes a moment";
    EXPECT_GT(paintsAfterResize, paintsBeforeResize) << "painted during the download";
    ASSERT_EQ(samples.size(), 2u);
    for (const Sample& s : samples) {
        // The share of the flight goes with the share of the track received.
        EXPECT_NEAR(s.percent, 100.0 * s.sectorRequests / sectors(), 5);
        ASSERT_GE(s.secondsLeft, 0);
        const double actualLeft = (ended - s.when) / 1000.0;
        EXPECT_GE(s.secondsLeft, actualLeft * 0.5 - 1);
        EXPECT_LE(s.secondsLeft, actualLeft * 2 + 1);
    }
    EXPECT_GT(samples[1].percent, samples[0].percent);
    EXPECT_FALSE(sheetShown());
    // Saved as a download of any length is.
    ASSERT_EQ(dialog_->calls.size(), 1u);
    EXPECT_EQ(dialog_->calls[0].extension, "igc");
    EXPECT_TRUE(QFile::exists(*dialog_->path + ".igc"));
    EXPECT_TRUE(prompt_->questions.empty());
    EXPECT_EQ(sectorRequests(), sectors());
}

TEST_F(TrackDownloadTest, CancelStopsAfterTheSectorUnderWayAndSavesNothing) {
    int requestsAtCancel = -1;
    whenShown(900, [&] {
        ASSERT_TRUE(sheetShown());
        requestsAtCancel = sectorRequests();
        QTest::mouseClick(sheet()->cancelButton(), Qt::LeftButton);
    });
    app.downloadTracklog();

    EXPECT_GT(requestsAtCancel, 0);
    expectStoppedAfterTheSectorUnderWay(requestsAtCancel);
    EXPECT_TRUE(dialog_->calls.empty());
    EXPECT_TRUE(prompt_->questions.empty());
    EXPECT_TRUE(folderIsEmpty());
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(page.activityLabel()->text(), "");
    EXPECT_TRUE(log.contains("Save Track of flight 1 cancelled"));
}

// Cancel, then Save Track of the same flight: the file is the whole
// flight, as an uninterrupted download saves it, whether the instrument
// goes on where a stopped run ended or starts again. While the instrument
// sends the rest of the stopped run the sheet says so and the window paints.
TEST_F(TrackDownloadTest, SaveTrackAfterACancelSavesTheWholeFlightOnEitherKindOfInstrument) {
    using Runs = sim::LogbookResponder::TrackRuns;
    for (const Runs runs : {Runs::GoOn, Runs::Restart}) {
        SCOPED_TRACE(runs == Runs::GoOn ? "goes on" : "starts again");
        instrument.logbook().setTrackRuns(runs);
        const QString name = runs == Runs::GoOn ? "goes-on-" : "restarts-";
        setLineRate(0);
        dialog_->path = QDir(folder.path()).filePath(name + "whole");
        app.downloadTracklog();
        const QList<QByteArray> whole = bRecordsOf(*dialog_->path + ".igc");
        ASSERT_FALSE(whole.isEmpty());

        setLineRate(kLineRate);
        dialog_->path = QDir(folder.path()).filePath(name + "cancelled");
        PaintCounter painted(page.backgroundView());
        QString stoppingText;
        int paintsAtCancel = 0;
        int paintsLater = 0;
        whenShown(900, [&] {
            ASSERT_TRUE(sheetShown());
            QTest::mouseClick(sheet()->cancelButton(), Qt::LeftButton);
            stoppingText = sheet()->timeLeftLabel()->text();
            paintsAtCancel = painted.paints;
            app.window()->resize(app.window()->size() + QSize(20, 10));
            at(500, [&] { paintsLater = painted.paints; });
        });
        app.downloadTracklog();
        EXPECT_EQ(stoppingText, "Stopping: the instrument sends the rest of the flight…");
        EXPECT_GT(paintsLater, paintsAtCancel);
        EXPECT_FALSE(QFile::exists(*dialog_->path + ".igc"));

        setLineRate(0);
        dialog_->path = QDir(folder.path()).filePath(name + "again");
        app.downloadTracklog();
        EXPECT_EQ(bRecordsOf(*dialog_->path + ".igc"), whole);
        EXPECT_TRUE(prompt_->questions.empty());
    }
}

// The window's close button and the Quit key ask on the sheet; Quit stops
// the download and quits once it has stopped, Continue lets it finish.
TEST_F(TrackDownloadTest, ACloseRequestAsksAndQuitsOnlyOnceTheDownloadHasStopped) {
    struct Case {
        const char* name;
        bool byQuitCommand;
        bool quit;
    };
    for (const Case c : {Case{"close button, Quit", false, true},
                         Case{"Quit key, Continue Download", true, false}}) {
        SCOPED_TRACE(c.name);
        dialog_->calls.clear();
        const int requestsBefore = sectorRequests();
        const int quitsBefore = app.quits;
        bool asked = false;
        int requestsAtAnswer = -1;
        int quitsAtAnswer = -1;
        // The Quit key before the sheet has come up shows it at once.
        at(100, [&] { app.window()->activateWindow(); });
        at(c.byQuitCommand ? 300 : 700, [&] {
            if (c.byQuitCommand) {
                QTest::keyClick(app.window(), Qt::Key_Q, Qt::ControlModifier);
            } else {
                app.window()->close();
            }
            asked = sheetShown() && sheet()->isAskingToQuit() && app.window()->isVisible();
        });
        at(1100, [&] {
            ASSERT_TRUE(sheetShown());
            requestsAtAnswer = sectorRequests();
            quitsAtAnswer = app.quits;
            QTest::mouseClick(c.quit ? sheet()->quitButton() : sheet()->continueButton(),
                              Qt::LeftButton);
        });
        app.downloadTracklog();

        EXPECT_TRUE(asked);
        EXPECT_EQ(quitsAtAnswer, quitsBefore);
        EXPECT_TRUE(app.window()->isVisible());
        if (c.quit) {
            EXPECT_EQ(app.quits, quitsBefore + 1);
            expectStoppedAfterTheSectorUnderWay(requestsAtAnswer, requestsBefore);
            EXPECT_TRUE(log.contains("Save Track of flight 1 given up for quitting"));
            EXPECT_TRUE(dialog_->calls.empty());
            EXPECT_TRUE(folderIsEmpty());
        } else {
            EXPECT_EQ(app.quits, quitsBefore);
            EXPECT_EQ(sectorRequests() - requestsBefore, sectors());
            EXPECT_EQ(dialog_->calls.size(), 1u);
        }
        EXPECT_TRUE(prompt_->questions.empty());
        EXPECT_FALSE(sheetShown());
    }
}

// As the main loop runs it: a notice that comes during the download is
// delivered once it has ended.
TEST_F(TrackDownloadTest, AHotPlugNoticeDuringTheDownloadIsDeliveredAfterIt) {
    HandQueuedSource source;
    app.device()->addNotificationSource(source);
    QEventLoop mainLoop;
    bool downloadEnded = false;
    std::optional<bool> deliveredAfterTheDownload;
    source.onDelivery = [&] {
        deliveredAfterTheDownload = downloadEnded;
        mainLoop.quit();
    };
    QTimer::singleShot(0, &mainLoop, [&] {
        at(700, [&] { source.queue(); });
        app.downloadTracklog();
        downloadEnded = true;
    });
    QTimer::singleShot(std::chrono::seconds(20), &mainLoop, &QEventLoop::quit);
    mainLoop.exec();

    ASSERT_TRUE(deliveredAfterTheDownload.has_value());
    EXPECT_TRUE(*deliveredAfterTheDownload);
    EXPECT_EQ(sectorRequests(), sectors());
    EXPECT_EQ(dialog_->calls.size(), 1u);
}

} // namespace
} // namespace tdl::test
