// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <QChartView>
#include <QList>
#include <QPointF>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace tdl {

// The barogram: pressure and GPS altitude over UTC time (left axis, metres)
// and the climb rate over 10 s (right axis, metres a second). Long flights
// are drawn from the lowest and highest point of each of a fixed number of
// slices, so that no peak is lost and drawing takes the same time for any
// length.
class BarogramView : public QChartView {
    Q_OBJECT

public:
    // Slices along the time axis; two points each.
    static constexpr int kSlices = 1200;

    explicit BarogramView(QWidget* parent = nullptr);

    void showFlight(const IgcFlight& flight);
    void clear();

    QLineSeries* pressureSeries() const { return pressure_; }
    QLineSeries* gpsSeries() const { return gps_; }
    QLineSeries* climbSeries() const { return climb_; }
    QCategoryAxis* timeAxis() const { return time_; }

    // Each slice's lowest and highest point, in the order they come.
    [[nodiscard]] static QList<QPointF> thinned(const QList<QPointF>& points, int slices);

    QSize sizeHint() const override { return {520, 260}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyPalette();
    void setTimeAxis(double first, double last);

    QLineSeries* pressure_;
    QLineSeries* gps_;
    QLineSeries* climb_;
    QCategoryAxis* time_;
    QValueAxis* altitude_;
    QValueAxis* rate_;
};

} // namespace tdl
