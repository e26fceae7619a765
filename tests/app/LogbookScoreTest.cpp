// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's score column: filled one flight after another off the main
// thread, kept in the library for the next launch, scored again for another
// league, which the flight view follows.
#include "AppFixture.h"
#include "ScoreGate.h"
#include "ScoredTracks.h"
#include "app/flights/Preferences.h"
#include "app/flights/PreferencesWindowController.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/ScoreText.h"
#include "app/logbook/LogbookController.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "app/preview/FlightPreviewPane.h"
#include "flightdata/IgcFileReader.h"
#include "scoring/FlightScorer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace tdl::test {
namespace {

using scoring::ScoringRules;

// Writes small IGC files to a temporary folder, has a logbook score them and compares the score
// column with points worked out directly from the same files. The scorer handed to the logbook
// counts its calls per league, which tells a fresh score from one taken out of the library, and it
// can be held at a gate to freeze the work between two flights. Scores arrive while the event loop
// runs, so a test waits until the controller has settled before it reads final cells or counts.
class LogbookScoreTest : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings_.isValid());
        ASSERT_TRUE(files_.isValid());
        // Preferences go to a file in this fixture's own temporary directory, so the league one
        // test chooses is not there when the next one starts.
        Preferences::useFile(settings_.filePath("tdl.conf"));
        // The two-point gone.igc is there to be deleted: removed after it was added it leaves a
        // row that cannot be scored, removed before that it leaves two flights.
        for (const auto& [name, flight] :
             {std::pair{"triangle.igc", triangleFlight()},
              std::pair{"straight.igc", straightFlight()},
              std::pair{"gone.igc", flightThrough({{44.0, 5.0}, {44.1, 5.0}})}}) {
            QFile file(inFiles(name));
            const std::string text = igcTextOf(flight);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.data(), static_cast<qint64>(text.size()));
        }
    }

    LogbookController* logbook() const { return app.findChild<LogbookController*>(); }
    QString inFiles(const QString& name) const { return QDir(files_.path()).filePath(name); }

    // Scores as the window does, counting the files scored per league;
    // held at `gate` when one is given.
    LogbookController::FileScorer counted(ScoreGate* gate = nullptr) {
        // The counts are shared: a score still running on the logbook's
        // thread when a test ends outlives the fixture's members.
        return [counts = counts_, gate](const std::string& path, const ScoringRules& rules,
                                        const LongOperation& operation, std::string& contentHash,
                                        std::string& error) -> std::optional<LibraryScore> {
            // A hold that returns false ends the call before it is counted, with no score and no
            // error text. The gate is a bare pointer, unlike the counts, so it must stay alive
            // until no score can reach it.
            if (gate != nullptr && !gate->hold(operation)) {
                return std::nullopt;
            }
            {
                // The lock covers the count alone and is released before the long scoring.
                // Counting comes before the file is read, so a file that cannot be read counts as
                // well.
                const std::lock_guard lock(counts->mutex);
                ++counts->scored[rules.name];
            }
            return LibraryScore::ofFile(path, rules, {}, operation, contentHash, error);
        };
    }
    // Looking up a league that was never scored inserts a zero, so the answer is then 0 and the
    // method cannot be const.
    int scoredFor(const std::string& rules) {
        const std::lock_guard lock(counts_->mutex);
        return counts_->scored[rules];
    }
    void forgetCounts() {
        const std::lock_guard lock(counts_->mutex);
        counts_->scored.clear();
    }

    // What the score column should say of a file, from the scorer itself.
    static QString expectedPoints(const QString& path, const char* rules) {
        std::string error;
        const std::optional<IgcFlight> flight =
            IgcFileReader::readFile(QFile::encodeName(path).toStdString(), error);
        EXPECT_TRUE(flight) << error;
        // The result of the lookup is dereferenced unchecked, so the league name must be one that
        // ScoringRules knows.
        const std::optional<scoring::FlightScore> score =
            scoring::FlightScorer::score(flight->points, *ScoringRules::named(rules));
        EXPECT_TRUE(score && score->course);
        return ScoreText::points(score->score, score->course);
    }

    // Keys the cells by file name, so the expectations do not depend on the order in which the
    // model shows its rows. Another role reads the tooltips in the same way.
    static std::map<QString, QString> column(const LogbookModel& model,
                                             int role = Qt::DisplayRole) {
        std::map<QString, QString> cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString name =
                QFileInfo(QString::fromStdString(model.shownFlight(row).path)).fileName();
            cells[name] = model.index(row, LogbookModel::kScore).data(role).toString();
        }
        return cells;
    }

    // Keeps the event loop running while it waits, at most 30 seconds. False means the scoring had
    // not finished by then, and the cells read afterwards would prove nothing.
    [[nodiscard]] static bool settled(const LogbookController& controller) {
        return QTest::qWaitFor([&] { return !controller.scoring(); }, 30000);
    }

    QTemporaryDir settings_;
    QTemporaryDir files_;
    struct Counts {
        std::mutex mutex;
        std::map<std::string, int> scored;
    };
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

TEST_F(LogbookScoreTest, TheColumnFillsOneFlightAfterAnotherAndComesFromTheLibraryNextTime) {
    ScoreGate gate;
    logbook()->setFileScorer(counted(&gate));
    logbook()->addFiles({files_.path()});
    // The row exists already, but the closed gate keeps the scorer from reading any file, so this
    // one is sure to be missing when its turn comes.
    ASSERT_TRUE(QFile::remove(inFiles("gone.igc")));
    LogbookModel& model = *logbook()->pane()->model();
    ASSERT_EQ(model.rowCount(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered() == 1; }, 5000));
    EXPECT_EQ(column(model), (std::map<QString, QString>{
                                 {"gone.igc", "…"}, {"straight.igc", "…"}, {"triangle.igc", "…"}}));

    // One let through: one cell filled, the next file waits its turn.
    gate.letOneThrough();
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered() == 2; }, 5000));
    // Runs the event loop a little longer, so that a second cell filled too early would show up in
    // the count below.
    QTest::qWait(20);
    // Counts the cells instead of naming one, as the test does not fix which file goes first. The
    // dash of the missing file counts as filled too.
    int filled = 0;
    for (const auto& [name, cell] : column(model)) {
        filled += cell != "…" ? 1 : 0;
    }
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(logbook()->scoring());

    gate.open();
    ASSERT_TRUE(settled(*logbook()));
    const QString triangle = expectedPoints(inFiles("triangle.igc"), "xcontest");
    const QString straight = expectedPoints(inFiles("straight.igc"), "xcontest");
    const std::map<QString, QString> scored = column(model);
    EXPECT_EQ(scored,
              (std::map<QString, QString>{
                  {"gone.igc", "–"}, {"straight.igc", straight}, {"triangle.igc", triangle}}));
    EXPECT_TRUE(column(model, Qt::ToolTipRole)["gone.igc"].contains("No such file"));
    // The expected total is added up from the points as displayed, read back in the current
    // locale; the missing flight adds nothing. Cells of 12.3 and 4.5 would make the label end in
    // 16.8 points.
    const double total = QLocale().toDouble(triangle) + QLocale().toDouble(straight);
    EXPECT_TRUE(logbook()->pane()->totalsLabel()->text().endsWith(
        QString(", %1 points").arg(QLocale().toString(total, 'f', 1))))
        << logbook()->pane()->totalsLabel()->text().toStdString();
    // Three, not two: the missing file was counted before reading it failed.
    EXPECT_EQ(scoredFor("xcontest"), 3);

    // The next launch: the scores come from the library; only the file that
    // could not be read is tried again.
    QMainWindow window;
    // A second controller on the same library stands in for the next launch; its callbacks do
    // nothing, as only the score column matters here.
    LogbookController again({&window, [] { return QStringList(); }, [](const QString&) {},
                             [](const QString&) {}, [](const QString&) { return std::nullopt; }},
                            *prompt_, nullptr);
    // The shared count stands at 3 by now, so without this the single retry below would read as 4.
    forgetCounts();
    again.setFileScorer(counted());
    again.reload();
    ASSERT_TRUE(settled(again));
    EXPECT_EQ(column(*again.pane()->model()), scored);
    EXPECT_EQ(scoredFor("xcontest"), 1);

    // Closed while a flight is being scored: the work is cancelled, not
    // waited for (the gate never opens).
    ScoreGate held;
    // Held by pointer so that the test picks the moment of destruction. The gate is declared first
    // and so outlives the controller whose scorer uses it.
    auto closing = std::make_unique<LogbookController>(
        LogbookController::Needs{&window, [] { return QStringList(); }, [](const QString&) {},
                                 [](const QString&) {},
                                 [](const QString&) { return std::nullopt; }},
        *prompt_, nullptr);
    closing->setFileScorer(counted(&held));
    closing->reload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return held.entered() == 1; }, 5000));
    closing.reset();
    // Checked with no wait after the reset, so the cancellation must have reached the gate by the
    // time the destructor returns.
    EXPECT_EQ(held.cancelled(), 1);
}

TEST_F(LogbookScoreTest, AnotherLeagueScoresAgainAndTheFlightViewFollows) {
    ASSERT_TRUE(QFile::remove(inFiles("gone.igc")));
    launch();
    logbook()->setFileScorer(counted());
    logbook()->addFiles({files_.path()});
    ASSERT_TRUE(settled(*logbook()));
    EXPECT_EQ(scoredFor("xcontest"), 2);
    FlightView* view = page.previewPane()->flightView();
    EXPECT_EQ(view->scoringRules(), ScoringRules::named("xcontest"));

    QComboBox* combo = logbook()->pane()->leagueCombo();
    ASSERT_EQ(combo->currentData().toString(), "xcontest");
    const int ffvl = combo->findData("ffvl");
    ASSERT_GE(ffvl, 0);
    combo->setCurrentIndex(ffvl);
    // QComboBox sends activated only when a user picks an entry, not for setCurrentIndex, so the
    // test emits it itself.
    emit combo->activated(ffvl);
    EXPECT_EQ(Preferences::scoringRules(), "ffvl");
    // Asked before the scoring has settled: the flight view takes the new rules at once and does
    // not wait for the logbook.
    EXPECT_EQ(view->scoringRules(), ScoringRules::named("ffvl"));
    ASSERT_TRUE(settled(*logbook()));
    EXPECT_EQ(scoredFor("ffvl"), 2);
    const LogbookModel& model = *logbook()->pane()->model();
    EXPECT_EQ(column(model),
              (std::map<QString, QString>{
                  {"straight.igc", expectedPoints(inFiles("straight.igc"), "ffvl")},
                  {"triangle.igc", expectedPoints(inFiles("triangle.igc"), "ffvl")}}));

    // Back to the first league: its scores are in the library still.
    const int xcontest = combo->findData("xcontest");
    combo->setCurrentIndex(xcontest);
    emit combo->activated(xcontest);
    ASSERT_TRUE(settled(*logbook()));
    // Still the 2 from the first pass; a flight scored again would have raised it.
    EXPECT_EQ(scoredFor("xcontest"), 2);
    EXPECT_EQ(column(model)["triangle.igc"], expectedPoints(inFiles("triangle.igc"), "xcontest"));
}

TEST_F(LogbookScoreTest, ThePreferencesChooseTheLeagueOfTheLogbookAndTheFlightView) {
    ASSERT_TRUE(QFile::remove(inFiles("gone.igc")));
    launch();
    app.window()->show();
    logbook()->setFileScorer(counted());
    logbook()->pane()->toggleViewAction()->trigger();
    logbook()->addFiles({files_.path()});
    ASSERT_TRUE(settled(*logbook()));

    page.action("preferencesAction")->trigger();
    // This pointer is used again after the sheet is opened a second time, so the sheet has to keep
    // the same combo box between openings.
    QComboBox* combo = page.preferencesSheet()->scoringRulesCombo();
    EXPECT_EQ(combo->currentData().toString(), "xcontest");
    combo->setCurrentIndex(combo->findData("xcleague"));
    page.preferencesSheet()->okPushButton()->click();
    EXPECT_EQ(Preferences::scoringRules(), "xcleague");
    EXPECT_EQ(page.previewPane()->flightView()->scoringRules(), ScoringRules::named("xcleague"));
    EXPECT_EQ(logbook()->pane()->leagueCombo()->currentData().toString(), "xcleague");
    ASSERT_TRUE(settled(*logbook()));
    // Both flights are scored anew, since the library holds no scores of theirs for this league
    // yet.
    EXPECT_EQ(scoredFor("xcleague"), 2);
    EXPECT_EQ(column(*logbook()->pane()->model())["straight.igc"],
              expectedPoints(inFiles("straight.igc"), "xcleague"));
    // The sheet opens on the league chosen in the pane.
    logbook()->chooseLeague("fai");
    page.action("preferencesAction")->trigger();
    EXPECT_EQ(combo->currentData().toString(), "fai");
    // Cancelling must leave the league chosen in the pane as it is stored. The test ends without
    // waiting for scores, a case the shared counts allow for.
    page.preferencesSheet()->cancelPushButton()->click();
    EXPECT_EQ(Preferences::scoringRules(), "fai");
}

} // namespace
} // namespace tdl::test
