// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace tdl {

// One square map tile of the XYZ scheme: x counts from the west, y from
// the north, 2^zoom of each at a zoom level.
struct TileKey {
    int zoom = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const TileKey&, const TileKey&) = default;
    friend auto operator<=>(const TileKey&, const TileKey&) = default;
};

// Where the map's tiles come from: a tile server's URL template or an
// MBTiles file, with the attribution the map must show.
struct TileSource {
    enum class Kind { none, server, mbtiles };

    static constexpr const char* kOpenStreetMapTemplate =
        "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
    static constexpr const char* kOpenTopoMapTemplate =
        "https://a.tile.opentopomap.org/{z}/{x}/{y}.png";
    static constexpr const char* kOpenStreetMapAttribution = "© OpenStreetMap contributors";
    static constexpr const char* kOpenTopoMapAttribution =
        "Map data: © OpenStreetMap contributors, SRTM | Map style: © OpenTopoMap (CC-BY-SA)";
    // Tests point the map at their own server with it.
    static constexpr const char* kEnvironmentVariable = "TDL_TILE_URL";

    Kind kind = Kind::none;
    QString urlTemplate; // {z}, {x}, {y}; {-y} counts rows from the south
    QString path;        // the MBTiles file
    QString attribution;
    int maxZoom = 19;

    [[nodiscard]] static TileSource openStreetMap();
    [[nodiscard]] static TileSource openTopoMap();
    // Any server; the attribution is the template's host until one is given.
    [[nodiscard]] static TileSource server(const QString& urlTemplate,
                                           const QString& attribution = {});
    [[nodiscard]] static TileSource mbtiles(const QString& path);
    // `chosen`, unless TDL_TILE_URL names a template.
    [[nodiscard]] static TileSource fromEnvironment(const TileSource& chosen);

    // A template is usable when it names a http(s) address and all of
    // {z}, {x} and {y} (or {-y}).
    [[nodiscard]] static bool usableTemplate(const QString& urlTemplate);
    [[nodiscard]] QUrl urlOf(TileKey key) const;
};

} // namespace tdl
