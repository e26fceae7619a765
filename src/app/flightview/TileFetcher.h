// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/TileSource.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

namespace tdl {

// Fetches the tiles of a tile server as its usage policy asks: a
// User-Agent naming TDL and its version, answers kept in a disk cache as
// long as their headers allow, at most two requests at a time, and only
// the tiles the map shows now. Asynchronous: callers never wait.
class TileFetcher : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostRequests = 2;
    static constexpr qint64 kCacheBytes = 256LL * 1024 * 1024;

    // `cacheFolder` empty: defaultCacheFolder().
    explicit TileFetcher(TileSource source, const QString& cacheFolder = {},
                         QObject* parent = nullptr);

    // The tiles' folder under the user's cache folder (XDG_CACHE_HOME).
    [[nodiscard]] static QString defaultCacheFolder();
    [[nodiscard]] static QByteArray userAgent();

    // The tiles shown now, the most needed first: those not yet asked for
    // are queued, queued ones no longer shown are dropped, and requests
    // for tiles no longer shown are aborted.
    void want(const std::vector<TileKey>& keys);

    [[nodiscard]] int requestsInFlight() const { return static_cast<int>(replies_.size()); }
    [[nodiscard]] int queued() const { return static_cast<int>(queue_.size()); }
    // Answers so far from the server and from the disk cache.
    [[nodiscard]] int fromNetwork() const { return fromNetwork_; }
    [[nodiscard]] int fromCache() const { return fromCache_; }

signals:
    void tileArrived(tdl::TileKey key, const QByteArray& data);

private:
    [[nodiscard]] std::optional<QByteArray> freshFromCache(TileKey key) const;
    void startNext();
    void finish(QNetworkReply* reply);

    TileSource source_;
    QNetworkAccessManager* network_;
    QNetworkDiskCache* cache_;
    std::deque<TileKey> queue_;
    std::map<QNetworkReply*, TileKey> replies_;
    // Tiles the server refused this session; not asked again.
    std::set<TileKey> failed_;
    int fromNetwork_ = 0;
    int fromCache_ = 0;
};

} // namespace tdl
