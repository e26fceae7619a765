// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace tdl {

// Where the map's overlays go in a view of a given size: the key at the top
// left, the north arrow at the top right, the scale bar at the bottom left,
// the attribution at the bottom right, none over another and all inside the
// focus frame. Where the room is short the key wraps into rows and the
// scale bar climbs above the attribution; where that is not enough the
// arrow gives way first (north is always up), then the scale bar, then the
// key. The attribution, which the tiles' terms ask for, always stays: in a
// smaller font where the view's would fill more than half the map.
class MapOverlays {
public:
    // The width the focus frame takes at each edge.
    static constexpr double kInset = 3;
    // Between two overlays, and between the key's entries in a row.
    static constexpr double kGap = 4;
    static constexpr double kEntryGap = 14;
    // The key's and the scale bar's paper around what they show.
    static constexpr double kPadX = 6;
    static constexpr double kPadY = 4;

    struct Parts {
        QSizeF view;
        // Each key entry's sample and label, side by side.
        std::vector<double> keyEntryWidths;
        // The bar and its label; none without a track.
        double scaleBarWidth = 0;
        // Empty for a map without one.
        QString attribution;
    };

    // Each rectangle is in logical pixels; an empty one for an overlay not
    // drawn.
    struct Layout {
        QRectF key;
        // The key's entries, each its sample and label, in the order given.
        std::vector<QRectF> keyEntries;
        QRectF arrow;
        QRectF scaleBar;
        QRectF attribution;
        QFont attributionFont;

        // The overlays drawn, in one list.
        [[nodiscard]] std::vector<QRectF> shown() const;
    };

    // The overlays in the view's font.
    [[nodiscard]] static Layout place(const Parts& parts, const QFont& font);
};

} // namespace tdl
