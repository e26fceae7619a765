// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/MapView.h"

#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightTrack.h"
#include "app/flightview/FocusFrame.h"
#include "app/flightview/MapTiles.h"
#include "app/flightview/PaintedViewAccessible.h"
#include "app/flightview/ScaleBarLength.h"
#include "app/flightview/WebMercator.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tdl {
namespace {

// Paints a flight's track over web map tiles and turns pointer movements into panning, zooming and
// cursor steps. takeTrack converts the fixes to offsets in world units, where the whole world is 1
// by 1 and y grows southward; fitSpan then picks zoom_ and centre_, and toPixel and toWorld
// convert between world and widget for both drawing and hit testing. Everything but the cursor's
// mark and the focus frame is kept in picture_, so changes to the view or the route empty it
// before asking for a repaint. An empty world_ means there is no track.
constexpr float kNoPosition = std::numeric_limits<float>::quiet_NaN();
// Points closer than this to the last one drawn are left out.
constexpr double kLeastStep = 2.0;
// Points in one drawPolyline call; neighbouring runs share one point so that the line has no gap.
constexpr qsizetype kRunLength = 32;
// A pointer that moves less than this between press and release clicks.
constexpr int kClickSlop = 4;
// Zoom levels a wheel notch moves.
constexpr double kZoomPerNotch = 0.5;
// A track that is one point is shown at this zoom.
constexpr double kZoomOfAPoint = 14;
// Coarser tiles drawn, scaled up, where a tile has not come yet.
constexpr int kAncestors = 4;
// The track is fitted clear of the overlays while that leaves it this
// share of the map's height at the least.
constexpr double kLeastTrackShare = 0.4;

} // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background under this attribute, so both branches of paintEvent must
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events come only while a button is held, and hovering could not move
    // the cursor.
    setMouseTracking(true);
    // Keys go on to the flight view, which is the Tab stop.
    setFocusPolicy(Qt::ClickFocus);
    PaintedViewAccessible::install();
    setAccessibleName(tr("Map"));
}

// The old cursor is disconnected first, or its signals would go on steering this view. takeTrack
// runs at the end because the new cursor may already hold a track and would then send no
// trackChanged for it.
void MapView::setFlightCursor(FlightCursor* cursor) {
    if (cursor_) {
        disconnect(cursor_, nullptr, this, nullptr);
    }
    cursor_ = cursor;
    connect(cursor, &FlightCursor::trackChanged, this, &MapView::takeTrack);
    // The picture is emptied here as well as in viewMoved: fitSpan returns before viewMoved when
    // no fix in the span has a position, yet the strong and faint parts of the track have changed
    // all the same.
    connect(cursor, &FlightCursor::spanChanged, this, [this] {
        picture_ = {};
        fitSpan();
    });
    // A cursor step leaves picture_ alone, so the repaint costs one pixmap and one mark rather
    // than a new stroke of the track.
    connect(cursor, &FlightCursor::moved, this, qOverload<>(&MapView::update));
    takeTrack();
}

void MapView::setTiles(MapTiles* tiles) {
    if (tiles_) {
        disconnect(tiles_, nullptr, this, nullptr);
    }
    tiles_ = tiles;
    if (tiles) {
        // The picture may show a coarser tile, or bare background, where the new one belongs, so
        // it has to be drawn again.
        connect(tiles, &MapTiles::arrived, this, [this] {
            picture_ = {};
            update();
        });
    }
    update();
}

MapTiles* MapView::tiles() const {
    return tiles_;
}

// Fills world_ with one entry per fix, so that an index of the cursor or the track also fits
// world_. Offsets are taken from the launch because a float near 0.5 moves in steps of about 6e-8
// of the world, a sixteenth of a tile at zoom 20; close to zero the steps are far finer. Without a
// launch world_ stays empty, and the view counts as having no track.
void MapView::takeTrack() {
    world_.clear();
    picture_ = {};
    // Marks the old fit as stale; fitSpan sets it again once it has found positions to fit.
    fitted_ = false;
    setAccessibleDescription(summary());
    const FlightTrack* track = cursor_ && cursor_->track() ? cursor_->track().get() : nullptr;
    if (!track || !track->launch()) {
        update();
        return;
    }
    const IgcFlight::Point& launch = track->fix(*track->launch());
    origin_ = WebMercator::toWorld(launch.latitude, launch.longitude);
    double south = launch.latitude;
    double north = launch.latitude;
    world_.reserve(track->size());
    for (const IgcFlight::Point& point : track->flight().points) {
        if (!point.hasPosition()) {
            // A fix without a position still takes a place, or the indices after it would shift.
            // Readers of world_ have to expect the NaN.
            world_.push_back({kNoPosition, kNoPosition});
            continue;
        }
        // Across the antimeridian the track stays in one piece, east of
        // the launch.
        QPointF world = WebMercator::toWorld(point.latitude, point.longitude) - origin_;
        if (world.x() > 0.5) {
            world.rx() -= 1;
        } else if (world.x() < -0.5) {
            // With the launch at world x 0.99 and a fix at 0.01 the difference is -0.98, which
            // becomes 0.02: just east of the launch instead of a world's width to the west.
            world.rx() += 1;
        }
        world_.push_back({static_cast<float>(world.x()), static_cast<float>(world.y())});
        south = std::min(south, point.latitude);
        north = std::max(north, point.latitude);
    }
    // Web Mercator stretches the ground more the farther it lies from the equator, so one latitude
    // has to stand for the whole track when metres are turned into pixels.
    latitude_ = (south + north) / 2;
    fitSpan();
}

// Reads the cursor's track and not world_, since takeTrack asks for the text when world_ is
// already cleared and not yet filled.
QString MapView::summary() const {
    const FlightTrack* track = cursor_ && cursor_->track() ? cursor_->track().get() : nullptr;
    if (!track || !track->launch()) {
        return tr("No track");
    }
    const QLocale locale;
    const auto place = [&](const IgcFlight::Point& fix) {
        return tr("%1° %2, %3° %4")
            .arg(locale.toString(std::abs(fix.latitude), 'f', 4), fix.latitude < 0 ? "S" : "N",
                 locale.toString(std::abs(fix.longitude), 'f', 4), fix.longitude < 0 ? "W" : "E");
    };
    const auto time = [](const IgcFlight::Point& fix) {
        return QDateTime::fromSecsSinceEpoch(fix.time, Qt::UTC).toString("HH:mm:ss");
    };
    const IgcFlight::Point& launch = track->fix(*track->launch());
    // Without a landing the last fix is described in its place.
    const IgcFlight::Point& landing = track->fix(track->landing().value_or(track->size() - 1));
    return tr("The track of %1 fixes: launch at %2 UTC at %3, landing at %4 UTC at %5.")
        .arg(locale.toString(static_cast<qulonglong>(track->size())), time(launch), place(launch),
             time(landing), place(landing));
}

QPointF MapView::worldOf(std::size_t index) const {
    return origin_ + QPointF(world_[index].x, world_[index].y);
}

// Finds the box around the span's offsets, then the largest zoom at which it fits between the
// margins at the sides and the overlays above and below. It also ends any zooming or panning by
// hand, so later resizes fit the track again.
void MapView::fitSpan() {
    if (!hasTrack() || !cursor_) {
        update();
        return;
    }
    // The cursor's span is held to the entries of world_, so that the loop cannot read beyond
    // them.
    const std::size_t last = std::min(cursor_->last(), world_.size() - 1);
    double west = std::numeric_limits<double>::infinity();
    double east = -west;
    double top = west;
    double bottom = -west;
    for (std::size_t i = std::min(cursor_->first(), last); i <= last; ++i) {
        if (std::isnan(world_[i].x)) {
            continue;
        }
        west = std::min<double>(west, world_[i].x);
        east = std::max<double>(east, world_[i].x);
        top = std::min<double>(top, world_[i].y);
        bottom = std::max<double>(bottom, world_[i].y);
    }
    // No fix in the span has a position. The sums of opposite infinities below would make centre_
    // NaN, so the view stays where it was.
    if (!std::isfinite(west)) {
        update();
        return;
    }
    const auto [above, below] = freeBand();
    // At least one pixel is kept, since the logarithm below needs a positive number even in a tiny
    // widget.
    const double across = std::max(1, width() - 2 * kMargin);
    const double down = std::max(1.0, height() - above - below);
    const double tile = WebMercator::kTileSize;
    double zoom = kZoomOfAPoint;
    if (east > west || bottom > top) {
        // The zoom is the power of two that makes the box as wide as the room. A box 1/1024 of the
        // world wide in room for 4 tiles gives log2(4 * 1024) = 12. A side without extent yields
        // kMostZoom, which leaves the choice to the other side; the smaller zoom wins because both
        // must fit.
        const double byWidth = east > west ? std::log2(across / ((east - west) * tile)) : kMostZoom;
        const double byHeight =
            bottom > top ? std::log2(down / ((bottom - top) * tile)) : kMostZoom;
        zoom = std::min(byWidth, byHeight);
    }
    // Has to be set before the centre is worked out, because worldPixels reads zoom_.
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    // The track's middle in the middle of the band between the overlays.
    const double shift = (above - below) / 2 / worldPixels();
    // With 60 pixels taken above and 40 below, the shift is 10 pixels. The view's centre moves
    // that far north, so the track's middle is drawn 10 pixels below the widget's middle, which is
    // the middle of the free band.
    centre_ = origin_ + QPointF((west + east) / 2, (top + bottom) / 2 - shift);
    fitted_ = true;
    movedByHand_ = false;
    viewMoved();
}

std::pair<double, double> MapView::freeBand() const {
    // The key and the arrow above, the scale bar and the attribution below,
    // with room for a turnpoint's mark beside them; the plain margins where
    // the overlays would leave the track too little of the map.
    const MapOverlays::Layout layout = overlays();
    double above = kMargin;
    double below = kMargin;
    for (const QRectF& box : {layout.key, layout.arrow}) {
        if (!box.isEmpty()) {
            above = std::max(above, box.bottom() + kOverlayClearance);
        }
    }
    for (const QRectF& box : {layout.scaleBar, layout.attribution}) {
        if (!box.isEmpty()) {
            below = std::max(below, height() - box.top() + kOverlayClearance);
        }
    }
    // In a view 360 high the track must keep 144 pixels. With 130 taken above and 100 below only
    // 130 remain, so the plain margins are used and the track may run under the overlays.
    if (height() - above - below < kLeastTrackShare * height()) {
        return {kMargin, kMargin};
    }
    return {above, below};
}

// Takes the world position under the pointer before zoom_ changes, then solves toWorld for the
// centre that puts the same position there at the new scale. At either end of the zoom range the
// clamp leaves zoom_ as it was, and the centre comes out unchanged.
void MapView::zoomBy(double steps, QPointF about) {
    const QPointF fixed = toWorld(about);
    zoom_ = std::clamp(zoom_ + steps, kLeastZoom, kMostZoom);
    // The point under the pointer stays under it.
    centre_ = fixed - (about - QPointF(width() / 2.0, height() / 2.0)) / worldPixels();
    movedByHand_ = true;
    viewMoved();
}

// The centre moves against the drag, so the map follows the pointer: dragging right brings in the
// west. Only y is held to the world, which has an edge at the top and the bottom; x may run past 0
// or 1 because the tile columns are wrapped.
void MapView::panBy(QPointF pixels) {
    centre_ -= pixels / worldPixels();
    centre_.setY(std::clamp(centre_.y(), 0.0, 1.0));
    movedByHand_ = true;
    viewMoved();
}

// The common end of fitting, zooming and panning. A new way to change zoom_ or centre_ should end
// here too, or the old picture would stay on screen and listeners to viewChanged would miss the
// change.
void MapView::viewMoved() {
    picture_ = {};
    update();
    emit viewChanged();
}

// The side of the whole world in logical pixels. It doubles with each full zoom level: at zoom 3
// it is 8 tiles.
double MapView::worldPixels() const {
    return WebMercator::kTileSize * std::exp2(zoom_);
}

// centre_ falls on the middle of the widget. toWorld is the exact inverse and must change together
// with this, or pointer hits would no longer match what is drawn.
QPointF MapView::toPixel(QPointF world) const {
    return (world - centre_) * worldPixels() + QPointF(width() / 2.0, height() / 2.0);
}

QPointF MapView::toWorld(QPointF pixel) const {
    return centre_ + (pixel - QPointF(width() / 2.0, height() / 2.0)) / worldPixels();
}

// Wraps the longitude around the launch in the same way as takeTrack, so that turnpoints and
// glitches land on the same copy of the world as the track.
std::optional<QPointF> MapView::pixelOf(double latitude, double longitude) const {
    if (!hasTrack()) {
        return std::nullopt;
    }
    QPointF world = WebMercator::toWorld(latitude, longitude);
    if (world.x() - origin_.x() > 0.5) {
        world.rx() -= 1;
    } else if (world.x() - origin_.x() < -0.5) {
        world.rx() += 1;
    }
    return toPixel(world);
}

// Tiles exist at whole zooms only, so the nearest is drawn scaled: at 13.4 the tiles of 13 appear
// about 1.3 times their size, at 13.6 those of 14 about 0.76 times. Above the source's greatest
// zoom its last level is enlarged further.
int MapView::tileZoom() const {
    const int most = tiles_ ? tiles_->maxZoom() : 19;
    return std::clamp(static_cast<int>(std::lround(zoom_)), 0, most);
}

// Rows are cut off at the world's edges, columns are not: at zoom 2, column -1 is the one just
// west of column 0, and callers wrap it to 3. If the view lies wholly off the world's top or
// bottom, north exceeds south and the loops over the rows do nothing.
MapView::TileRange MapView::shownRange() const {
    TileRange range;
    range.zoom = tileZoom();
    range.count = 1 << range.zoom;
    const QPointF topLeft = toWorld({0, 0});
    const QPointF bottomRight = toWorld(QPointF(width(), height()));
    range.west = static_cast<int>(std::floor(topLeft.x() * range.count));
    range.east = static_cast<int>(std::floor(bottomRight.x() * range.count));
    range.north = std::max(0, static_cast<int>(std::floor(topLeft.y() * range.count)));
    range.south =
        std::min(range.count - 1, static_cast<int>(std::floor(bottomRight.y() * range.count)));
    return range;
}

std::vector<TileKey> MapView::shownTiles() const {
    std::vector<TileKey> keys;
    if (!tiles_ || !tiles_->hasSource() || width() <= 0 || height() <= 0) {
        return keys;
    }
    const auto [zoom, count, west, east, north, south] = shownRange();
    // From the middle out: the tiles under the track come first. (A lambda
    // cannot take a structured binding with every compiler we build with.)
    const double columns = count;
    const QPointF middle = centre_ * count;
    for (int y = north; y <= south; ++y) {
        for (int x = west; x <= east; ++x) {
            // The remainder of a negative number is negative in C++, so count is added before the
            // second remainder: of 4 columns, -1 becomes 3 and 5 becomes 1.
            const int wrapped = ((x % count) + count) % count;
            const TileKey key{zoom, wrapped, y};
            // When the view is wider than the world, the same tile shows in several columns but is
            // listed once.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                keys.push_back(key);
            }
        }
    }
    std::stable_sort(keys.begin(), keys.end(), [&](TileKey a, TileKey b) {
        const auto distance = [&](TileKey k) {
            // Distances run in tiles from each tile's middle, hence the halves. The view's middle
            // is brought back by whole worlds since its x may have been panned past the edge.
            // Equal distances keep their order row by row.
            return std::hypot(k.x + 0.5 - std::fmod(middle.x(), columns), k.y + 0.5 - middle.y());
        };
        return distance(a) < distance(b);
    });
    return keys;
}

double MapView::scaleBarMetres() const {
    if (!hasTrack()) {
        return 0;
    }
    const double metresPerPixel = WebMercator::metresPerWorldUnit(latitude_) / worldPixels();
    // The bar aims at a quarter of the width between the margins: in a view 480 wide that is 106
    // pixels, whose length on the ground roundLength then rounds.
    return scalebar::roundLength((width() - 2 * kMargin) / 4.0 * metresPerPixel);
}

// Follows the window's palette and not the tiles, which have the same colours in both themes and
// are dimmed by drawTiles.
bool MapView::dark() const {
    return palette().color(QPalette::Window).lightness() < 128;
}

QColor MapView::trackColour() const {
    // Strong on the map's pale colours and on a dark background alike.
    return dark() ? QColor(255, 80, 200) : QColor(200, 0, 130);
}

QColor MapView::routeColour() const {
    return routeColour(dark());
}

QColor MapView::routeColour(bool dark) {
    // Blue against the track's magenta, the map's greens and the sky.
    return dark ? QColor(90, 175, 255) : QColor(0, 80, 200);
}

QColor MapView::closingColour() const {
    return dark() ? QColor(255, 180, 60) : QColor(190, 95, 0);
}

// The view is not fitted again, so a course reaching beyond the track may lie partly outside it.
void MapView::setRoute(MapRoute route) {
    route_ = std::move(route);
    picture_ = {};
    update();
}

// Works in pixels of the current view, so the lines hold only until the next zoom, pan or resize.
// Without a track pixelOf yields nothing and the list is empty.
std::vector<QLineF> MapView::legLines() const {
    std::vector<QLineF> lines;
    std::vector<QPointF> points;
    for (const MapRoute::Point& point : route_.turnpoints) {
        if (const std::optional<QPointF> at = pixelOf(point.latitude, point.longitude)) {
            points.push_back(*at);
        }
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        lines.emplace_back(points[i - 1], points[i]);
    }
    // A closed course of three points gets legs 1-2, 2-3 and 3-1. With two points the way back
    // would only repeat the single leg.
    if (route_.closed && points.size() > 2) {
        lines.emplace_back(points.back(), points.front());
    }
    return lines;
}

std::optional<QLineF> MapView::closingLine() const {
    if (route_.closing.size() != 2) {
        return std::nullopt;
    }
    const std::optional<QPointF> start =
        pixelOf(route_.closing[0].latitude, route_.closing[0].longitude);
    const std::optional<QPointF> finish =
        pixelOf(route_.closing[1].latitude, route_.closing[1].longitude);
    if (!start || !finish) {
        return std::nullopt;
    }
    return QLineF(*start, *finish);
}

QColor MapView::launchColour() const {
    return dark() ? QColor(90, 210, 110) : QColor(30, 150, 60);
}

QColor MapView::landingColour() const {
    return dark() ? QColor(255, 110, 100) : QColor(205, 40, 40);
}

// The costly layers are drawn into picture_ when it is out of date, later ones over earlier ones;
// otherwise the kept picture is copied. The cursor and the focus frame go straight to the widget,
// so neither leaves a trace in the picture.
void MapView::paintEvent(QPaintEvent*) {
    if (!fitted_ && hasTrack()) {
        fitSpan();
    }
    // The tiles in view are named at each paint, even when the kept picture is used again.
    if (tiles_) {
        tiles_->want(shownTiles());
    }
    QPainter painter(this);
    if (!hasTrack()) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, tr("No track"));
        FocusFrame::draw(painter, *this);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    // The pixmap is sized in device pixels, 960 by 720 for a view of 480 by 360 at ratio 2. Moving
    // to a screen with another ratio therefore forces a new picture even though the widget's size
    // has not changed.
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio ||
        picture_.size() != size() * ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        QPainter picture(&picture_);
        picture.setFont(font());
        picture.fillRect(rect(), palette().color(QPalette::Base));
        drawTiles(picture);
        picture.setRenderHint(QPainter::Antialiasing);
        drawTrack(picture);
        // The launch and landing over the course's lines and a free
        // distance's ends, the numbered turnpoints over everything.
        drawRoute(picture);
        drawEnds(picture);
        drawTurnpoints(picture);
        const MapOverlays::Layout layout = overlays();
        drawKey(picture, layout);
        drawArrow(picture, layout.arrow);
        drawScaleBar(picture, layout.scaleBar);
        drawAttribution(picture, layout.attribution, layout.attributionFont);
    }
    painter.drawPixmap(0, 0, picture_);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCursor(painter);
    FocusFrame::draw(painter, *this);
}

// Draws the tiles that have come and leaves the background showing elsewhere. The columns are not
// wrapped for placing a tile, only for looking it up, so a repeated world is drawn side by side.
void MapView::drawTiles(QPainter& painter) const {
    if (!tiles_ || !tiles_->hasSource()) {
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto [zoom, count, west, east, north, south] = shownRange();
    for (int y = north; y <= south; ++y) {
        for (int x = west; x <= east; ++x) {
            // Whole pixels on both sides of each edge: no seams between tiles.
            const QPointF from = toPixel(QPointF(double(x) / count, double(y) / count));
            const QPointF to = toPixel(QPointF(double(x + 1) / count, double(y + 1) / count));
            const QRectF box(QPointF(std::round(from.x()), std::round(from.y())),
                             QPointF(std::round(to.x()), std::round(to.y())));
            const int wrapped = ((x % count) + count) % count;
            // Tries the tile itself, then its parents, each covering twice the width and height,
            // and never goes above zoom 0. For column 13 and row 6, two levels up is tile 3, 1
            // with four parts a side; part 1, 2 of it is cut out, so a 256 pixel image gives the
            // 64 pixels starting at 64, 128.
            for (int up = 0; up <= std::min(kAncestors, zoom); ++up) {
                const QImage* image = tiles_->tile({zoom - up, wrapped >> up, y >> up});
                if (!image) {
                    continue;
                }
                const int part = 1 << up;
                const double side = static_cast<double>(image->width()) / part;
                const QRectF source((wrapped % part) * side, (y % part) * side, side,
                                    image->height() / static_cast<double>(part));
                painter.drawImage(box, *image, source);
                break;
            }
        }
    }
    if (dark()) {
        // The map's pale paper dimmed, so that the window stays dark.
        painter.fillRect(rect(), QColor(0, 0, 0, 70));
    }
}

void MapView::drawTrack(QPainter& painter) const {
    const std::size_t first = cursor_ ? cursor_->first() : 0;
    const std::size_t last = cursor_ ? std::min(cursor_->last(), world_.size() - 1) : 0;
    const bool whole = !cursor_ || cursor_->wholeFlight();
    // Strokes the fixes from one index to the other, both included. Fixes without a position are
    // passed over, so the line runs straight from the fix before to the one after.
    const auto stroke = [&](std::size_t from, std::size_t to, const QPen& pen) {
        QPolygonF line;
        for (std::size_t i = from; i <= to && i < world_.size(); ++i) {
            if (std::isnan(world_[i].x)) {
                continue;
            }
            const QPointF pixel = toPixel(worldOf(i));
            // The distance is taken from the last point kept, so slow movement adds up until it
            // counts: at x 0, 1, 1.5 and 2.1 the first and the last are kept. The final fix is
            // kept however close it is, so that the line reaches the end of the span.
            if (line.isEmpty() || QLineF(line.back(), pixel).length() >= kLeastStep || i == to) {
                line.append(pixel);
            }
        }
        painter.setPen(pen);
        // Steps one less than a run's length to repeat the shared point: 70 points give 0 to 31,
        // 31 to 62 and 62 to 69. The condition leaves out a last run of a single point, which has
        // no line to draw.
        for (qsizetype start = 0; start + 1 < line.size(); start += kRunLength - 1) {
            const qsizetype length = std::min<qsizetype>(kRunLength, line.size() - start);
            painter.drawPolyline(line.constData() + start, static_cast<int>(length));
        }
    };
    // Bevelled joins: round ones cost the stroker an arc at each of a
    // long flight's tens of thousands of points.
    QPen line(trackColour(), 2.2);
    line.setJoinStyle(Qt::BevelJoin);
    line.setCapStyle(Qt::FlatCap);
    if (!whole) {
        // The rest of the flight faint, the part chosen on the charts strong.
        QColor faint = trackColour();
        faint.setAlpha(90);
        stroke(0, world_.size() - 1, QPen(faint, 1.2));
    }
    stroke(first, last, line);
    if (const FlightTrack* track = cursor_ && cursor_->track() ? cursor_->track().get() : nullptr) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1.5));
        // Glitches are crossed out over the whole flight, not just in the span chosen.
        for (const std::size_t glitch : track->glitches()) {
            const IgcFlight::Point& point = track->fix(glitch);
            if (const std::optional<QPointF> at = pixelOf(point.latitude, point.longitude)) {
                painter.drawLine(*at + QPointF(-3, -3), *at + QPointF(3, 3));
                painter.drawLine(*at + QPointF(-3, 3), *at + QPointF(3, -3));
            }
        }
    }
}

void MapView::drawEnds(QPainter& painter) const {
    if (const FlightTrack* track = cursor_ && cursor_->track() ? cursor_->track().get() : nullptr) {
        drawMark(painter, toPixel(worldOf(*track->launch())), launchColour(), true);
        drawMark(painter, toPixel(worldOf(*track->landing())), landingColour(), false);
    }
}

void MapView::drawRoute(QPainter& painter) const {
    if (route_.empty()) {
        return;
    }
    // Each line on a halo of the paper's colour: it stays clear on map
    // tiles, over the track and in both themes; the legs dashed, the
    // closing dotted.
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(190);
    const QPen halo(paper, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen leg(routeColour(), 2.6, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // The pattern counts in pen widths, so at 2.6 a dash is 10.4 pixels long and a gap 5.2.
    leg.setDashPattern({4, 2});
    const QPen closing(closingColour(), 2.6, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<QLineF> legs = legLines();
    const std::optional<QLineF> closingSegment = closingLine();
    // All halos come before all lines; taken leg by leg, the halo of one would cover the end of
    // the leg before it at their turnpoint.
    painter.setPen(halo);
    for (const QLineF& line : legs) {
        painter.drawLine(line);
    }
    if (closingSegment) {
        painter.drawLine(*closingSegment);
    }
    painter.setPen(leg);
    for (const QLineF& line : legs) {
        painter.drawLine(line);
    }
    if (closingSegment) {
        painter.setPen(closing);
        painter.drawLine(*closingSegment);
        for (const QPointF end : {closingSegment->p1(), closingSegment->p2()}) {
            painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
            painter.setBrush(closingColour());
            painter.drawRect(QRectF(end.x() - 4, end.y() - 4, 8, 8));
        }
        // The brush is put back because the same painter goes on to the next layers, where it
        // would fill shapes meant as outlines.
        painter.setBrush(Qt::NoBrush);
    }
    // Only the unnumbered ends are drawn at this stage, so that the launch and landing marks come
    // out above them.
    drawTurnpointsOf(painter, true);
}

void MapView::drawTurnpoints(QPainter& painter) const {
    drawTurnpointsOf(painter, false);
}

// Called twice per picture, once for the ends and once for the numbered points. Counting happens
// before the skip, so both calls agree: a free distance of five points has plain ends and 1 to 3
// between them, a closed course of three is numbered 1 to 3 and has no ends.
void MapView::drawTurnpointsOf(QPainter& painter, bool ends) const {
    // A free distance's start and finish are plain points; the turnpoints
    // between (and each of a closed course) are numbered.
    int number = 0;
    for (std::size_t i = 0; i < route_.turnpoints.size(); ++i) {
        const bool end = !route_.closed && (i == 0 || i + 1 == route_.turnpoints.size());
        if (!end) {
            ++number;
        }
        const MapRoute::Point& point = route_.turnpoints[i];
        const std::optional<QPointF> at = pixelOf(point.latitude, point.longitude);
        if (!at || end != ends) {
            continue;
        }
        drawTurnpoint(painter, *at, end ? QString() : QString::number(number));
    }
}

void MapView::drawTurnpoint(QPainter& painter, QPointF at, const QString& label) const {
    const QColor paper = palette().color(QPalette::Base);
    painter.setPen(QPen(paper, 1.5));
    painter.setBrush(routeColour());
    const double radius = label.isEmpty() ? 4.5 : kTurnpointRadius;
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
    if (label.isEmpty()) {
        return;
    }
    QFont small = font();
    small.setBold(true);
    // The digits are sized from the disc and not from the widget's font: 9 * 1.3 cut to 11 pixels,
    // inside a disc 18 wide.
    small.setPixelSize(static_cast<int>(kTurnpointRadius * 1.3));
    painter.setFont(small);
    painter.setPen(paper);
    painter.drawText(QRectF(at.x() - kTurnpointRadius, at.y() - kTurnpointRadius,
                            2 * kTurnpointRadius, 2 * kTurnpointRadius),
                     Qt::AlignCenter, label);
    // The painter is shared, and the overlays drawn later are measured with the widget's own font.
    painter.setFont(font());
}

void MapView::drawMark(QPainter& painter, QPointF at, const QColor& colour, bool round) const {
    painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
    painter.setBrush(colour);
    const QRectF box(at.x() - kMarkRadius, at.y() - kMarkRadius, 2 * kMarkRadius, 2 * kMarkRadius);
    if (round) {
        painter.drawEllipse(box);
    } else {
        // Pulled in by a pixel on each side, the square is 10 wide beside a circle of 12.
        painter.drawRect(box.adjusted(1, 1, -1, -1));
    }
    painter.setBrush(Qt::NoBrush);
}

void MapView::drawCursor(QPainter& painter) const {
    // The index belongs to the cursor and not to this view, so it is checked against world_ before
    // use.
    if (!cursor_ || !cursor_->index() || *cursor_->index() >= world_.size()) {
        return;
    }
    const std::size_t index = *cursor_->index();
    if (std::isnan(world_[index].x)) {
        return;
    }
    const QPointF at = toPixel(worldOf(index));
    painter.setBrush(QColor(255, 215, 0));
    painter.setPen(QPen(QColor(20, 20, 20), 2));
    painter.drawEllipse(at, 7, 7);
    painter.setBrush(Qt::NoBrush);
}

// overlays measures this list and drawKey draws it, matching entries to places by their position.
// Both must get the same entries in the same order, so whatever decides on an entry belongs here.
std::vector<MapView::KeyEntry> MapView::keyEntries() const {
    std::vector<KeyEntry> entries{{launchColour(), Sample::round, tr("Launch")},
                                  {landingColour(), Sample::square, tr("Landing")}};
    if (!route_.empty()) {
        entries.push_back({routeColour(), Sample::dashes, tr("Scored course")});
    }
    if (route_.closing.size() == 2) {
        entries.push_back({closingColour(), Sample::dots, tr("Closing")});
    }
    return entries;
}

double MapView::sampleWidth(Sample sample) {
    // A mark is 8 pixels wide, a line 16.
    return sample == Sample::dashes || sample == Sample::dots ? 16.0 : 8.0;
}

// Turns the rounded length back into pixels, so the bar is as long as its label says: 100 metres
// at 2 metres a pixel make 50 pixels.
double MapView::scaleBarLength() const {
    return scaleBarMetres() / (WebMercator::metresPerWorldUnit(latitude_) / worldPixels());
}

// Works the layout out anew from the size, font, zoom, route and attribution; nothing is stored.
// fitSpan uses it, by way of freeBand, to keep the track clear of the boxes, and paintEvent to
// draw them. Without a track only the attribution is asked for.
MapOverlays::Layout MapView::overlays() const {
    const QFontMetricsF metrics(font());
    MapOverlays::Parts parts;
    parts.view = size();
    parts.attribution = tiles_ ? tiles_->attribution() : QString();
    if (hasTrack()) {
        for (const KeyEntry& entry : keyEntries()) {
            // The 4 pixels between sample and label are the same as in drawKey, and the 6 of the
            // scale bar below the same as in drawScaleBar. A gap changed in one place only would
            // push the text out of its box.
            parts.keyEntryWidths.push_back(sampleWidth(entry.sample) + 4 +
                                           metrics.horizontalAdvance(entry.label));
        }
        parts.scaleBarWidth = scaleBarLength() + 6 +
                              metrics.horizontalAdvance(scalebar::lengthText(scaleBarMetres()));
    }
    return MapOverlays::place(parts, font());
}

void MapView::drawKey(QPainter& painter, const MapOverlays::Layout& layout) const {
    if (layout.key.isEmpty()) {
        return;
    }
    const QFontMetricsF metrics(font());
    const QColor ink = palette().color(QPalette::Text);
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(layout.key, 4, 4);
    const std::vector<KeyEntry> entries = keyEntries();
    // Stops at the shorter list, so an entry without a place is left out.
    for (std::size_t i = 0; i < entries.size() && i < layout.keyEntries.size(); ++i) {
        const KeyEntry& entry = entries[i];
        const QRectF& place = layout.keyEntries[i];
        const double x = place.left();
        // The sample level with the middle of the label's small letters.
        const double baseline = place.top() + metrics.ascent();
        const double y = baseline - metrics.xHeight() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(entry.colour);
        const QRectF box(x, y - 4, 8, 8);
        switch (entry.sample) {
        case Sample::round:
            painter.drawEllipse(box);
            break;
        case Sample::square:
            painter.drawRect(box);
            break;
        case Sample::dashes:
        case Sample::dots: {
            QPen pen(entry.colour, 2.6, entry.sample == Sample::dots ? Qt::DotLine : Qt::DashLine);
            if (entry.sample == Sample::dashes) {
                // The same pattern as the legs on the map, in place of Qt's own dashes.
                pen.setDashPattern({4, 2});
            }
            painter.setPen(pen);
            painter.drawLine(QPointF(x, y), QPointF(x + 16, y));
            break;
        }
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(ink);
        painter.drawText(QPointF(x + sampleWidth(entry.sample) + 4, baseline), entry.label);
    }
}

void MapView::drawArrow(QPainter& painter, const QRectF& box) const {
    if (box.isEmpty()) {
        return;
    }
    // North is up: an arrow at the box's right, the letter beside it, on
    // paper like the key, so that it reads on a dimmed map as well.
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(box, 4, 4);
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(font());
    const QColor ink = palette().color(QPalette::Text);
    const double x = box.right() - 6;
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(QPointF(x, box.bottom() - 3), QPointF(x, box.top() + 5));
    QPainterPath head;
    head.moveTo(x, box.top() + 2);
    head.lineTo(x - 4, box.top() + 9);
    head.lineTo(x + 4, box.top() + 9);
    head.closeSubpath();
    painter.fillPath(head, ink);
    // Centres the letter by its ascent and descent: in a box 20 high with 12 and 3 the baseline
    // lies 14.5 down, which leaves 2.5 pixels above and below.
    painter.drawText(QPointF(box.left() + 4,
                             box.top() + (box.height() + metrics.ascent() - metrics.descent()) / 2),
                     "N");
}

void MapView::drawAttribution(QPainter& painter, const QRectF& box, const QFont& font) const {
    if (box.isEmpty() || !tiles_) {
        return;
    }
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(210);
    painter.fillRect(box, paper);
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font);
    painter.drawText(box.adjusted(3, 1, -3, -1), Qt::TextWordWrap | Qt::AlignRight,
                     tiles_->attribution());
    // The parameter hides the widget's font method here, hence the explicit this.
    painter.setFont(this->font());
}

void MapView::drawScaleBar(QPainter& painter, const QRectF& box) const {
    if (box.isEmpty()) {
        return;
    }
    const double length = scaleBarLength();
    const QFontMetricsF metrics(font());
    const QString label = scalebar::lengthText(scaleBarMetres());
    QColor paper = palette().color(QPalette::Base);
    paper.setAlpha(200);
    painter.fillRect(box, paper);
    const double x = box.left() + MapOverlays::kPadX;
    const double y = box.center().y();
    const QColor ink = palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 2));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    painter.drawLine(QPointF(x, y - 4), QPointF(x, y + 2));
    painter.drawLine(QPointF(x + length, y - 4), QPointF(x + length, y + 2));
    painter.drawText(QPointF(x + length + 6, y + metrics.ascent() / 2.0 - 1), label);
}

// Compares squared distances in world units, which saves a conversion to pixels and a square root
// per fix. The best distance starts at the reach, so anything farther than 16 pixels is never
// taken. It measures to the fixes and not to the line between them; of two equally near, the
// earlier wins.
std::optional<std::size_t> MapView::nearestFix(QPointF pixel) const {
    if (!hasTrack() || !cursor_) {
        return std::nullopt;
    }
    const std::size_t last = std::min(cursor_->last(), world_.size() - 1);
    const QPointF world = toWorld(pixel) - origin_;
    const double reach = kReach / worldPixels();
    double best = reach * reach;
    std::optional<std::size_t> found;
    for (std::size_t i = cursor_->first(); i <= last; ++i) {
        const double dx = world_[i].x - world.x();
        const double dy = world_[i].y - world.y();
        const double squared = dx * dx + dy * dy;
        // A comparison with NaN is false, so fixes without a position drop out here without a test
        // of their own.
        if (squared < best) {
            best = squared;
            found = i;
        }
    }
    return found;
}

void MapView::resizeEvent(QResizeEvent* event) {
    picture_ = {};
    // The track stays fitted as the view grows or shrinks, until the pilot
    // zooms or pans.
    if (hasTrack() && !movedByHand_) {
        fitSpan();
    }
    QWidget::resizeEvent(event);
}

// The kept picture has the palette's colours and the font's labels baked in, so a change of either
// makes it stale.
void MapView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        picture_ = {};
        update();
    }
    QWidget::changeEvent(event);
}

void MapView::wheelEvent(QWheelEvent* event) {
    // Qt reports a common wheel's notch as 120, which makes half a zoom level; two notches double
    // the scale. Finer devices send parts of that, so 30 gives an eighth of a level. A purely
    // sideways scroll gives zero and leaves the view alone.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) {
        zoomBy(notches * kZoomPerNotch, event->position());
    }
    // Accepted even when nothing moved, so that a parent does not scroll instead.
    event->accept();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    dragged_ = false;
    pressedAt_ = event->position().toPoint();
    lastAt_ = pressedAt_;
}

// With the button down the pointer either pans or does nothing; with it up, it moves the cursor to
// the nearest fix.
void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (pressed_) {
        // Sideways and upright movement are added: 3 and 1 still make a click, 3 and 2 a drag.
        // Once set, dragged_ stays set until the next press, so going back to the start does not
        // turn a drag into a click.
        if ((at - pressedAt_).manhattanLength() > kClickSlop) {
            dragged_ = true;
        }
        if (dragged_) {
            // lastAt_ still holds the place of the press at the first pan, so the pixels spent
            // within the slop are made up and the map stays under the pointer.
            panBy(at - lastAt_);
            lastAt_ = at;
        }
        return;
    }
    // Away from the track nothing is found and the cursor stays at its last fix.
    if (const std::optional<std::size_t> fix = nearestFix(at); fix && cursor_) {
        cursor_->setIndex(*fix);
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressed_ = false;
    // The release that ends a drag must not move the cursor; a click does, if a fix lies within
    // reach of it.
    if (!dragged_) {
        if (const std::optional<std::size_t> fix = nearestFix(event->position()); fix && cursor_) {
            cursor_->setIndex(*fix);
        }
    }
}

} // namespace tdl
