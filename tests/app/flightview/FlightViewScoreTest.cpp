// SPDX-License-Identifier: GPL-3.0-or-later
// The flight view's contest score: the score said and the course drawn for
// known tracks, the window answering while a slow score runs, results for
// flights no longer shown dropped, a league change, and closing the view
// during a score.
#include "FlightFixtures.h"
#include "PixelCount.h"
#include "ScoreGate.h"
#include "ScoredTracks.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightReadout.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapView.h"
#include "app/flightview/ScoreText.h"
#include "scoring/FlightScorer.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace tdl::test {
namespace {

using scoring::FlightScore;
using scoring::FlightScorer;
using scoring::ScoringRules;

const ScoringRules* league(const char* name) {
    return ScoringRules::named(name);
}

// The pixels within `radius` (logical pixels) of `at` near `colour`.
int pixelsNear(const QImage& image, QPointF at, int radius, const QColor& colour) {
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (at * ratio).toPoint();
    const int reach = static_cast<int>(radius * ratio);
    return pixelsOfColour(
        image, QRect(centre - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)), colour);
}

class FlightViewScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.resize(800, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    [[nodiscard]] bool scored() {
        return QTest::qWaitFor([&] { return !view.scoring(); }, 20000);
    }

    // A scorer that waits at the gate, then scores as the window does.
    FlightView::Scorer gated(ScoreGate& gate) {
        return [&gate](const std::vector<IgcFlight::Point>& points, const ScoringRules& rules,
                       const LongOperation& operation) -> std::optional<FlightScore> {
            if (!gate.hold(operation)) {
                return std::nullopt;
            }
            return FlightScorer::score(points, rules, {}, &operation);
        };
    }

    FlightView view;
};

TEST_F(FlightViewScoreTest, SaysTheLeaguesScoreAndDrawsItsCourseOnTheMap) {
    struct Case {
        const char* rules;
        IgcFlight flight;
        bool closed;
    };
    const Case cases[] = {
        {"xcontest", triangleFlight(), true},
        {"ffvl", triangleFlight(), true},
        {"xcleague", straightFlight(), false},
        {"fai", straightFlight(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const ScoringRules* rules = league(c.rules);
        const std::optional<FlightScore> expected = FlightScorer::score(c.flight.points, *rules);
        ASSERT_TRUE(expected && expected->course);
        view.setScoringRules(rules);
        view.showFlight(c.flight, "flight.igc");
        ASSERT_TRUE(scored());
        ASSERT_TRUE(view.score());
        EXPECT_EQ(view.score()->course, expected->course);
        EXPECT_DOUBLE_EQ(view.score()->score, expected->score);
        EXPECT_DOUBLE_EQ(view.score()->distanceKm, expected->distanceKm);
        EXPECT_TRUE(view.score()->optimal);
        EXPECT_EQ(view.scoreText(),
                  QString("%1 score: %2").arg(rules->title, ScoreText::summary(*expected)));
        EXPECT_TRUE(
            view.scoreText().contains(ScoreText::number(expected->score, expected->course)));

        // The legs join the turnpoints in order (a closed course back to
        // the first); the closing joins the start and the finish.
        MapView* map = view.map();
        const std::vector<QLineF> legs = map->legLines();
        const std::size_t points = expected->turnpoints.size();
        ASSERT_EQ(legs.size(), c.closed ? points : points - 1);
        for (std::size_t i = 0; i < legs.size(); ++i) {
            const scoring::ScoredFix& from = expected->turnpoints[i];
            const scoring::ScoredFix& to = expected->turnpoints[(i + 1) % points];
            const QPointF fromAt = *map->pixelOf(from.latitude, from.longitude);
            const QPointF toAt = *map->pixelOf(to.latitude, to.longitude);
            EXPECT_LT(QLineF(legs[i].p1(), fromAt).length(), 0.01) << "leg " << i;
            EXPECT_LT(QLineF(legs[i].p2(), toAt).length(), 0.01) << "leg " << i;
        }
        EXPECT_EQ(map->closingLine().has_value(), c.closed);
        if (c.closed) {
            const scoring::ScoredFix& finish = expected->closing[1];
            EXPECT_LT(
                QLineF(map->closingLine()->p2(), *map->pixelOf(finish.latitude, finish.longitude))
                    .length(),
                0.01);
        }
        // The charts mark the times of the turnpoints numbered on the map:
        // all of a closed course's, those between a free distance's ends.
        const std::size_t from = c.closed ? 0 : 1;
        const std::size_t to = c.closed ? points : points - 1;
        std::vector<double> numbered;
        for (std::size_t i = from; i < to; ++i) {
            numbered.push_back(static_cast<double>(expected->turnpoints[i].time));
        }
        std::vector<double> marked;
        for (const FlightChartsView::Turnpoint& turnpoint : view.charts()->turnpoints()) {
            marked.push_back(turnpoint.time);
        }
        EXPECT_EQ(marked, numbered);
        // The numbered turnpoints are drawn in the course's colour, which
        // the track does not have, over the launch and landing marks that
        // cover a free distance's start and finish.
        const QImage picture = map->grab().toImage();
        for (std::size_t i = from; i < to; ++i) {
            const scoring::ScoredFix& fix = expected->turnpoints[i];
            const QPointF at = *map->pixelOf(fix.latitude, fix.longitude);
            EXPECT_GT(pixelsNear(picture, at, 4, map->routeColour()), 10) << "turnpoint " << i;
        }
    }
    // Without a league: no score, no course.
    view.setScoringRules(nullptr);
    EXPECT_FALSE(view.score());
    EXPECT_TRUE(view.scoreText().isEmpty());
    EXPECT_TRUE(view.map()->legLines().empty());
    EXPECT_TRUE(view.charts()->turnpoints().empty());
    const scoring::ScoredFix first =
        FlightScorer::score(straightFlight().points, *league("fai"))->turnpoints[1];
    const QImage bare = view.map()->grab().toImage();
    EXPECT_EQ(pixelsNear(bare, *view.map()->pixelOf(first.latitude, first.longitude), 4,
                         view.map()->routeColour()),
              0);
}

TEST_F(FlightViewScoreTest, ACourseTheTimeLimitCutShortIsSaidNotToBeProvenOptimal) {
    view.setScorer([](const std::vector<IgcFlight::Point>& points, const ScoringRules& rules,
                      const LongOperation& operation) {
        scoring::ScoreOptions options;
        options.timeLimit = std::chrono::milliseconds(0);
        return FlightScorer::score(points, rules, options, &operation);
    });
    view.setScoringRules(league("xcontest"));
    view.showFlight(triangleFlight(), "flight.igc");
    ASSERT_TRUE(scored());
    ASSERT_TRUE(view.score());
    EXPECT_FALSE(view.score()->optimal);
    EXPECT_TRUE(view.scoreText().contains("not proven optimal")) << view.scoreText().toStdString();
}

TEST_F(FlightViewScoreTest, TheViewAnswersWhileASlowScoreRuns) {
    ScoreGate gate;
    view.setScorer(gated(gate));
    view.setScoringRules(league("xcontest"));
    view.showFlight(triangleFlight(), "flight.igc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered() == 1; }, 5000));
    EXPECT_TRUE(view.scoring());
    EXPECT_TRUE(view.scoreText().contains("working it out"));
    // Keys move the cursor, timers fire and the map paints meanwhile.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(view.cursor()->index());
    EXPECT_EQ(*view.cursor()->index(), 1u);
    EXPECT_EQ(view.readoutText(FlightReadout::Field::timeUtc), "11:00:10");
    bool fired = false;
    QTimer::singleShot(10, &view, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 2000));
    EXPECT_FALSE(view.map()->grab().isNull());
    EXPECT_TRUE(view.scoring());
    EXPECT_FALSE(view.score());

    gate.letOneThrough();
    ASSERT_TRUE(scored());
    ASSERT_TRUE(view.score());
    EXPECT_FALSE(view.map()->legLines().empty());
}

TEST_F(FlightViewScoreTest, AScoreForAFlightNoLongerShownIsDroppedAndItsWorkCancelled) {
    view.setScoringRules(league("xcontest"));
    // The first flight's score is worked out and on its way to the window
    // when the second flight takes its place.
    std::atomic<bool> firstDone = false;
    view.setScorer([&](const std::vector<IgcFlight::Point>& points, const ScoringRules& rules,
                       const LongOperation& operation) {
        std::optional<FlightScore> score = FlightScorer::score(points, rules, {}, &operation);
        firstDone = true;
        return score;
    });
    view.showFlight(triangleFlight(), "first.igc");
    while (!firstDone) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ScoreGate gate;
    view.setScorer(gated(gate));
    view.showFlight(straightFlight(), "second.igc");
    QTest::qWait(100);
    EXPECT_FALSE(view.score());
    EXPECT_TRUE(view.map()->legLines().empty());
    EXPECT_TRUE(view.scoreText().contains("working it out"));

    // A third flight while the second is held: the second's work is
    // cancelled, and only the third's score is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered() == 1; }, 5000));
    IgcFlight third = triangleFlight();
    view.showFlight(std::move(third), "third.igc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.cancelled() == 1; }, 5000));
    gate.open();
    ASSERT_TRUE(scored());
    ASSERT_TRUE(view.score());
    EXPECT_EQ(view.score()->course->kind, scoring::CourseKind::Triangle);
    EXPECT_EQ(gate.entered(), 2);
}

TEST_F(FlightViewScoreTest, AnotherLeagueScoresTheFlightAgain) {
    std::atomic<int> calls = 0;
    std::atomic<const ScoringRules*> lastRules = nullptr;
    view.setScorer([&](const std::vector<IgcFlight::Point>& points, const ScoringRules& rules,
                       const LongOperation& operation) {
        ++calls;
        lastRules = &rules;
        return FlightScorer::score(points, rules, {}, &operation);
    });
    view.setScoringRules(league("xcontest"));
    view.showFlight(triangleFlight(), "flight.igc");
    ASSERT_TRUE(scored());
    const double xcontest = view.score()->score;
    view.setScoringRules(league("ffvl"));
    EXPECT_FALSE(view.score());
    ASSERT_TRUE(scored());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(lastRules.load(), league("ffvl"));
    ASSERT_TRUE(view.score());
    EXPECT_EQ(view.score()->rules, league("ffvl"));
    EXPECT_NE(view.score()->score, xcontest);
    EXPECT_TRUE(view.scoreText().startsWith("FFVL score: "));
    // The same league again scores nothing more.
    view.setScoringRules(league("ffvl"));
    EXPECT_EQ(calls, 2);
}

TEST(FlightViewScoreClosing, ClosingTheViewDuringAScoreCancelsItsWork) {
    ScoreGate gate;
    auto view = std::make_unique<FlightView>();
    view->setScorer([&gate](const std::vector<IgcFlight::Point>&, const ScoringRules&,
                            const LongOperation& operation) -> std::optional<FlightScore> {
        (void)gate.hold(operation);
        return std::nullopt;
    });
    view->setScoringRules(league("xcontest"));
    view->showFlight(triangleFlight(), "flight.igc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate.entered() == 1; }, 5000));
    // Only a cancelled work lets the view go: the gate never opens.
    view.reset();
    EXPECT_EQ(gate.cancelled(), 1);
}

} // namespace
} // namespace tdl::test
