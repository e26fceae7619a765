// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preview/TrackPlanView.h"

#include "app/flightview/ScaleBarLength.h"
#include "flightdata/FlightFigures.h"

#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tdl {
namespace {

// Draws a flight's track to scale as seen from above. showFlight projects the fixes to metres once
// and keeps them with their bounding box; pixels are worked out from that box and the widget's
// current size, so a resize needs no new projection. The drawing goes into a cached pixmap, which
// paintEvent rebuilds when it is null or no longer fits the widget's size or pixel ratio. Whatever
// changes the track, the palette or the font therefore has to reset picture_ and ask for a
// repaint.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Close to the poles the east scale would vanish; the track is then drawn
// stretched rather than not at all.
constexpr double kLeastEastScale = 0.01;
// A single fix (or fixes at one spot) is drawn at this scale.
constexpr double kScaleOfAPoint = 0.5;
// Points closer than this to the last one drawn are left out: on a
// thermal's circle 15 pixels across the line moves by a thirtieth of a
// pixel.
constexpr double kLeastStep = 2.5;
// Points of the track drawn in one stroke.
constexpr qsizetype kRunLength = 32;

// Degrees east of `origin`, from -180 up to 180, so that a track across the
// antimeridian stays in one piece.
double eastOf(double longitude, double origin) {
    // fmod keeps the sign of its first operand, so the remainder lies between -360 and 360 and one
    // turn either way is enough. From origin 179 to longitude -179 it is -358, which becomes 2
    // degrees east.
    double difference = std::fmod(longitude - origin, 360.0);
    if (difference >= 180) {
        difference -= 360;
    } else if (difference < -180) {
        difference += 360;
    }
    return difference;
}

} // namespace

TrackPlanView::TrackPlanView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// Takes two passes over the fixes: project() needs the middle latitude and the east scale, and
// these are known only once all latitudes have been seen. Fixes without a position are left out of
// both passes.
void TrackPlanView::showFlight(const IgcFlight& flight) {
    track_.clear();
    double southmost = std::numeric_limits<double>::infinity();
    double northmost = -southmost;
    bool first = true;
    for (const IgcFlight::Point& point : flight.points) {
        if (!point.hasPosition()) {
            continue;
        }
        if (first) {
            originLongitude_ = point.longitude;
            first = false;
        }
        southmost = std::min(southmost, point.latitude);
        northmost = std::max(northmost, point.latitude);
    }
    // No fix had a position: track_ stays empty, which the other methods take as "no track".
    if (first) {
        bounds_ = {};
        picture_ = {};
        update();
        return;
    }
    // With latitudes from 46 to 48 the middle is 47 and its cosine about 0.68, so a degree east is
    // drawn 0.68 times as long as a degree north.
    originLatitude_ = (southmost + northmost) / 2;
    eastScale_ = std::max(std::cos(originLatitude_ * kRadiansPerDegree), kLeastEastScale);
    track_.reserve(flight.points.size());
    for (const IgcFlight::Point& point : flight.points) {
        if (point.hasPosition()) {
            track_.push_back(project(point.latitude, point.longitude));
        }
    }
    // At least one point was projected by now, so the iterators can be dereferenced.
    const auto [west, east] = std::minmax_element(
        track_.begin(), track_.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [south, north] = std::minmax_element(
        track_.begin(), track_.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    // The y values grow northward here, so the rectangle's top is the southern edge and its height
    // is not negative. toPixel() turns the picture the right way up.
    bounds_ = QRectF(QPointF(west->x(), south->y()), QPointF(east->x(), north->y()));
    picture_ = {};
    update();
}

void TrackPlanView::clear() {
    track_.clear();
    bounds_ = {};
    picture_ = {};
    update();
}

QPointF TrackPlanView::project(double latitude, double longitude) const {
    const double east = eastOf(longitude, originLongitude_) * kRadiansPerDegree;
    const double north = (latitude - originLatitude_) * kRadiansPerDegree;
    return {FlightFigures::kEarthRadius * east * eastScale_, FlightFigures::kEarthRadius * north};
}

double TrackPlanView::pixelsPerMetre() const {
    const double room = std::numeric_limits<double>::infinity();
    // At least one pixel, so that a widget smaller than its two margins still gives a positive
    // scale.
    const double across = std::max(1, width() - 2 * kMargin);
    const double down = std::max(1, height() - 2 * kMargin);
    // A direction without extent sets no limit, hence the infinity. A view of 320 by 260 leaves
    // 264 by 204 pixels: a track 5280 m wide and 2040 m high gives 0.05 and 0.1, and the smaller,
    // 0.05, fits both ways. With no extent at all the result is infinite and kScaleOfAPoint is
    // used.
    const double byWidth = bounds_.width() > 0 ? across / bounds_.width() : room;
    const double byHeight = bounds_.height() > 0 ? down / bounds_.height() : room;
    const double scale = std::min(byWidth, byHeight);
    return std::isfinite(scale) ? scale : kScaleOfAPoint;
}

QPointF TrackPlanView::toPixel(QPointF metres) const {
    const double scale = pixelsPerMetre();
    const QPointF middle = bounds_.center();
    // The middle of the bounds lands on the middle of the widget. The y term is subtracted because
    // pixel rows count downward while metres count north.
    return {width() / 2.0 + (metres.x() - middle.x()) * scale,
            height() / 2.0 - (metres.y() - middle.y()) * scale};
}

// The position need not belong to the track, so the result can lie outside the widget.
std::optional<QPointF> TrackPlanView::pixelOf(double latitude, double longitude) const {
    if (track_.empty()) {
        return std::nullopt;
    }
    return toPixel(project(latitude, longitude));
}

double TrackPlanView::scaleBarMetres() const {
    if (track_.empty()) {
        return 0;
    }
    // Aims at a quarter of the drawable width: for a view 320 wide that is 66 pixels, or 1320 m at
    // 0.05 pixels per metre, before rounding.
    return scalebar::roundLength((width() - 2 * kMargin) / 4.0 / pixelsPerMetre());
}

bool TrackPlanView::dark() const {
    // Lightness runs from 0 to 255, so this splits the range in the middle.
    return palette().color(QPalette::Window).lightness() < 128;
}

QColor TrackPlanView::launchColour() const {
    return dark() ? QColor(90, 210, 110) : QColor(30, 150, 60);
}

QColor TrackPlanView::landingColour() const {
    return dark() ? QColor(255, 110, 100) : QColor(205, 40, 40);
}

void TrackPlanView::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // The pixmap's size is in device pixels and the widget's in logical ones. Both the check and
    // the new pixmap use size() * ratio, so they round alike: 321 by 260 at 1.5 is 482 by 390 in
    // both.
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
        picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter painter(&picture_);
        // A painter on a pixmap does not start with the widget's font.
        painter.setFont(font());
        drawPicture(painter);
    }
    QPainter(this).drawPixmap(0, 0, picture_);
}

void TrackPlanView::resizeEvent(QResizeEvent* event) {
    picture_ = {};
    QWidget::resizeEvent(event);
}

void TrackPlanView::changeEvent(QEvent* event) {
    // Colours and text are fixed in the picture, and neither change alters its size, so paintEvent
    // would not notice by itself.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        picture_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

void TrackPlanView::drawPicture(QPainter& painter) const {
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    if (track_.empty()) {
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, tr("No track"));
        return;
    }
    // The marks come after the track so that they lie on top of it, and the landing is drawn over
    // a launch at the same spot.
    drawTrack(painter);
    drawMark(painter, toPixel(track_.front()), launchColour(), true);
    drawMark(painter, toPixel(track_.back()), landingColour(), false);
    drawScaleBar(painter);
    drawKey(painter);
}

void TrackPlanView::drawTrack(QPainter& painter) const {
    QPolygonF line;
    for (const QPointF& metres : track_) {
        const QPointF pixel = toPixel(metres);
        // The distance is taken from the last point kept, not from the previous fix, so slow
        // movement adds up until it is drawn.
        if (line.isEmpty() || QLineF(line.back(), pixel).length() >= kLeastStep) {
            line.append(pixel);
        }
    }
    // The last fix is added whatever its distance, so the line reaches the landing mark. It also
    // gives a single fix the two points a polyline needs.
    line.append(toPixel(track_.back()));
    QPen pen(palette().color(QPalette::Highlight), 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // A thermal's circles cross themselves hundreds of times; stroked as
    // one outline they cost the painter far more than short runs do.
    for (qsizetype start = 0; start + 1 < line.size(); start += kRunLength - 1) {
        // Neighbouring runs share a point, as the start moves on by one less than the run length;
        // otherwise there would be gaps. Forty points are drawn as 0 to 31 and 31 to 39.
        const qsizetype length = std::min<qsizetype>(kRunLength, line.size() - start);
        painter.drawPolyline(line.constData() + start, static_cast<int>(length));
    }
}

void TrackPlanView::drawMark(QPainter& painter, QPointF at, const QColor& colour,
                             bool round) const {
    painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
    painter.setBrush(colour);
    const QRectF box(at.x() - kMarkRadius, at.y() - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius);
    if (round) {
        painter.drawEllipse(box);
    } else {
        // A square as wide as the circle would look bigger: 144 square pixels against about 113.
        // Drawn in by one pixel on each side it covers 100.
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
    painter.setBrush(Qt::NoBrush);
}

void TrackPlanView::drawScaleBar(QPainter& painter) const {
    const double metres = scaleBarMetres();
    // The rounded length is turned back into pixels, so the bar matches its label exactly.
    const double length = metres * pixelsPerMetre();
    const double y = height() - 12.0;
    const double x = 12.0;
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 2));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    painter.drawLine(QPointF(x, y - 4), QPointF(x, y + 2));
    painter.drawLine(QPointF(x + length, y - 4), QPointF(x + length, y + 2));
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPointF(x + length + 6, y + metrics.ascent() / 2.0 - 1),
                     scalebar::lengthText(metres));
}

void TrackPlanView::drawKey(QPainter& painter) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const double y = 6.0 + metrics.ascent() / 2.0;
    double x = 12.0;
    const QColor ink = palette().color(QPalette::Text);
    // Draws one symbol with its label and moves x past both, so the order of the calls is the
    // order on screen.
    const auto entry = [&](const QColor& colour, bool round, const QString& label) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QRectF box(x, y - 4, 8, 8);
        if (round) {
            painter.drawEllipse(box);
        } else {
            painter.drawRect(box);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(ink);
        painter.drawText(QPointF(x + 12, y + metrics.ascent() / 2.0 - 1), label);
        // Twelve pixels for the symbol and its gap, then the label, then 14 before the next entry.
        x += 12 + metrics.horizontalAdvance(label) + 14;
    };
    entry(launchColour(), true, tr("Launch"));
    entry(landingColour(), false, tr("Landing"));
    // North is up.
    const double arrowX = width() - 16.0;
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(QPointF(arrowX, y + 14), QPointF(arrowX, y - 2));
    QPainterPath head;
    head.moveTo(arrowX, y - 5);
    head.lineTo(arrowX - 4, y + 2);
    head.lineTo(arrowX + 4, y + 2);
    head.closeSubpath();
    painter.fillPath(head, ink);
    painter.drawText(QPointF(arrowX - 4 - metrics.horizontalAdvance("N") - 2, y + 4), "N");
}

} // namespace tdl
