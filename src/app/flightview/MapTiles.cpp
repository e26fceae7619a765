// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/MapTiles.h"

#include "app/flightview/TileFetcher.h"

#include <algorithm>

namespace tdl {

MapTiles::MapTiles(QObject* parent) : QObject(parent) {}

// Emits arrived() on failure too, since the old tiles are gone either way and whoever shows them
// must redraw.
bool MapTiles::setSource(const TileSource& source, const QString& cacheFolder, QString* reason) {
    const bool read = takeSource(source, cacheFolder, reason);
    emit arrived();
    return read;
}

bool MapTiles::takeSource(const TileSource& source, const QString& cacheFolder, QString* reason) {
    if (fetcher_) {
        fetcher_->deleteLater();
        fetcher_ = nullptr;
    }
    mbtiles_.reset();
    images_.clear();
    source_ = source;
    attribution_ = source.attribution;
    maxZoom_ = source.maxZoom;
    if (source.kind == TileSource::Kind::server) {
        fetcher_ = new TileFetcher(source, cacheFolder, this);
        connect(fetcher_, &TileFetcher::tileArrived, this,
                [this](TileKey key, const QByteArray& data) { keep(key, data); });
        return true;
    }
    if (source.kind != TileSource::Kind::mbtiles) {
        return true;
    }
    QString why;
    // The reader's message goes to a local first because `reason` may be null.
    mbtiles_ = MbTilesReader::open(source.path, &why);
    if (!mbtiles_) {
        // An empty source makes hasSource() false, so a file that failed to open counts as no
        // source.
        source_ = {};
        attribution_.clear();
        if (reason) {
            *reason = why;
        }
        return false;
    }
    attribution_ = mbtiles_->metadata("attribution");
    bool known = false;
    const int most = mbtiles_->metadata("maxzoom").toInt(&known);
    // A file saying 30 gives 24, one saying 16 gives 16; a missing or unreadable number gives 19.
    maxZoom_ = known ? std::clamp(most, 0, 24) : 19;
    return true;
}

// The pointer is into images_ and holds only until the image is dropped by keep() or a change of
// source, so it should not be stored.
const QImage* MapTiles::tile(TileKey key) const {
    const auto found = images_.find(key);
    return found == images_.end() ? nullptr : &found->second;
}

void MapTiles::want(const std::vector<TileKey>& keys) {
    shown_ = keys;
    if (mbtiles_) {
        bool any = false;
        for (const TileKey& key : keys) {
            if (!images_.contains(key)) {
                if (const std::optional<QByteArray> data = mbtiles_->tile(key)) {
                    QImage image;
                    // Data that cannot be decoded leaves a null image, which is kept all the same,
                    // so the file is not read for it again.
                    image.loadFromData(*data);
                    images_.emplace(key, std::move(image));
                    any = true;
                }
            }
        }
        // Only for new images: a listener that answers arrived() with the same want() finds
        // nothing new and the exchange ends.
        if (any) {
            emit arrived();
        }
        return;
    }
    if (fetcher_) {
        std::vector<TileKey> missing;
        std::copy_if(keys.begin(), keys.end(), std::back_inserter(missing),
                     [this](TileKey key) { return !images_.contains(key); });
        fetcher_->want(missing);
    }
}

void MapTiles::keep(TileKey key, const QByteArray& data) {
    QImage image;
    if (!image.loadFromData(data)) {
        return;
    }
    // With 20 tiles shown the limit is 212 images; on reaching it, all but those shown are dropped
    // at once.
    if (images_.size() >= kKept + shown_.size()) {
        std::erase_if(images_, [this](const auto& entry) {
            return std::find(shown_.begin(), shown_.end(), entry.first) == shown_.end();
        });
    }
    images_.insert_or_assign(key, std::move(image));
    emit arrived();
}

} // namespace tdl
