// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/FlightReadout.h"
#include "app/flightview/TileSource.h"
#include "flightdata/IgcFlight.h"
#include "scoring/FlightScorer.h"
#include "support/LongOperation.h"

#include <QString>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSplitter;

namespace Ui {
class FlightView;
}

namespace tdl {

class BackgroundTask;
class FlightChartsView;
class FlightCursor;
class FlightTrack;
class MapTiles;
class MapView;

// One flight: the track on a map above its charts, one cursor across both
// with a readout of the fix under it. Arrow keys step the cursor fix by
// fix (Page Up and Down by a minute's worth), Shift+Home and Shift+End show
// the part before or after the cursor, Escape shows the whole flight again;
// + and - zoom the map and Ctrl with the arrow keys moves it, as the wheel
// and dragging do. In place of a flight it can say why there is none.
// With a league chosen it scores the flight on a thread of its own, says
// the score above the map and draws the course on it.
class FlightView : public QWidget {
    Q_OBJECT

public:
    // Fixes Page Up and Page Down move by.
    static constexpr long kPageFixes = 60;
    // Zoom levels + and - move the map by.
    static constexpr double kZoomPerKey = 0.5;
    // The search for the best course stops after this and says so.
    static constexpr std::chrono::seconds kScoreTimeLimit{20};

    // Scores a flight's fixes under a league's rules, off the main thread;
    // it returns early once `operation` says cancelled().
    using Scorer = std::function<std::optional<scoring::FlightScore>(
        const std::vector<IgcFlight::Point>& points, const scoring::ScoringRules& rules,
        const LongOperation& operation)>;

    explicit FlightView(QWidget* parent = nullptr);
    ~FlightView() override;

    // `name` says where the flight comes from (a file name); `glitches`
    // are the fixes the figures skipped as GPS glitches.
    void showFlight(IgcFlight flight, const QString& name, std::vector<std::size_t> glitches = {});
    void showMessage(const QString& text);
    void clear();

    // The map's tiles; false with `reason` when an MBTiles file cannot be
    // read (the map then shows the track alone).
    bool setTileSource(const TileSource& source, const QString& cacheFolder = {},
                       QString* reason = nullptr);

    // The league whose score is shown; none for no score. The flight shown
    // is scored again under the new rules.
    void setScoringRules(const scoring::ScoringRules* rules);
    [[nodiscard]] const scoring::ScoringRules* scoringRules() const { return rules_; }
    // Replaces FlightScorer (tests).
    void setScorer(Scorer scorer);
    // The flight's score once it has come; none while it is worked out, or
    // without a league or a flight.
    [[nodiscard]] const std::optional<scoring::FlightScore>& score() const { return score_; }
    [[nodiscard]] bool scoring() const;
    [[nodiscard]] QString scoreText() const;
    [[nodiscard]] QLabel* scoreLabel() const { return scoreLabel_; }

    [[nodiscard]] FlightCursor* cursor() const { return cursor_; }
    [[nodiscard]] MapView* map() const;
    [[nodiscard]] FlightChartsView* charts() const;
    [[nodiscard]] MapTiles* tiles() const { return tiles_; }
    [[nodiscard]] QSplitter* splitter() const;
    [[nodiscard]] QPushButton* wholeFlightButton() const;
    [[nodiscard]] const std::shared_ptr<const FlightTrack>& track() const;

    [[nodiscard]] bool showingMessage() const;
    [[nodiscard]] QString messageText() const;
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString readoutText(FlightReadout::Field field) const;
    [[nodiscard]] QLabel* readoutLabel(FlightReadout::Field field) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The map and the charts show the focus this view has.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showReadout();
    // The keys of the map (zoom, moving it) and of the span shown; false
    // for the others.
    bool keyForMapOrSpan(const QKeyEvent* event);
    void startScoring();
    void showScore(bool finished);

    std::unique_ptr<Ui::FlightView> ui_;
    FlightCursor* cursor_;
    MapTiles* tiles_;
    std::array<QLabel*, FlightReadout::kFields> values_{};
    QLabel* scoreLabel_;
    const scoring::ScoringRules* rules_ = nullptr;
    Scorer scorer_;
    std::optional<scoring::FlightScore> score_;
    // Last: destroyed first, so that no score is worked out for a view
    // being taken apart.
    std::unique_ptr<BackgroundTask> scoreTask_;
};

} // namespace tdl
