// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FlightView.h"

#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightTrack.h"
#include "app/flightview/MapTiles.h"
#include "app/flightview/MapView.h"
#include "app/flightview/PairGrid.h"
#include "app/flightview/ScoreText.h"
#include "support/qt/BackgroundTask.h"
#include "ui_FlightView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <iterator>

namespace tdl {
namespace {

// The widest text of each readout value: the values keep their width as
// the cursor moves, and the readout is never laid out again for a move.
constexpr const char* kWidest[] = {
    "00:00:00",  "00:00:00 (UTC+00:00)", "00000 m",    "00000 m", "−00.0 m/s",
    "−00.0 m/s", "000.0 km/h",           "00000.00 km"};
// The constructor reads kWidest by field number, so a field added without its text stops the build
// here instead of reading past the array. The order of the texts must match the fields too, which
// this does not check.
static_assert(std::size(kWidest) == FlightReadout::kFields);

// The scorer used until setScorer() replaces it. It hands `operation` on, so that a search can end
// once it is cancelled, and limits the search to kScoreTimeLimit.
std::optional<scoring::FlightScore>
scoreWithFlightScorer(const std::vector<IgcFlight::Point>& points,
                      const scoring::ScoringRules& rules, const LongOperation& operation) {
    scoring::ScoreOptions options;
    options.timeLimit = FlightView::kScoreTimeLimit;
    return scoring::FlightScorer::score(points, rules, options, &operation);
}

// The turnpoints numbered on the map: all of a closed course's, those
// between a free distance's start and finish.
std::vector<FlightChartsView::Turnpoint> numberedTurnpoints(const scoring::FlightScore& score) {
    std::vector<FlightChartsView::Turnpoint> numbered;
    if (score.course == nullptr) {
        return numbered;
    }
    const bool free = score.course->kind == scoring::CourseKind::FreeDistance;
    const std::size_t count = score.turnpoints.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A free distance with five points numbers only the three between its ends; a closed
        // course numbers each one.
        if (free && (i == 0 || i + 1 == count)) {
            continue;
        }
        // The number comes from how many are in the list already, not from `i`, so the labels
        // start at 1 even where the start was skipped.
        numbered.push_back(
            {static_cast<double>(score.turnpoints[i].time), QString::number(numbered.size() + 1)});
    }
    return numbered;
}

MapRoute routeOf(const scoring::FlightScore& score) {
    MapRoute route;
    // A score without a course gives an empty route, which is also what startScoring() sets to
    // take an old course off the map.
    if (score.course == nullptr) {
        return route;
    }
    for (const scoring::ScoredFix& fix : score.turnpoints) {
        route.turnpoints.push_back({fix.latitude, fix.longitude});
    }
    for (const scoring::ScoredFix& fix : score.closing) {
        route.closing.push_back({fix.latitude, fix.longitude});
    }
    route.closed = score.course->kind != scoring::CourseKind::FreeDistance;
    return route;
}

} // namespace

// The cursor and the tiles are children of this widget, which deletes them. The form must be set
// up before anything reaches through ui_, and clear() comes last because it goes through the
// cursor, the labels and the pages.
FlightView::FlightView(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FlightView>()), cursor_(new FlightCursor(this)),
      tiles_(new MapTiles(this)), scoreLabel_(new QLabel), scorer_(scoreWithFlightScorer),
      scoreTask_(std::make_unique<BackgroundTask>()) {
    ui_->setupUi(this);
    scoreLabel_->setObjectName("scoreLabel");
    // Plain text, so that a league's title is never read as markup.
    scoreLabel_->setTextFormat(Qt::PlainText);
    scoreLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    scoreLabel_->setWordWrap(true);
    scoreLabel_->hide();
    // The label was made without a parent; the layout gives it one here, and with it an owner.
    ui_->flightLayout->insertWidget(1, scoreLabel_);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Flight"));
    setAccessibleDescription(
        tr("The arrow keys move the cursor fix by fix, Page Up and Page Down by a minute, Home and "
           "End to the ends; Shift+Home shows the part before the cursor, Shift+End the part "
           "after it, Escape the whole flight; + and - zoom the map, Ctrl+arrow keys move it."));
    ui_->map->setFlightCursor(cursor_);
    ui_->map->setTiles(tiles_);
    ui_->charts->setFlightCursor(cursor_);
    ui_->splitter->setStretchFactor(0, 3);
    ui_->splitter->setStretchFactor(1, 2);
    for (std::size_t i = 0; i < FlightReadout::kFields; ++i) {
        // The pair is made with the widest text to fix its width, and only then is the value
        // blanked.
        values_[i] = ui_->readout->addPair(
            FlightReadout::label(static_cast<FlightReadout::Field>(i)), kWidest[i], true);
        values_[i]->setText(FlightReadout::kNone);
    }
    connect(cursor_, &FlightCursor::moved, this, &FlightView::showReadout);
    connect(cursor_, &FlightCursor::spanChanged, this,
            [this] { ui_->wholeFlightButton->setEnabled(!cursor_->wholeFlight()); });
    connect(ui_->wholeFlightButton, &QPushButton::clicked, cursor_, &FlightCursor::showWholeFlight);
    clear();
}

FlightView::~FlightView() = default;

MapView* FlightView::map() const {
    return ui_->map;
}

FlightChartsView* FlightView::charts() const {
    return ui_->charts;
}

QSplitter* FlightView::splitter() const {
    return ui_->splitter;
}

QPushButton* FlightView::wholeFlightButton() const {
    return ui_->wholeFlightButton;
}

const std::shared_ptr<const FlightTrack>& FlightView::track() const {
    return cursor_->track();
}

// Builds the track completely, glitches included, before the cursor takes it, since from then on
// it is shared as const.
void FlightView::showFlight(IgcFlight flight, const QString& name,
                            std::vector<std::size_t> glitches) {
    auto track = std::make_shared<FlightTrack>(std::move(flight));
    track->setGlitches(std::move(glitches));
    ui_->title->setText(name);
    ui_->title->setToolTip(name);
    ui_->pages->setCurrentWidget(ui_->flightPage);
    // The cursor holds the only reference to the track that this view keeps, and startScoring()
    // reads it there, so this must come first.
    cursor_->setTrack(std::move(track));
    startScoring();
}

void FlightView::showMessage(const QString& text) {
    // Without a track startScoring() cancels the work under way and hides the score, so no late
    // result can appear behind the message.
    cursor_->setTrack(nullptr);
    startScoring();
    ui_->title->clear();
    ui_->message->setText(text);
    ui_->pages->setCurrentWidget(ui_->messagePage);
}

void FlightView::clear() {
    showMessage(tr("Open an IGC file, or choose a flight in the flights table."));
}

bool FlightView::setTileSource(const TileSource& source, const QString& cacheFolder,
                               QString* reason) {
    const bool read = tiles_->setSource(source, cacheFolder, reason);
    ui_->map->update();
    return read;
}

void FlightView::setScoringRules(const scoring::ScoringRules* rules) {
    // Pointers are compared, not contents: rules changed in place are not scored again. The object
    // is not copied either, so it must outlive its use here and in any work still running.
    if (rules == rules_) {
        return;
    }
    rules_ = rules;
    startScoring();
}

void FlightView::setScorer(Scorer scorer) {
    // Work already running has its own copy of the old scorer; the new one is used from the next
    // startScoring().
    scorer_ = std::move(scorer);
}

bool FlightView::scoring() const {
    return scoreTask_->busy();
}

QString FlightView::scoreText() const {
    // isHidden() tells whether the label itself was hidden, so the text can be read even while the
    // whole view is not on screen.
    return scoreLabel_->isHidden() ? QString() : scoreLabel_->text();
}

// Called after each change of flight or league. The old score, route and turnpoints go first, so
// that none of them stands beside a flight or league it does not belong to.
void FlightView::startScoring() {
    score_.reset();
    ui_->map->setRoute({});
    ui_->charts->setTurnpoints({});
    std::shared_ptr<const FlightTrack> track = cursor_->track();
    if (rules_ == nullptr || !track) {
        scoreTask_->cancel();
        showScore(false);
        return;
    }
    // The work holds the track: it stays whole while a newer flight takes
    // the view, until the work has seen that it is cancelled.
    scoreTask_->start([this, track = std::move(track), rules = rules_,
                       scorer = scorer_](const LongOperation& operation) -> BackgroundTask::Done {
        std::optional<scoring::FlightScore> score =
            scorer(track->flight().points, *rules, operation);
        return [this, score = std::move(score)] {
            score_ = score;
            showScore(true);
        };
    });
    showScore(false);
}

// Writes the label for the three states: working, finished without a score, finished with one.
// Only the last draws the route and the turnpoints.
void FlightView::showScore(bool finished) {
    if (rules_ == nullptr || !cursor_->track()) {
        scoreLabel_->hide();
        return;
    }
    const QString league = rules_->title;
    QString text;
    if (!finished) {
        text = tr("%1 score: working it out…").arg(league);
    } else if (!score_) {
        text = tr("%1 score: no fix with a position").arg(league);
    } else {
        // Both texts go in with one arg() call, so a percent sign with a digit in the league's
        // title is not taken for a place to fill.
        text = tr("%1 score: %2").arg(league, ScoreText::summary(*score_));
        if (!score_->optimal) {
            text = tr("%1 (not proven optimal: the search ran out of time)").arg(text);
        }
        ui_->map->setRoute(routeOf(*score_));
        ui_->charts->setTurnpoints(numberedTurnpoints(*score_));
    }
    scoreLabel_->setText(text);
    scoreLabel_->show();
}

bool FlightView::showingMessage() const {
    return ui_->pages->currentWidget() == ui_->messagePage;
}

QString FlightView::messageText() const {
    return ui_->message->text();
}

QString FlightView::titleText() const {
    return ui_->title->text();
}

QString FlightView::readoutText(FlightReadout::Field field) const {
    return values_[static_cast<std::size_t>(field)]->text();
}

QLabel* FlightView::readoutLabel(FlightReadout::Field field) const {
    return values_[static_cast<std::size_t>(field)];
}

// Runs whenever the cursor moves. Without a track or a fix under the cursor each value goes back
// to kNone, so nothing of the last flight remains.
void FlightView::showReadout() {
    const std::optional<std::size_t> index = cursor_->index();
    if (!cursor_->track() || !index) {
        for (QLabel* value : values_) {
            value->setText(FlightReadout::kNone);
        }
        return;
    }
    const FlightReadout readout = FlightReadout::of(*cursor_->track(), *index);
    for (std::size_t i = 0; i < FlightReadout::kFields; ++i) {
        values_[i]->setText(readout.value(static_cast<FlightReadout::Field>(i)));
    }
}

void FlightView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus is this widget's, so Qt does not repaint the children for it; without these calls
    // their focus frame would lag behind.
    ui_->map->update();
    ui_->charts->update();
}

void FlightView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    ui_->map->update();
    ui_->charts->update();
}

// keyPressEvent() asks here first. True means the key is used up, even where it changed nothing;
// false leaves it to the cursor's keys.
bool FlightView::keyForMapOrSpan(const QKeyEvent* event) {
    MapView* map = ui_->map;
    const QPointF centre = QRectF(map->rect()).center();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const std::optional<std::size_t> index = cursor_->index();
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards + is Shift and =, so the bare = key zooms in as well.
    case Qt::Key_Equal:
        map->zoomBy(kZoomPerKey, centre);
        return true;
    case Qt::Key_Minus:
        map->zoomBy(-kZoomPerKey, centre);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!control) {
            return false;
        }
        // The map looks that way: its picture moves the other.
        const double across = map->width() / 4.0;
        const double down = map->height() / 4.0;
        const int key = event->key();
        // A step is a quarter of the map: at 800 pixels wide, Ctrl+Right pans by -200 across and 0
        // down.
        map->panBy({key == Qt::Key_Left    ? across
                    : key == Qt::Key_Right ? -across
                                           : 0.0,
                    key == Qt::Key_Up     ? down
                    : key == Qt::Key_Down ? -down
                                          : 0.0});
        return true;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        // The part before or after the cursor, as a drag across the charts
        // chooses it.
        if (!shift) {
            return false;
        }
        // With first() at 100, last() at 500 and the cursor at 240, Shift+Home shows 100 to 240
        // and Shift+End 240 to 500. A cursor already at that end would leave a span of one fix, so
        // nothing happens.
        if (index && event->key() == Qt::Key_Home && *index > cursor_->first()) {
            cursor_->showSpan(cursor_->first(), *index);
        } else if (index && event->key() == Qt::Key_End && *index < cursor_->last()) {
            cursor_->showSpan(*index, cursor_->last());
        }
        // Still true when no span was chosen, or the key would go on to act as plain Home or End.
        return true;
    default:
        return false;
    }
}

void FlightView::keyPressEvent(QKeyEvent* event) {
    // Without a flight the keys go to QWidget, which leaves them for the parent.
    if (!cursor_->track()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (keyForMapOrSpan(event)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        cursor_->step(-1);
        break;
    case Qt::Key_Right:
        cursor_->step(1);
        break;
    case Qt::Key_PageUp:
        // Sixty fixes are a minute at one fix a second; at a fix every five seconds they are five
        // minutes.
        cursor_->step(-kPageFixes);
        break;
    case Qt::Key_PageDown:
        cursor_->step(kPageFixes);
        break;
    case Qt::Key_Home:
        cursor_->setIndex(cursor_->first());
        break;
    case Qt::Key_End:
        cursor_->setIndex(cursor_->last());
        break;
    case Qt::Key_Escape:
        // With nothing to undo, Escape is passed on, so that a window around this view can still
        // use it.
        if (cursor_->wholeFlight()) {
            QWidget::keyPressEvent(event);
            return;
        }
        cursor_->showWholeFlight();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tdl
