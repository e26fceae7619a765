// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/MbTilesReader.h"
#include "app/flightview/TileSource.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace tdl {

class TileFetcher;

// The map's tiles as images, from a tile server (through a TileFetcher) or
// from an MBTiles file, with the few last shown kept in memory.
class MapTiles : public QObject {
    Q_OBJECT

public:
    // Images kept beyond those shown.
    static constexpr std::size_t kKept = 192;

    explicit MapTiles(QObject* parent = nullptr);

    // `cacheFolder` is the disk cache of a server's tiles (empty: the
    // user's cache folder). False with `reason` when an MBTiles file cannot
    // be read; the map then has no tiles.
    bool setSource(const TileSource& source, const QString& cacheFolder = {},
                   QString* reason = nullptr);
    [[nodiscard]] const TileSource& source() const { return source_; }
    [[nodiscard]] QString attribution() const { return attribution_; }
    [[nodiscard]] int maxZoom() const { return maxZoom_; }
    [[nodiscard]] bool hasSource() const { return source_.kind != TileSource::Kind::none; }
    [[nodiscard]] TileFetcher* fetcher() const { return fetcher_; }

    // The tile's image when it is at hand.
    [[nodiscard]] const QImage* tile(TileKey key) const;
    // The tiles shown now; those not at hand are asked for.
    void want(const std::vector<TileKey>& keys);

signals:
    // A tile asked for has come, or the source changed.
    void arrived();

private:
    bool takeSource(const TileSource& source, const QString& cacheFolder, QString* reason);
    void keep(TileKey key, const QByteArray& data);

    TileSource source_;
    QString attribution_;
    int maxZoom_ = 19;
    TileFetcher* fetcher_ = nullptr;
    std::optional<MbTilesReader> mbtiles_;
    std::map<TileKey, QImage> images_;
    std::vector<TileKey> shown_;
};

} // namespace tdl
