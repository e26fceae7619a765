// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/TileFetcher.h"

#include <QDateTime>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>
#include <algorithm>
#include <memory>

namespace tdl {

// Gets map tiles from a server or the disk cache and hands each over by signal. want() compares
// the tiles shown with those in flight, failed or cached and queues the rest; startNext() fills
// the free request slots; finish() books an answer and calls startNext() again, so the queue
// empties by itself. Tiles fresh in the cache skip the queue and are emitted inside want(), so
// receivers may be called before it returns.
TileFetcher::TileFetcher(TileSource source, const QString& cacheFolder, QObject* parent)
    : QObject(parent), source_(std::move(source)), network_(new QNetworkAccessManager(this)),
      cache_(new QNetworkDiskCache(network_)) {
    cache_->setCacheDirectory(cacheFolder.isEmpty() ? defaultCacheFolder() : cacheFolder);
    cache_->setMaximumCacheSize(kCacheBytes);
    network_->setCache(cache_);
}

QString TileFetcher::defaultCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tdl/tiles";
}

QByteArray TileFetcher::userAgent() {
    return QByteArray("TDL/") + TDL_VERSION_TEXT +
           " (desktop companion of the Tovrin flight instrument)";
}

void TileFetcher::want(const std::vector<TileKey>& keys) {
    const std::set<TileKey> shown(keys.begin(), keys.end());
    std::vector<QNetworkReply*> stale;
    std::set<TileKey> asked;
    for (const auto& [reply, key] : replies_) {
        if (shown.contains(key)) {
            asked.insert(key);
        } else {
            // Only collected here: abort() runs finish() at once, which erases from replies_ and
            // would upset this loop.
            stale.push_back(reply);
        }
    }
    // The queue first: an aborted request finishes at once and starts the
    // next one queued.
    queue_.clear();
    std::vector<std::pair<TileKey, QByteArray>> cached;
    for (const TileKey& key : keys) {
        if (asked.contains(key) || failed_.contains(key)) {
            continue;
        }
        if (std::optional<QByteArray> data = freshFromCache(key)) {
            cached.emplace_back(key, std::move(*data));
            continue;
        }
        // Drops a key given twice while keeping the caller's order, which is the order of need.
        if (std::find(queue_.begin(), queue_.end(), key) == queue_.end()) {
            queue_.push_back(key);
        }
    }
    for (QNetworkReply* reply : stale) {
        reply->abort();
    }
    // Signalled only after the queue is filled and stale requests are gone, so a receiver that
    // calls want() again meets a settled state.
    for (const auto& [key, data] : cached) {
        ++fromCache_;
        emit tileArrived(key, data);
    }
    startNext();
}

std::optional<QByteArray> TileFetcher::freshFromCache(TileKey key) const {
    // A tile the cache may still give without asking the server, read
    // here at once: a request would wait its turn behind two others.
    const QUrl url = source_.urlOf(key);
    const QNetworkCacheMetaData meta = cache_->metaData(url);
    // An answer without an expiry date counts as not fresh and goes through a normal request.
    if (!meta.isValid() || !meta.expirationDate().isValid() ||
        meta.expirationDate() <= QDateTime::currentDateTimeUtc()) {
        return std::nullopt;
    }
    // The cache hands the device over to its caller, so it is deleted here.
    const std::unique_ptr<QIODevice> body(cache_->data(url));
    if (!body) {
        return std::nullopt;
    }
    return body->readAll();
}

void TileFetcher::startNext() {
    // The count is the size of replies_, so each reply must be entered there before the next turn
    // or the limit would not hold.
    while (!queue_.empty() && requestsInFlight() < kMostRequests) {
        const TileKey key = queue_.front();
        queue_.pop_front();
        QNetworkRequest request(source_.urlOf(key));
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::PreferCache);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, true);
        QNetworkReply* reply = network_->get(request);
        replies_.emplace(reply, key);
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
    }
}

void TileFetcher::finish(QNetworkReply* reply) {
    // Deferred, because this runs inside the reply's own signal.
    reply->deleteLater();
    const auto found = replies_.find(reply);
    if (found == replies_.end()) {
        return;
    }
    const TileKey key = found->second;
    // Erased before anything else is started, so that its slot counts as free.
    replies_.erase(found);
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::NoError) {
        if (reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool()) {
            ++fromCache_;
        } else {
            ++fromNetwork_;
        }
        emit tileArrived(key, reply->readAll());
    } else if (error != QNetworkReply::OperationCanceledError) {
        // Other errors bar the tile for this session. A cancelled request does not, so its tile
        // can be asked for again once it is back in view.
        failed_.insert(key);
    }
    startNext();
}

} // namespace tdl
