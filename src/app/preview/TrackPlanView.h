// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

namespace tdl {

// The track seen from above, north up: a local equirectangular projection
// about the track's middle latitude, fitted into the view with the same
// scale east and north, launch and landing marked and a distance scale
// bar. No map: it works offline.
class TrackPlanView : public QWidget {
    Q_OBJECT

public:
    // Room between the track and the view's edges, in logical pixels.
    static constexpr int kMargin = 28;
    static constexpr int kMarkRadius = 6;

    explicit TrackPlanView(QWidget* parent = nullptr);

    void showFlight(const IgcFlight& flight);
    void clear();

    // Where a position is drawn, in the view's logical pixels; none without
    // a track.
    [[nodiscard]] std::optional<QPointF> pixelOf(double latitude, double longitude) const;
    // The scale bar's length in metres (0 without a track).
    [[nodiscard]] double scaleBarMetres() const;

    [[nodiscard]] QColor launchColour() const;
    [[nodiscard]] QColor landingColour() const;

    QSize sizeHint() const override { return {320, 260}; }
    QSize minimumSizeHint() const override { return {160, 140}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // East and north metres from the projection's origin.
    [[nodiscard]] QPointF project(double latitude, double longitude) const;
    [[nodiscard]] QPointF toPixel(QPointF metres) const;
    [[nodiscard]] double pixelsPerMetre() const;
    [[nodiscard]] bool dark() const;
    void drawPicture(QPainter& painter) const;
    void drawTrack(class QPainter& painter) const;
    void drawMark(QPainter& painter, QPointF at, const QColor& colour, bool round) const;
    void drawScaleBar(QPainter& painter) const;
    void drawKey(QPainter& painter) const;

    std::vector<QPointF> track_; // projected, metres
    QRectF bounds_;              // of track_, metres
    double originLatitude_ = 0;
    double originLongitude_ = 0;
    double eastScale_ = 1; // cosine of the middle latitude
    // The picture as last drawn: a long track takes tens of milliseconds
    // to stroke, and the view repaints whenever the window does.
    QPixmap picture_;
};

} // namespace tdl
