// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/MapOverlays.h"
#include "app/flightview/TileSource.h"

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace tdl {

class FlightCursor;
class MapTiles;

// A scored course as the map draws it over the track.
struct MapRoute {
    struct Point {
        double latitude = 0;
        double longitude = 0;
    };
    // In the order flown; a free distance's first and last are its start
    // and finish.
    std::vector<Point> turnpoints;
    // Whether the legs run back from the last turnpoint to the first (a
    // triangle, an out-and-return).
    bool closed = false;
    // A closed course's start and finish; empty for none.
    std::vector<Point> closing;

    [[nodiscard]] bool empty() const { return turnpoints.empty(); }
};

// The track seen from above on a tile map (Web Mercator, north up), fitted
// to the span of fixes shown; launch, landing and the cursor marked, a
// scale bar, and the map's attribution; a scored course over the track. Wheel zooms about the
// pointer, dragging pans, hovering or clicking near the track moves the cursor. Without tiles (no
// network, no map chosen) the track is drawn alone.
class MapView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 28;
    static constexpr int kMarkRadius = 6;
    static constexpr double kTurnpointRadius = 9;
    // A fitted track keeps this far from the overlays above and below it.
    static constexpr double kOverlayClearance = kTurnpointRadius + 2;
    // The cursor follows the pointer this close to the track.
    static constexpr double kReach = 16;
    static constexpr double kLeastZoom = 1;
    static constexpr double kMostZoom = 20;

    explicit MapView(QWidget* parent = nullptr);

    void setFlightCursor(FlightCursor* cursor);
    void setTiles(MapTiles* tiles);
    [[nodiscard]] MapTiles* tiles() const;

    // Fits the fixes shown by the cursor into the view.
    void fitSpan();
    [[nodiscard]] double zoom() const { return zoom_; }
    void zoomBy(double steps, QPointF about);
    void panBy(QPointF pixels);

    // Where a position is drawn, in logical pixels; none without a track.
    [[nodiscard]] std::optional<QPointF> pixelOf(double latitude, double longitude) const;
    // The tiles the view shows at its size, zoom and place.
    [[nodiscard]] std::vector<TileKey> shownTiles() const;
    [[nodiscard]] double scaleBarMetres() const;
    // Where the key, the north arrow, the scale bar and the attribution are
    // drawn at the view's size and font.
    [[nodiscard]] MapOverlays::Layout overlays() const;

    // The scored course drawn over the track; an empty one for none.
    void setRoute(MapRoute route);
    [[nodiscard]] const MapRoute& route() const { return route_; }
    // The route's legs and its closing segment as drawn, in logical pixels.
    [[nodiscard]] std::vector<QLineF> legLines() const;
    [[nodiscard]] std::optional<QLineF> closingLine() const;

    [[nodiscard]] QColor trackColour() const;
    // What the map shows in words, for a screen reader: the track's span,
    // its launch and landing.
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QColor routeColour() const;
    // The course's colour on a light or a dark background; the charts mark
    // its turnpoints in it.
    [[nodiscard]] static QColor routeColour(bool dark);
    [[nodiscard]] QColor closingColour() const;
    [[nodiscard]] QColor launchColour() const;
    [[nodiscard]] QColor landingColour() const;

    QSize sizeHint() const override { return {480, 360}; }
    QSize minimumSizeHint() const override { return {160, 100}; }

signals:
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void takeTrack();
    void viewMoved();
    // The heights above and below the track that it is fitted clear of.
    [[nodiscard]] std::pair<double, double> freeBand() const;
    [[nodiscard]] bool hasTrack() const { return !world_.empty(); }
    [[nodiscard]] double worldPixels() const;
    [[nodiscard]] QPointF worldOf(std::size_t index) const;
    [[nodiscard]] QPointF toPixel(QPointF world) const;
    [[nodiscard]] QPointF toWorld(QPointF pixel) const;
    [[nodiscard]] int tileZoom() const;
    // The tiles of the zoom drawn that the widget shows: columns west to
    // east (beyond the world's edge where it repeats), rows north to south;
    // `count` tiles a side at that zoom.
    struct TileRange {
        int zoom = 0;
        int count = 1;
        int west = 0;
        int east = 0;
        int north = 0;
        int south = 0;
    };
    [[nodiscard]] TileRange shownRange() const;
    [[nodiscard]] bool dark() const;
    [[nodiscard]] std::optional<std::size_t> nearestFix(QPointF pixel) const;
    void drawTiles(QPainter& painter) const;
    void drawTrack(QPainter& painter) const;
    void drawMark(QPainter& painter, QPointF at, const QColor& colour, bool round) const;
    void drawEnds(QPainter& painter) const;
    // The course's lines and a free distance's start and finish.
    void drawRoute(QPainter& painter) const;
    // The numbered turnpoints.
    void drawTurnpoints(QPainter& painter) const;
    void drawTurnpointsOf(QPainter& painter, bool ends) const;
    void drawTurnpoint(QPainter& painter, QPointF at, const QString& label) const;
    void drawCursor(QPainter& painter) const;
    // A key entry's sample is a mark or a short line.
    enum class Sample { round, square, dashes, dots };
    struct KeyEntry {
        QColor colour;
        Sample sample;
        QString label;
    };
    [[nodiscard]] std::vector<KeyEntry> keyEntries() const;
    [[nodiscard]] static double sampleWidth(Sample sample);
    [[nodiscard]] double scaleBarLength() const;
    void drawKey(QPainter& painter, const MapOverlays::Layout& layout) const;
    void drawArrow(QPainter& painter, const QRectF& box) const;
    void drawAttribution(QPainter& painter, const QRectF& box, const QFont& font) const;
    void drawScaleBar(QPainter& painter, const QRectF& box) const;

    QPointer<FlightCursor> cursor_;
    QPointer<MapTiles> tiles_;
    // Each fix in world units from origin_, as floats (a track is a tiny
    // part of the world); NaN for a fix without a position.
    struct Offset {
        float x;
        float y;
    };
    std::vector<Offset> world_;
    MapRoute route_;
    QPointF origin_;
    double latitude_ = 0; // of the track's middle, for the scale bar
    QPointF centre_{0.5, 0.5};
    double zoom_ = 2;
    bool fitted_ = false;
    bool movedByHand_ = false;
    // The map, the track and their marks as last drawn: the cursor moves
    // over it, and a long track costs tens of milliseconds to stroke.
    QPixmap picture_;
    QPoint pressedAt_;
    QPoint lastAt_;
    bool pressed_ = false;
    bool dragged_ = false;
};

} // namespace tdl
