// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tdl {

class FlightCursor;
class FlightTrack;

// The flight's charts over one time axis: altitude (pressure and GPS),
// climb over 10 s and ground speed, for the span of fixes the cursor shows.
// Each series is drawn from its lowest and highest value in every pixel
// column, so a flight of any length costs the same to draw and no peak is
// lost. Hovering or clicking moves the cursor; dragging across chooses a
// span; a double click goes back to the whole flight. The times of a
// scored course's turnpoints can be marked across the panes.
class FlightChartsView : public QWidget {
    Q_OBJECT

public:
    enum class Pane { altitude, climb, speed };
    enum class Series { pressure, gps, climb, speed };
    static constexpr std::size_t kSeries = 4;
    // A drag shorter than this is a click.
    static constexpr int kLeastDrag = 6;

    explicit FlightChartsView(QWidget* parent = nullptr);

    void setFlightCursor(FlightCursor* cursor);

    [[nodiscard]] QRectF paneRect(Pane pane) const;
    [[nodiscard]] double xOfTime(double time) const;
    [[nodiscard]] double timeAtX(double x) const;
    // The first and last time of the span shown.
    [[nodiscard]] double firstTime() const { return first_; }
    [[nodiscard]] double lastTime() const { return last_; }
    // The value range a series is drawn over in its pane.
    [[nodiscard]] std::pair<double, double> range(Pane pane) const;
    // Pixel columns drawn for a series (none when the flight has no such
    // values).
    [[nodiscard]] std::size_t columns(Series series) const;
    // The colour a series is drawn in.
    [[nodiscard]] QColor colour(Series series) const;
    // Its line: each series its own dashes, so that none is told by colour
    // alone.
    [[nodiscard]] static Qt::PenStyle lineStyle(Series series);
    // The figures of the span shown in words, for a screen reader.
    [[nodiscard]] QString summary() const;
    // How far right the altitude legend reaches, in pixels.
    [[nodiscard]] double legendWidth() const;
    [[nodiscard]] int legendRows() const;

    // A turnpoint of the scored course: its time (UTC seconds) and its
    // number on the map.
    struct Turnpoint {
        double time = 0;
        QString label;
    };
    void setTurnpoints(std::vector<Turnpoint> turnpoints);
    [[nodiscard]] const std::vector<Turnpoint>& turnpoints() const { return turnpoints_; }

    QSize sizeHint() const override { return {520, 300}; }
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Column {
        float low;
        float high;
    };
    void takeSpan();
    void rebuild();
    [[nodiscard]] const FlightTrack* track() const;
    [[nodiscard]] bool dark() const;
    [[nodiscard]] QRectF plotRect() const;
    [[nodiscard]] double yOf(Pane pane, double value) const;
    [[nodiscard]] int columnCount() const;
    void drawPicture(QPainter& painter) const;
    void drawLegend(QPainter& painter) const;
    [[nodiscard]] std::vector<std::pair<Series, QString>> legendEntries() const;
    void drawPane(QPainter& painter, Pane pane) const;
    void drawSeries(QPainter& painter, Series series, Pane pane) const;
    void drawTitle(QPainter& painter, Pane pane) const;
    void drawTimeAxis(QPainter& painter) const;
    void drawGlitches(QPainter& painter) const;
    void drawTurnpoints(QPainter& painter) const;
    void drawCursor(QPainter& painter) const;
    [[nodiscard]] std::pair<double, double> extent(std::initializer_list<Series> series) const;

    QPointer<FlightCursor> cursor_;
    double first_ = 0;
    double last_ = 60;
    std::array<std::vector<std::optional<Column>>, kSeries> columns_;
    std::array<std::pair<double, double>, 3> ranges_{};
    QPixmap picture_;
    std::optional<double> dragFrom_;
    std::optional<double> dragTo_;
    std::vector<Turnpoint> turnpoints_;
};

} // namespace tdl
