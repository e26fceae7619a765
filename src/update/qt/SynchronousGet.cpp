#include "update/qt/SynchronousGet.h"

#include "update/qt/ServerAnswer.h"
#include "update/qt/WebAddress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace tdl {
namespace {

QNetworkRequest manifestRequest(const QUrl& url, std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    return request;
}

} // namespace

std::optional<QByteArray> SynchronousGet::fetch(const QUrl& url, std::chrono::milliseconds timeout,
                                                std::size_t maxBytes) {
    if (!QCoreApplication::instance()) {
        return std::nullopt;
    }
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(manifestRequest(url, timeout)));
    QEventLoop loop;
    QByteArray body;
    bool redirectRefused = false;
    bool tooLong = false;
    const auto limit = static_cast<qsizetype>(maxBytes);

    QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        if (isWebAddress(target)) {
            emit reply->redirectAllowed();
            return;
        }
        redirectRefused = true;
        loop.quit();
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        body += reply->read(limit + 1 - body.size());
        if (body.size() > limit) {
            tooLong = true;
            loop.quit();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (tooLong) {
        reply->abort();
        return body;
    }
    if (redirectRefused) {
        reply->abort();
        return std::nullopt;
    }
    if (!isServerAnswer(*reply)) {
        return std::nullopt;
    }
    body += reply->read(limit + 1 - body.size());
    return body;
}

} // namespace tdl
