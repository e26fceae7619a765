// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FlightChartsView.h"

#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightTrack.h"
#include "app/flightview/FocusFrame.h"
#include "app/flightview/MapView.h"
#include "app/flightview/PaintedViewAccessible.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tdl {
namespace {

// Paints three stacked time charts of a flight's altitudes, climb and ground speed, and turns
// mouse gestures into cursor moves and zooms. The FlightCursor supplies the track and the shown
// span; its spanChanged signal runs takeSpan(), and rebuild() then condenses the fixes into a low
// and high value per pixel column and picks the value ranges. paintEvent() renders these into a
// cached pixmap and lays the cursor over it, so moving the cursor doesn't redraw the charts.
// Whatever changes their content must therefore clear picture_. The mouse handlers convert x to a
// time and pass it to the cursor.
constexpr double kSecondsPerDay = 86400;
constexpr double kTimeSteps[] = {10,   30,   60,   120,   300,   600,   900,
                                 1800, 3600, 7200, 10800, 21600, 43200, 86400};
constexpr double kGap = 8;        // between panes
constexpr double kRoomRight = 14; // after the last time label's middle
// Each pane's share of the height.
constexpr double kShares[] = {0.5, 0.25, 0.25};
constexpr double kMetresPerSecondToKmh = 3.6;

// The enumerators' values index columns_ and, in the overload below, ranges_ and kShares, so the
// order of enumerators and entries must agree.
std::size_t at(FlightChartsView::Series series) {
    return static_cast<std::size_t>(series);
}
std::size_t at(FlightChartsView::Pane pane) {
    return static_cast<std::size_t>(pane);
}

// 1, 2 and 5 times a power of ten, the least that leaves at most `count`
// steps across `span`.
double niceStep(double span, double count) {
    // A span of 350 in at most 4 steps gives a raw step of 87.5 and a power of 10; 10, 20 and 50
    // are too small, so the step is 100.
    const double raw = span / std::max(1.0, count);
    // A zero or negative span has no logarithm to work with; the negated comparison catches NaN as
    // well.
    if (!(raw > 0)) {
        return 1;
    }
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= raw) {
            return step * power;
        }
    }
    return 10 * power;
}

// Picks clock steps rather than decimal ones: three hours with room for 8 labels give 1800 s,
// since 900 s would need 12. Spans too long for one-day steps go on in multiples of whole days.
double timeStep(double span, double labels) {
    for (const double step : kTimeSteps) {
        if (span / step <= labels) {
            return step;
        }
    }
    return niceStep(span / kSecondsPerDay, labels) * kSecondsPerDay;
}

QString timeLabel(double seconds, double step) {
    const QDateTime time =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::llround(seconds)), Qt::UTC);
    if (step >= kSecondsPerDay) {
        return time.toString("yyyy-MM-dd");
    }
    return time.toString(step < 60 ? "HH:mm:ss" : "HH:mm");
}

// In the user's locale, without group separators: an axis label stays
// narrow.
QString valueLabel(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Ticks are summed up in floating point, so zero can arrive as a tiny negative number, which
    // would otherwise be labelled "−0".
    const double rounded = std::abs(value) < 1e-9 ? 0 : value;
    const bool whole = std::abs(rounded - std::round(rounded)) < 1e-6;
    const QString magnitude = whole ? locale.toString(std::llround(std::abs(rounded)))
                                    : locale.toString(std::abs(rounded), 'f', 1);
    return rounded < 0 ? "−" + magnitude : magnitude;
}

} // namespace

FlightChartsView::FlightChartsView(QWidget* parent) : QWidget(parent) {
    // Qt then doesn't clear the background, so a paint must cover the whole widget; drawPicture()
    // fills it all first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // Keys go on to the flight view, which is the Tab stop.
    setFocusPolicy(Qt::ClickFocus);
    PaintedViewAccessible::install();
    setAccessibleName(tr("Charts"));
}

QSize FlightChartsView::minimumSizeHint() const {
    const QFontMetricsF metrics(font());
    return {static_cast<int>(metrics.horizontalAdvance("00:00") * 4 + 80),
            static_cast<int>(metrics.height() * 8)};
}

void FlightChartsView::setFlightCursor(FlightCursor* cursor) {
    if (cursor_) {
        disconnect(cursor_, nullptr, this, nullptr);
    }
    cursor_ = cursor;
    connect(cursor, &FlightCursor::spanChanged, this, &FlightChartsView::takeSpan);
    // A moved cursor needs only a repaint; the cached picture stays as it is.
    connect(cursor, &FlightCursor::moved, this, qOverload<>(&FlightChartsView::update));
    takeSpan();
}

// Folds no cursor, no track and a track without fixes into one null, so that callers have a single
// case to test. The raw pointer is borrowed from the cursor's smart pointer, so it is fetched anew
// for each use and not stored.
const FlightTrack* FlightChartsView::track() const {
    return cursor_ && cursor_->track() && !cursor_->track()->empty() ? cursor_->track().get()
                                                                     : nullptr;
}

void FlightChartsView::takeSpan() {
    const FlightTrack* flight = track();
    if (!flight) {
        first_ = 0;
        last_ = 60;
    } else {
        first_ = static_cast<double>(flight->fix(cursor_->first()).time);
        last_ = static_cast<double>(flight->fix(cursor_->last()).time);
        // Fixes that share one second would give a span of 0, by which rebuild() and xOfTime()
        // divide.
        if (last_ <= first_) {
            last_ = first_ + 1;
        }
    }
    rebuild();
}

int FlightChartsView::columnCount() const {
    const double ratio = devicePixelRatioF();
    // One column for each device pixel, not each logical one: a plot 600 wide at ratio 2 gets
    // 1200.
    return std::max(1, static_cast<int>(std::ceil(plotRect().width() * ratio)));
}

// Reduces the shown fixes to a lowest and a highest value per pixel column. This keeps short peaks
// that plain sampling could skip, and bounds the drawing work by the width instead of the number
// of fixes. Columns without a fix stay empty.
void FlightChartsView::rebuild() {
    for (auto& series : columns_) {
        series.clear();
    }
    picture_ = {};
    const FlightTrack* flight = track();
    // A pane whose series turn out to have no values keeps these ranges, so that yOf() still has a
    // range to divide by.
    ranges_ = {std::pair{0.0, 1000.0}, std::pair{-2.0, 2.0}, std::pair{0.0, 50.0}};
    if (!flight) {
        update();
        return;
    }
    const int count = columnCount();
    for (auto& series : columns_) {
        series.assign(static_cast<std::size_t>(count), std::nullopt);
    }
    const bool pressure = flight->altitudeSource() == FlightFigures::AltitudeSource::pressure;
    const double span = last_ - first_;
    const auto add = [&](Series series, std::size_t column, double value) {
        std::optional<Column>& cell = columns_[at(series)][column];
        const auto v = static_cast<float>(value);
        if (!cell) {
            cell = Column{v, v};
        } else {
            cell->low = std::min(cell->low, v);
            cell->high = std::max(cell->high, v);
        }
    };
    for (std::size_t i = cursor_->first(); i <= cursor_->last(); ++i) {
        const IgcFlight::Point& fix = flight->fix(i);
        const double offset = (static_cast<double>(fix.time) - first_) / span;
        // The last fix has offset 1 and would land one past the end: with 1200 columns, at 1200
        // instead of 1199.
        const auto column =
            static_cast<std::size_t>(std::clamp(static_cast<int>(offset * count), 0, count - 1));
        if (pressure) {
            add(Series::pressure, column, fix.pressureAltitude);
        }
        // A fix not marked valid contributes no GPS altitude, though its pressure altitude is
        // still plotted.
        if (fix.valid) {
            add(Series::gps, column, fix.gpsAltitude);
        }
        if (const std::optional<double> climb = flight->climbOverWindow(i)) {
            add(Series::climb, column, *climb);
        }
        if (const std::optional<double> speed = flight->groundSpeed(i)) {
            add(Series::speed, column, *speed * kMetresPerSecondToKmh);
        }
    }
    if (const auto [low, high] = extent({Series::pressure, Series::gps}); std::isfinite(low)) {
        // For 420 to 770 m the step is 100 and the pane runs from 400 to 800. The step is chosen
        // for at least 50 m, so that small wobbles don't fill the pane. A constant 500 m would
        // give 500 to 500, so one step of 20 is added and the top is 520.
        const double step = niceStep(std::max(high - low, 50.0), 4);
        ranges_[at(Pane::altitude)] = {std::floor(low / step) * step,
                                       std::ceil(high / step) * step + (high - low < 1 ? step : 0)};
    }
    if (const auto [low, high] = extent({Series::climb}); std::isfinite(low)) {
        // The range is symmetric about zero, which puts level flight in the middle, and its bounds
        // are even: a steepest value of 3.4 gives -4 to 4, and values up to 2 give -2 to 2.
        const double steepest = std::max({1.0, std::abs(low), std::abs(high)});
        const double bound = 2 * std::ceil(steepest / 2);
        ranges_[at(Pane::climb)] = {-bound, bound};
    }
    if (const auto [low, high] = extent({Series::speed}); std::isfinite(high)) {
        // A highest speed of 47 km/h gives a step of 20 and a top of 60; the least height of 10
        // keeps the range from collapsing when there is no movement.
        const double step = niceStep(std::max(high, 10.0), 3);
        ranges_[at(Pane::speed)] = {0, std::ceil(std::max(high, 10.0) / step) * step};
    }
    if (const QString said = summary(); said != accessibleDescription()) {
        setAccessibleDescription(said);
    }
    update();
}

// With no values low stays at +infinity and high at -infinity, which callers recognise with
// isfinite().
std::pair<double, double> FlightChartsView::extent(std::initializer_list<Series> series) const {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Series s : series) {
        for (const std::optional<Column>& cell : columns_[at(s)]) {
            if (cell) {
                low = std::min<double>(low, cell->low);
                high = std::max<double>(high, cell->high);
            }
        }
    }
    return std::pair{low, high};
}

// Puts what the charts show into one sentence for assistive technology. The numbers come from the
// same columns as the lines, so they describe the shown span and not the whole flight; a series
// without values is left out.
QString FlightChartsView::summary() const {
    if (!track()) {
        return tr("No flight");
    }
    const QLocale locale;
    const auto whole = [&](double value) { return locale.toString(std::llround(value)); };
    const auto tenths = [&](double value) {
        return QString(value < 0   ? "−"
                       : value > 0 ? "+"
                                   : "") +
               locale.toString(std::abs(value), 'f', 1);
    };
    QStringList parts;
    const auto [lowPressure, highPressure] = extent({Series::pressure});
    if (std::isfinite(lowPressure)) {
        parts << tr("pressure altitude %1 to %2 m").arg(whole(lowPressure), whole(highPressure));
    }
    const auto [lowGps, highGps] = extent({Series::gps});
    if (std::isfinite(lowGps)) {
        parts << tr("GPS altitude %1 to %2 m").arg(whole(lowGps), whole(highGps));
    }
    const auto [lowClimb, highClimb] = extent({Series::climb});
    if (std::isfinite(lowClimb)) {
        parts << tr("climb over 10 s %1 to %2 m/s").arg(tenths(lowClimb), tenths(highClimb));
    }
    const auto [lowSpeed, highSpeed] = extent({Series::speed});
    if (std::isfinite(highSpeed)) {
        parts << tr("ground speed up to %1 km/h").arg(whole(highSpeed));
    }
    const QString span = tr("%1 to %2 UTC").arg(timeLabel(first_, 1), timeLabel(last_, 1));
    return tr("%1: %2.").arg(span, parts.join(tr("; ")));
}

// The styles differ as well as the colours, so the lines can be told apart without colour; the
// legend draws its samples with them too.
Qt::PenStyle FlightChartsView::lineStyle(Series series) {
    switch (series) {
    case Series::pressure:
        return Qt::SolidLine;
    case Series::gps:
        return Qt::DashLine;
    case Series::climb:
        return Qt::DashDotLine;
    case Series::speed:
        return Qt::DotLine;
    }
    return Qt::SolidLine;
}

std::pair<double, double> FlightChartsView::range(Pane pane) const {
    return ranges_[at(pane)];
}

std::size_t FlightChartsView::columns(Series series) const {
    return static_cast<std::size_t>(
        std::count_if(columns_[at(series)].begin(), columns_[at(series)].end(),
                      [](const auto& cell) { return cell.has_value(); }));
}

bool FlightChartsView::dark() const {
    return palette().color(QPalette::Window).lightness() < 128;
}

QColor FlightChartsView::colour(Series series) const {
    const bool night = dark();
    switch (series) {
    case Series::pressure:
        return night ? QColor(110, 180, 255) : QColor(31, 100, 180);
    case Series::gps:
        return night ? QColor(255, 175, 80) : QColor(200, 100, 10);
    case Series::climb:
        return night ? QColor(110, 215, 110) : QColor(30, 135, 30);
    case Series::speed:
        return night ? QColor(215, 150, 255) : QColor(130, 50, 170);
    }
    return {};
}

// Leaves room for the value labels on the left, the legend above and the time labels below, and
// for half a time label on the right, where one may be centred on the edge. The width must not
// depend on the legend: columnCount() needs it before the columns that decide the legend's rows
// are filled.
QRectF FlightChartsView::plotRect() const {
    const QFontMetricsF metrics(font());
    const double left = metrics.horizontalAdvance("−88888") + 10;
    // A legend too wide for one line takes a line for each entry.
    const double top = legendRows() * metrics.height() + 8;
    const double bottom = metrics.height() + 8;
    return QRectF(
        QPointF(left, top),
        QPointF(width() - kRoomRight - metrics.horizontalAdvance("00:00") / 2, height() - bottom));
}

// The two gaps are taken off before the height is shared out. A plot 416 high leaves 400: altitude
// gets 200 from the top, climb 100 from 208 on, and speed 100 from 316 on.
QRectF FlightChartsView::paneRect(Pane pane) const {
    const QRectF plot = plotRect();
    const double room = plot.height() - 2 * kGap;
    double top = plot.top();
    for (std::size_t i = 0; i < at(pane); ++i) {
        top += room * kShares[i] + kGap;
    }
    return {plot.left(), top, plot.width(), room * kShares[at(pane)]};
}

double FlightChartsView::xOfTime(double time) const {
    const QRectF plot = plotRect();
    return plot.left() + (time - first_) / (last_ - first_) * plot.width();
}

// The inverse of xOfTime(), but held to the shown span: a drag that ends outside the plot means
// its edge.
double FlightChartsView::timeAtX(double x) const {
    const QRectF plot = plotRect();
    const double offset = std::clamp((x - plot.left()) / std::max(1.0, plot.width()), 0.0, 1.0);
    return first_ + offset * (last_ - first_);
}

double FlightChartsView::yOf(Pane pane, double value) const {
    const QRectF box = paneRect(pane);
    const auto [low, high] = ranges_[at(pane)];
    return box.bottom() - (value - low) / (high - low) * box.height();
}

void FlightChartsView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
        picture_.size() != size() * ratio) {
        // The column count can change without a new span, through a resize, a font with wider
        // labels or another pixel ratio. rebuild() clears picture_, so it has to come before the
        // pixmap is made; the repaint it asks for then finds a finished picture.
        if (columns_[0].size() != static_cast<std::size_t>(columnCount()) && track()) {
            rebuild();
        }
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        painter.setFont(font());
        drawPicture(painter);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    // Drawn over the picture and not into it, or each position would leave its line behind.
    drawCursor(painter);
    FocusFrame::draw(painter, *this);
}

void FlightChartsView::drawPicture(QPainter& painter) const {
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!track()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, tr("No flight"));
        return;
    }
    // The grids go under the lines, and the dashed GPS line over the solid pressure line, so that
    // both show where they coincide. The titles come after the lines, as their translucent backing
    // has to dim what runs behind them.
    for (const Pane pane : {Pane::altitude, Pane::climb, Pane::speed}) {
        drawPane(painter, pane);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    drawSeries(painter, Series::climb, Pane::climb);
    drawSeries(painter, Series::speed, Pane::speed);
    drawSeries(painter, Series::pressure, Pane::altitude);
    drawSeries(painter, Series::gps, Pane::altitude);
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawTitle(painter, Pane::climb);
    drawTitle(painter, Pane::speed);
    drawGlitches(painter);
    drawTurnpoints(painter);
    drawTimeAxis(painter);
    drawLegend(painter);
}

void FlightChartsView::drawPane(QPainter& painter, Pane pane) const {
    const QRectF box = paneRect(pane);
    const QFontMetricsF metrics(font());
    const QColor ink = palette().color(QPalette::Text);
    QColor grid = ink;
    grid.setAlpha(38);
    const auto [low, high] = ranges_[at(pane)];
    const double step =
        niceStep(high - low, std::max(1.0, box.height() / (metrics.height() * 1.5)));
    painter.setPen(grid);
    painter.drawRect(box);
    // Ticks start at the first multiple of the step within the range; the thousandth of a step
    // lets the top one through in spite of summed rounding errors.
    for (double value = std::ceil(low / step) * step; value <= high + step / 1000; value += step) {
        const double y = yOf(pane, value);
        // Zero gets a line at full strength in the climb and speed panes, where it means no climb
        // or no movement; as an altitude it is a value like the others.
        painter.setPen(std::abs(value) < step / 1000 && pane != Pane::altitude ? QPen(ink, 1)
                                                                               : QPen(grid, 1));
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - metrics.height() / 2, box.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, valueLabel(value));
    }
}

void FlightChartsView::drawTitle(QPainter& painter, Pane pane) const {
    const QRectF box = paneRect(pane);
    const QFontMetricsF metrics(font());
    const QString title = pane == Pane::climb ? tr("Climb (10 s), m/s") : tr("Ground speed, km/h");
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(215);
    const QRectF label(box.left() + 4, box.top() + 2, metrics.horizontalAdvance(title) + 8,
                       metrics.height());
    painter.fillRect(label, paper);
    painter.setPen(pane == Pane::climb ? colour(Series::climb) : colour(Series::speed));
    painter.drawText(label, Qt::AlignCenter, title);
}

void FlightChartsView::drawSeries(QPainter& painter, Series series, Pane pane) const {
    const std::vector<std::optional<Column>>& cells = columns_[at(series)];
    if (cells.empty()) {
        return;
    }
    const QRectF box = paneRect(pane);
    const double width = box.width() / static_cast<double>(cells.size());
    QPen pen(colour(series), series == Series::gps ? 1.2 : 1.6, lineStyle(series));
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.save();
    // One extra pixel above and below keeps the stroke of a line that runs along the pane's edge.
    painter.setClipRect(box.adjusted(0, -1, 0, 1));
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() > 1) {
            painter.drawPolyline(line);
        } else if (line.size() == 1) {
            painter.drawPoint(line.front());
        }
        line.clear();
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Empty columns are bridged instead of breaking the line: when the plot has more pixels
        // than fixes, the line has to join filled columns that lie apart.
        if (!cells[i]) {
            continue;
        }
        const double x = box.left() + (static_cast<double>(i) + 0.5) * width;
        line.append({x, yOf(pane, cells[i]->low)});
        // Low and high share one x and so make an upright stroke; a column with a single value
        // needs only one point.
        if (cells[i]->high != cells[i]->low) {
            line.append({x, yOf(pane, cells[i]->high)});
        }
    }
    flush();
    painter.restore();
}

void FlightChartsView::drawTimeAxis(QPainter& painter) const {
    const QFontMetricsF metrics(font());
    const QRectF plot = plotRect();
    const double labelWidth = metrics.horizontalAdvance("00:00:00") + 16;
    const double span = last_ - first_;
    double step = timeStep(span, std::max(1.0, plot.width() / labelWidth));
    const QColor ink = palette().color(QPalette::Text);
    QColor grid = ink;
    grid.setAlpha(38);
    const QString utc = tr("UTC");
    const double titleEnd = plot.left() - 6;
    painter.setPen(ink);
    painter.drawText(QRectF(0, plot.bottom() + 4, titleEnd, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, utc);
    // Ticks are multiples of the step since the epoch, not since the first fix, so they fall on
    // round UTC times: from 09:10 with half-hour steps the first is 09:30.
    for (double tick = std::ceil(first_ / step) * step; tick <= last_; tick += step) {
        const double x = xOfTime(tick);
        painter.setPen(grid);
        for (const Pane pane : {Pane::altitude, Pane::climb, Pane::speed}) {
            const QRectF box = paneRect(pane);
            painter.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        }
        painter.setPen(ink);
        const QString label = timeLabel(tick, step);
        const double half = metrics.horizontalAdvance(label) / 2;
        // The label would run into "UTC" left of the plot; its grid line is already drawn and
        // stays.
        if (x - half < titleEnd + 4) {
            continue;
        }
        painter.drawText(QRectF(x - half - 2, plot.bottom() + 4, 2 * half + 4, metrics.height()),
                         Qt::AlignCenter, label);
    }
}

void FlightChartsView::drawLegend(QPainter& painter) const {
    const QFontMetricsF metrics(font());
    const QRectF plot = plotRect();
    double x = plot.left();
    double y = 4 + metrics.height() / 2;
    const bool stacked = legendRows() > 1;
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(0, 4, plot.left() - 6, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, tr("m"));
    for (const auto& [series, label] : legendEntries()) {
        painter.setPen(QPen(colour(series), 2, lineStyle(series), Qt::FlatCap));
        painter.drawLine(QPointF(x, y), QPointF(x + 24, y));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QPointF(x + 28, y + metrics.ascent() / 2 - 1), label);
        if (stacked) {
            y += metrics.height();
        } else {
            x += 28 + metrics.horizontalAdvance(label) + 16;
        }
    }
}

// Adds up the entries on one line from the plot's left edge: 28 for the line sample and its gap,
// the text, then 16 between entries, the last of which doesn't count. The left edge is worked out
// here again because plotRect() calls this method, and asking it would recurse without end.
int FlightChartsView::legendRows() const {
    const QFontMetricsF metrics(font());
    const std::vector<std::pair<Series, QString>> entries = legendEntries();
    double x = metrics.horizontalAdvance("−88888") + 10;
    for (const auto& entry : entries) {
        x += 28 + metrics.horizontalAdvance(entry.second) + 16;
    }
    return x - 16 <= width() || entries.empty() ? 1 : static_cast<int>(entries.size());
}

std::vector<std::pair<FlightChartsView::Series, QString>> FlightChartsView::legendEntries() const {
    std::vector<std::pair<Series, QString>> entries;
    if (columns(Series::pressure) != 0) {
        entries.emplace_back(Series::pressure, tr("Pressure altitude"));
    }
    if (columns(Series::gps) != 0) {
        entries.emplace_back(Series::gps, tr("GPS altitude"));
    }
    return entries;
}

// Gives the x of the legend's right edge, not a length. It follows the layout of drawLegend() with
// the same 28 and 16, which have to change together.
double FlightChartsView::legendWidth() const {
    const QFontMetricsF metrics(font());
    const double left = plotRect().left();
    double right = left;
    double x = left;
    for (const auto& entry : legendEntries()) {
        const double end = x + 28 + metrics.horizontalAdvance(entry.second);
        right = std::max(right, end);
        x = legendRows() > 1 ? left : end + 16;
    }
    return right;
}

void FlightChartsView::setTurnpoints(std::vector<Turnpoint> turnpoints) {
    turnpoints_ = std::move(turnpoints);
    // Turnpoints are part of the cached picture, so it has to be redone; the columns don't depend
    // on them.
    picture_ = {};
    update();
}

void FlightChartsView::drawTurnpoints(QPainter& painter) const {
    if (turnpoints_.empty()) {
        return;
    }
    const QRectF top = paneRect(Pane::altitude);
    const QRectF bottom = paneRect(Pane::speed);
    const QColor colour = MapView::routeColour(dark());
    QPen line(colour, 1.2, Qt::DashLine);
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    painter.setFont(bold);
    // A tag that would cover the one before goes a row lower.
    std::optional<QRectF> last;
    int row = 0;
    for (const Turnpoint& turnpoint : turnpoints_) {
        if (turnpoint.time < first_ || turnpoint.time > last_) {
            continue;
        }
        const double x = xOfTime(turnpoint.time);
        painter.setPen(line);
        painter.drawLine(QPointF(x, top.top()), QPointF(x, bottom.bottom()));
        const double width = metrics.horizontalAdvance(turnpoint.label) + 6;
        // Each tag is compared with the last one drawn. With tags 20 wide, one at x 100 ends at
        // 110; the next at 115 starts at 105 and goes to row 1; a third at 140 starts at 130,
        // clear of 125, and returns to row 0.
        row = last && x - width / 2 < last->right() + 2 ? row + 1 : 0;
        const QRectF tag(x - width / 2, top.top() + 2 + row * (metrics.height() + 2), width,
                         metrics.height());
        last = tag;
        painter.fillRect(tag, colour);
        painter.setPen(palette().color(QPalette::Base));
        painter.drawText(tag, Qt::AlignCenter, turnpoint.label);
    }
    painter.setFont(font());
}

void FlightChartsView::drawGlitches(QPainter& painter) const {
    const FlightTrack* flight = track();
    if (!flight) {
        return;
    }
    const QRectF box = paneRect(Pane::altitude);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark() ? QColor(255, 110, 100) : QColor(205, 40, 40));
    for (const std::size_t index : flight->glitches()) {
        const double time = static_cast<double>(flight->fix(index).time);
        // xOfTime() doesn't clamp, so a glitch outside the shown span would be drawn beyond the
        // plot.
        if (time < first_ || time > last_) {
            continue;
        }
        const double x = xOfTime(time);
        const QPointF triangle[] = {
            {x, box.bottom() - 7}, {x - 4, box.bottom()}, {x + 4, box.bottom()}};
        painter.drawPolygon(triangle, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

void FlightChartsView::drawCursor(QPainter& painter) const {
    const FlightTrack* flight = track();
    // The band comes before the test for a cursor position, so a drag shows even when no fix is
    // selected.
    if (dragFrom_ && dragTo_) {
        const QRectF plot = plotRect();
        QColor band = palette().color(QPalette::Highlight);
        band.setAlpha(70);
        painter.fillRect(QRectF(QPointF(std::min(*dragFrom_, *dragTo_), plot.top()),
                                QPointF(std::max(*dragFrom_, *dragTo_), plot.bottom())),
                         band);
    }
    if (!flight || !cursor_->index()) {
        return;
    }
    const std::size_t index = *cursor_->index();
    const IgcFlight::Point& fix = flight->fix(index);
    const double time = static_cast<double>(fix.time);
    // With a part of the flight shown, the cursor may sit on a fix outside it, whose line would
    // fall beyond the plot.
    if (time < first_ || time > last_) {
        return;
    }
    const double x = xOfTime(time);
    const QRectF plot = plotRect();
    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setRenderHint(QPainter::Antialiasing);
    const auto dot = [&](Series series, Pane pane, std::optional<double> value) {
        if (!value) {
            return;
        }
        painter.setBrush(colour(series));
        painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
        painter.drawEllipse(QPointF(x, yOf(pane, *value)), 4, 4);
    };
    if (flight->altitudeSource() == FlightFigures::AltitudeSource::pressure) {
        dot(Series::pressure, Pane::altitude, fix.pressureAltitude);
    }
    if (fix.valid) {
        dot(Series::gps, Pane::altitude, fix.gpsAltitude);
    }
    dot(Series::climb, Pane::climb, flight->climbOverWindow(index));
    const std::optional<double> speed = flight->groundSpeed(index);
    dot(Series::speed, Pane::speed,
        speed ? std::optional<double>(*speed * kMetresPerSecondToKmh) : std::nullopt);
    painter.setBrush(Qt::NoBrush);
}

void FlightChartsView::resizeEvent(QResizeEvent* event) {
    picture_ = {};
    QWidget::resizeEvent(event);
}

void FlightChartsView::changeEvent(QEvent* event) {
    // Colours and label sizes are fixed in the cached picture, so a new palette or font makes it
    // stale.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        picture_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

void FlightChartsView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !track()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only notes where the button went down; whether this is a click or a drag is decided on
    // release, by the distance.
    dragFrom_ = event->position().x();
    dragTo_.reset();
}

void FlightChartsView::mouseMoveEvent(QMouseEvent* event) {
    if (!track()) {
        return;
    }
    const double x = event->position().x();
    if (dragFrom_) {
        if (std::abs(x - *dragFrom_) >= kLeastDrag) {
            dragTo_ = x;
            update();
        }
        return;
    }
    if (plotRect().adjusted(-1, 0, 1, 0).contains(event->position())) {
        cursor_->setIndexAtTime(timeAtX(x));
    }
}

void FlightChartsView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragFrom_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const double from = *dragFrom_;
    const double x = event->position().x();
    dragFrom_.reset();
    dragTo_.reset();
    update();
    const FlightTrack* flight = track();
    if (std::abs(x - from) < kLeastDrag) {
        cursor_->setIndexAtTime(timeAtX(x));
        return;
    }
    const std::size_t first = flight->indexAt(timeAtX(std::min(from, x)));
    const std::size_t last = flight->indexAt(timeAtX(std::max(from, x)));
    // Both ends of a drag can fall on the same fix, which leaves no span to show.
    if (last > first) {
        cursor_->showSpan(first, last);
    }
}

// Qt sends this in place of the second press, so dragFrom_ stays empty and the release that
// follows neither moves the cursor nor zooms.
void FlightChartsView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && cursor_) {
        cursor_->showWholeFlight();
    }
}

} // namespace tdl
