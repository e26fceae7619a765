// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/FlightReadout.h"
#include "app/flightview/TileSource.h"
#include "flightdata/IgcFlight.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QSplitter;

namespace Ui {
class FlightView;
}

namespace tdl {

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
class FlightView : public QWidget {
    Q_OBJECT

public:
    // Fixes Page Up and Page Down move by.
    static constexpr long kPageFixes = 60;
    // Zoom levels + and - move the map by.
    static constexpr double kZoomPerKey = 0.5;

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

    std::unique_ptr<Ui::FlightView> ui_;
    FlightCursor* cursor_;
    MapTiles* tiles_;
    std::array<QLabel*, FlightReadout::kFields> values_{};
};

} // namespace tdl
