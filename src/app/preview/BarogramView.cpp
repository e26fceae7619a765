// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview/BarogramView.h"

#include "flightdata/FlightFigures.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTime>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tdl {
namespace {

// Draws a flight's altitudes and climb rate over time in one chart. The constructor builds the
// series and axes once; after that showFlight replaces the points and ranges, handing thinned
// lists to the series and then passing the time span to setTimeAxis. That method rebuilds the time
// labels with the helpers below, which pick a round step and format it. Clearing shows an empty
// flight, so both states take the same path. Colours and fonts are set apart from the data, at
// construction and when the palette or font changes.
constexpr double kSecondsPerDay = 86400;
// At most this many time labels along the axis.
constexpr double kTimeLabels = 8;
// Steps of the time axis below a day, in seconds.
constexpr double kTimeSteps[] = {60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200};
// The altitude axis reaches this far beyond the highest and lowest point.
constexpr double kAltitudeRoom = 20;

// Days, in 1, 2 and 5 times powers of ten.
double daysStep(double span) {
    // The smallest step not below this is taken. A span of 30 days gives 3.75, so 1 and 2 fail and
    // 5 days is returned; 100 days gives 12.5, which passes 1, 2, 5 and 10 and ends at 20.
    const double days = span / kTimeLabels / kSecondsPerDay;
    double power = 1;
    while (true) {
        for (const double step : {1.0, 2.0, 5.0}) {
            if (step * power >= days) {
                return step * power * kSecondsPerDay;
            }
        }
        power *= 10;
    }
}

// Takes the first, so the finest, step that does not divide the span into more than kTimeLabels
// parts. For five hours (18000 s) the half hour gives 10 parts and is refused; the hour gives 5
// and is returned. Spans above four days outgrow the 12 hour step and go on to whole days.
double timeStep(double span) {
    for (const double step : kTimeSteps) {
        if (span / step <= kTimeLabels) {
            return step;
        }
    }
    return daysStep(span);
}

// Labels on one axis must differ, as QCategoryAxis does not take the same label twice. The time
// alone is enough within a day; from a day on the date joins it, and steps of whole days need only
// the date.
QString timeLabel(double seconds, double step, double span) {
    const QDateTime time =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(std::llround(seconds)), Qt::UTC);
    if (step >= kSecondsPerDay) {
        return time.toString("yyyy-MM-dd");
    }
    return time.toString(span < kSecondsPerDay ? "HH:mm" : "d MMM HH:mm");
}

QPen seriesPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    // A cosmetic pen keeps its width in pixels whatever the scale; round joins keep the sharp
    // turns of a dense line from growing spikes.
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

BarogramView::BarogramView(QWidget* parent)
    // Made with its chart: setChart would leave the chart it replaces to
    // nobody.
    : QChartView(new QChart, parent), pressure_(new QLineSeries), gps_(new QLineSeries),
      climb_(new QLineSeries), time_(new QCategoryAxis), altitude_(new QValueAxis),
      rate_(new QValueAxis) {
    QChart* chart = this->chart();
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignTop);
    pressure_->setName(tr("Pressure altitude"));
    gps_->setName(tr("GPS altitude"));
    climb_->setName(tr("Climb (10 s)"));
    // Puts each label at its tick; by default a category's label stands in the middle of its
    // range.
    time_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    time_->setTitleText(tr("UTC"));
    altitude_->setTitleText(tr("m"));
    altitude_->setLabelFormat("%d");
    rate_->setTitleText(tr("m/s"));
    rate_->setLabelFormat("%+.0f");
    // The axes have to be in the chart before a series can be attached to them, and so does the
    // series itself, hence addSeries before attachAxis below. The chart owns them all from here
    // on.
    chart->addAxis(time_, Qt::AlignBottom);
    chart->addAxis(altitude_, Qt::AlignLeft);
    chart->addAxis(rate_, Qt::AlignRight);
    // The climb goes under the altitudes, the thinner GPS line over the
    // pressure line that it often follows closely.
    for (QLineSeries* series : {climb_, pressure_, gps_}) {
        chart->addSeries(series);
        series->attachAxis(time_);
        series->attachAxis(series == climb_ ? rate_ : altitude_);
    }
    setRenderHint(QPainter::Antialiasing);
    applyPalette();
    clear();
}

// Cuts the list into slices of nearly equal numbers of points, not of equal time, and keeps at
// most two points of each. The result has at most 2 * slices points, and peaks keep their exact
// time and height.
QList<QPointF> BarogramView::thinned(const QList<QPointF>& points, int slices) {
    const qsizetype count = points.size();
    // Also keeps zero or negative slices away from the division below. Past this check every slice
    // holds at least two points, so points[begin] exists.
    if (slices <= 0 || count <= 2 * static_cast<qsizetype>(slices)) {
        return points;
    }
    QList<QPointF> out;
    out.reserve(2 * slices);
    for (int slice = 0; slice < slices; ++slice) {
        // Multiplying before dividing spreads the remainder and leaves no gap: with 2500 points in
        // 1200 slices, slice 0 is 0 to 2 and slice 11 is 22 to 25, the end not included.
        const qsizetype begin = count * slice / slices;
        const qsizetype end = count * (slice + 1) / slices;
        qsizetype lowest = begin;
        qsizetype highest = begin;
        for (qsizetype i = begin + 1; i < end; ++i) {
            if (points[i].y() < points[lowest].y()) {
                lowest = i;
            }
            if (points[i].y() > points[highest].y()) {
                highest = i;
            }
        }
        // Added in list order, so that the line does not run backwards in time. A flat slice has
        // one index for both and gives a single point.
        out.append(points[std::min(lowest, highest)]);
        if (lowest != highest) {
            out.append(points[std::max(lowest, highest)]);
        }
    }
    return out;
}

// Fills the three series from one flight, then sets the ranges from the full lists. Without a
// pressure source the pressure list stays empty and its line is hidden.
void BarogramView::showFlight(const IgcFlight& flight) {
    const FlightFigures::AltitudeSource source = FlightFigures::altitudeSourceOf(flight);
    QList<QPointF> pressure;
    QList<QPointF> gps;
    if (source == FlightFigures::AltitudeSource::pressure) {
        pressure.reserve(static_cast<qsizetype>(flight.points.size()));
    }
    gps.reserve(static_cast<qsizetype>(flight.points.size()));
    for (const IgcFlight::Point& point : flight.points) {
        const auto time = static_cast<double>(point.time);
        if (source == FlightFigures::AltitudeSource::pressure) {
            pressure.append({time, static_cast<double>(point.pressureAltitude)});
        }
        // A fix that is not valid gives no GPS altitude, but its pressure altitude has been taken
        // above.
        if (point.valid) {
            gps.append({time, static_cast<double>(point.gpsAltitude)});
        }
    }
    QList<QPointF> climb;
    for (const FlightFigures::Rate& rate : FlightFigures::climbRates(flight, source)) {
        climb.append({rate.time, rate.climb});
    }
    pressure_->replace(thinned(pressure, kSlices));
    gps_->replace(thinned(gps, kSlices));
    climb_->replace(thinned(climb, kSlices));
    for (QLineSeries* series : {pressure_, gps_, climb_}) {
        // A series without points disappears from the legend too, and comes back with the next
        // flight that has some.
        const bool shown = series->count() > 0;
        series->setVisible(shown);
        for (QLegendMarker* marker : chart()->legend()->markers(series)) {
            marker->setVisible(shown);
        }
    }

    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const QList<QPointF>* points : {&pressure, &gps}) {
        for (const QPointF& point : *points) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    }
    // Still infinite when neither list got a point; the axis needs finite bounds.
    if (!std::isfinite(lowest)) {
        lowest = 0;
        highest = 1000;
    }
    altitude_->setRange(lowest - kAltitudeRoom, highest + kAltitudeRoom);
    altitude_->applyNiceNumbers();
    // Starting at 1 keeps the axis from collapsing in level flight: the bound becomes 2 and the
    // ticks -2, -1, 0, 1, 2. A steepest rate of 4.3 gives 6, with ticks 3 apart.
    double steepest = 1;
    for (const QPointF& point : climb) {
        steepest = std::max(steepest, std::abs(point.y()));
    }
    // An even bound puts the middle tick on whole numbers.
    steepest = 2 * std::ceil(steepest / 2);
    rate_->setRange(-steepest, steepest);
    rate_->setTickCount(5);

    // With no points, minmax_element would return end iterators, which must not be dereferenced
    // below.
    if (flight.points.empty()) {
        setTimeAxis(0, 3600);
        return;
    }
    // Searches all points, so the axis does not depend on their being in time order.
    const auto [first, last] = std::minmax_element(
        flight.points.begin(), flight.points.end(),
        [](const IgcFlight::Point& a, const IgcFlight::Point& b) { return a.time < b.time; });
    setTimeAxis(static_cast<double>(first->time), static_cast<double>(last->time));
}

void BarogramView::clear() {
    showFlight(IgcFlight{});
}

void BarogramView::setTimeAxis(double first, double last) {
    // A single fix, or fixes all at one time, still gets an axis a minute long.
    if (last <= first) {
        last = first + 60;
    }
    // The old labels go first: a label left over would block the same one for the new flight, and
    // the start value is meant for an axis without categories.
    for (const QString& label : time_->categoriesLabels()) {
        time_->remove(label);
    }
    const double span = last - first;
    const double step = timeStep(span);
    time_->setStartValue(first);
    // Starts at the first multiple of the step within the range, so labels fall on round UTC
    // times: a flight from 10:01:40 with hourly steps gets its first label at 11:00.
    for (double tick = std::ceil(first / step) * step; tick <= last; tick += step) {
        time_->append(timeLabel(tick, step, span), tick);
    }
    time_->setRange(first, last);
}

// The chart does not follow the widget's palette and font by itself. applyPalette changes only the
// chart's items, so it does not cause another of these events.
void BarogramView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        applyPalette();
    }
    QChartView::changeEvent(event);
}

void BarogramView::applyPalette() {
    const QPalette colours = palette();
    // Judged by the window colour, so the line colours suit the theme in use: lighter on dark,
    // darker on light.
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    const QColor ink = colours.color(QPalette::Text);
    QColor grid = ink;
    grid.setAlpha(40);
    chart()->setBackgroundBrush(colours.color(QPalette::Base));
    chart()->setBackgroundPen(Qt::NoPen);
    chart()->legend()->setLabelColor(ink);
    chart()->legend()->setFont(font());
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(time_), static_cast<QAbstractAxis*>(altitude_),
          static_cast<QAbstractAxis*>(rate_)}) {
        axis->setLabelsColor(ink);
        axis->setTitleBrush(ink);
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
        axis->setLinePenColor(grid);
        axis->setGridLineColor(grid);
    }
    // Only the altitude axis draws level grid lines; a second set at other heights would be hard
    // to read.
    rate_->setGridLineVisible(false);
    pressure_->setPen(seriesPen(dark ? QColor(100, 170, 240) : QColor(31, 110, 180), 1.8));
    gps_->setPen(seriesPen(dark ? QColor(255, 170, 80) : QColor(220, 120, 30), 1.2));
    QColor climb = dark ? QColor(110, 210, 110) : QColor(40, 150, 40);
    climb.setAlpha(120);
    climb_->setPen(seriesPen(climb, 1.0));
}

} // namespace tdl
