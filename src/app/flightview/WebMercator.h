// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

namespace tdl {

// The projection of tile maps: the world as a unit square, x east from the
// antimeridian, y south from the northernmost latitude shown (85.05°).
class WebMercator {
public:
    static constexpr double kMostLatitude = 85.0511287798;
    static constexpr int kTileSize = 256; // pixels at a scale of 1

    [[nodiscard]] static QPointF toWorld(double latitude, double longitude);
    [[nodiscard]] static double latitudeOf(double worldY);
    [[nodiscard]] static double longitudeOf(double worldX);
    // Ground metres in one world unit at `latitude`.
    [[nodiscard]] static double metresPerWorldUnit(double latitude);
};

} // namespace tdl
