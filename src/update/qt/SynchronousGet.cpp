// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/SynchronousGet.h"

#include "support/BoundedFile.h"
#include "update/qt/ServerAnswer.h"
#include "update/qt/WebAddress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace tdl {
namespace {

QNetworkRequest manifestRequest(const QUrl& url, std::chrono::milliseconds deadline) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(deadline.count()));
    return request;
}

// The reply goes once control is back in an event loop, or with its manager:
// its own signals may still be on the stack.
void letGo(const QPointer<QNetworkReply>& reply) {
    if (!reply) {
        return;
    }
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
}

} // namespace

std::optional<QByteArray> SynchronousGet::fetch(QNetworkAccessManager& network, const QUrl& url,
                                                std::chrono::milliseconds deadline,
                                                std::size_t maxBytes) {
    if (!QCoreApplication::instance()) {
        return std::nullopt;
    }
    // Qt opens a local file in the calling thread before any timer runs: a
    // FIFO would hold it there for ever, a device would be read without
    // end. A local file is read here, and only a regular one.
    if (url.isLocalFile()) {
        const std::optional<std::string> bytes =
            BoundedFile::readHead(QFile::encodeName(url.toLocalFile()).toStdString(), maxBytes + 1,
                                  BoundedFile::Links::Follow);
        if (!bytes) {
            return std::nullopt;
        }
        return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
    }
    // Qt's transfer time-out restarts with every byte and every redirect; the
    // timer bounds the fetch as a whole.
    // It starts before the request is made: the first request of a manager
    // loads the network and TLS back ends, which takes time of its own.
    // Precise: a coarse timer may fire 5 % late, half a second of ten.
    QTimer wholeFetch;
    wholeFetch.setSingleShot(true);
    wholeFetch.setTimerType(Qt::PreciseTimer);
    wholeFetch.start(deadline);
    const QPointer<QNetworkReply> reply(network.get(manifestRequest(url, deadline)));
    QEventLoop loop;
    QByteArray body;
    bool redirectRefused = false;
    bool tooLong = false;
    bool lateOrGone = false;
    const auto limit = static_cast<qsizetype>(maxBytes);

    QObject::connect(&wholeFetch, &QTimer::timeout, &loop, [&] {
        lateOrGone = true;
        loop.quit();
    });
    QObject::connect(reply, &QObject::destroyed, &loop, [&] {
        lateOrGone = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        if (isWebAddress(target)) {
            emit reply->redirectAllowed();
            return;
        }
        redirectRefused = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(limit + 1 - body.size());
        if (body.size() > limit) {
            tooLong = true;
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (tooLong) {
        letGo(reply);
        return body;
    }
    if (lateOrGone || redirectRefused || !reply->isFinished() || !isServerAnswer(*reply)) {
        letGo(reply);
        return std::nullopt;
    }
    body += reply->read(limit + 1 - body.size());
    letGo(reply);
    return body;
}

} // namespace tdl
