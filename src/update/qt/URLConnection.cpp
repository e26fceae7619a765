// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/URLConnection.h"

#include "update/qt/ServerAnswer.h"
#include "update/qt/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <utility>

namespace tdl {
namespace {

// Runs one GET on a network manager and reports its course through callbacks. start() issues the
// request, the reply's signals lead to the on... handlers, and these pass response, data and
// progress to the connectionDid... methods, which keep the state and call the blocks. Completion,
// failure and cancellation go through endCalling, while endTransfer() sets ended_, drops the reply
// and clears the blocks. Nearly every step tests ended_ or connection_ first, because a callback
// or a failed check may end the transfer halfway through a handler.
URLResponse responseOf(const QNetworkReply& reply) {
    URLResponse response;
    response.url = reply.url();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // 0 stands for a reply without an HTTP status.
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.headers = reply.rawHeaderPairs();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    bool valid = false;
    const qint64 announced = length.toLongLong(&valid);
    // A missing or unreadable length becomes -1, not 0, so it cannot be taken for an announced
    // empty body.
    response.expectedContentLength = length.isValid() && valid ? announced : -1;
    return response;
}

} // namespace

// The connection is a child of the manager and deletes itself after its end, so callers get a weak
// handle that turns null and must test it before use.
QPointer<URLConnection> URLConnection::asyncConnectionWithRequest(
    QNetworkAccessManager& manager, const QNetworkRequest& request, CompletionBlock completionBlock,
    ErrorBlock errorBlock, ProgressBlock uploadPorgressBlock, ProgressBlock downloadProgressBlock,
    qint64 maxBodyBytes) {
    auto* const connection = new URLConnection(
        manager, request, std::move(completionBlock), std::move(errorBlock),
        std::move(uploadPorgressBlock), std::move(downloadProgressBlock), &manager);
    // Set before start(), since endTransfer() reads the flag to decide whether the object deletes
    // itself.
    connection->releasesItself_ = true;
    connection->setMaxBodyBytes(maxBodyBytes);
    QPointer<URLConnection> handle(connection);
    connection->start();
    return handle;
}

// The handle is dropped, so a transfer begun this way cannot be cancelled by the caller.
void URLConnection::asyncConnectionWithRequest(QNetworkAccessManager& manager,
                                               const QNetworkRequest& request,
                                               CompletionBlock completionBlock,
                                               ErrorBlock errorBlock) {
    asyncConnectionWithRequest(manager, request, std::move(completionBlock), std::move(errorBlock),
                               {}, {});
}

void URLConnection::asyncConnectionWithURLString(QNetworkAccessManager& manager, const QString& url,
                                                 CompletionBlock completionBlock,
                                                 ErrorBlock errorBlock) {
    asyncConnectionWithRequest(manager, QNetworkRequest(QUrl(url)), std::move(completionBlock),
                               std::move(errorBlock));
}

URLConnection::URLConnection(QNetworkAccessManager& manager, const QNetworkRequest& request,
                             CompletionBlock completionBlock, ErrorBlock errorBlock,
                             ProgressBlock uploadPorgressBlock, ProgressBlock downloadProgressBlock,
                             QObject* parent)
    : QObject(parent), manager_(&manager), request_(request),
      completionBlock_(std::move(completionBlock)), errorBlock_(std::move(errorBlock)),
      uploadBlock_(std::move(uploadPorgressBlock)),
      downloadBlock_(std::move(downloadProgressBlock)) {}

// Destroying a running connection aborts the transfer without calling any block.
URLConnection::~URLConnection() {
    detachTransfer();
}

// Works once per object: a second call does nothing, even after the transfer has ended.
void URLConnection::start() {
    if (started_) {
        return;
    }
    started_ = true;
    data_ = QByteArray();
    if (!manager_) {
        connectionDidFailWithError(QStringLiteral("No network manager to run the transfer"));
        return;
    }
    QNetworkRequest request = request_;
    // With this policy Qt holds each redirect until redirectAllowed is emitted, which lets
    // onRedirected check the target first. The attribute goes on a copy, overriding what the
    // caller's request says.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    connection_ = manager_->get(request);
    // The reply would otherwise belong to the manager; now it cannot outlive this connection.
    connection_->setParent(this);
    connectReply();
}

// Every connection names this as its receiver, which is what lets detachTransfer() cut them all
// with one disconnect.
void URLConnection::connectReply() {
    QNetworkReply* const reply = connection_;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { reportResponseOnce(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { onReadyRead(); });
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this](qint64 sent, qint64 total) { onUploadProgress(sent, total); });
    connect(reply, &QNetworkReply::redirected, this,
            [this](const QUrl& target) { onRedirected(target); });
    connect(reply, &QNetworkReply::finished, this, [this] { onFinished(); });
}

void URLConnection::onUploadProgress(qint64 sent, qint64 total) {
    // Qt reports 0 of 0 for a request without a body.
    if (total <= 0) {
        return;
    }
    // Qt reports running totals: after 100 and then 250 bytes sent, the single steps are 100 and
    // 150.
    const qint64 single = sent - uploadedSoFar_;
    uploadedSoFar_ = sent;
    connectionDidSendBodyData(single, sent, total);
}

void URLConnection::reportResponseOnce() {
    if (response_ || !connection_) {
        return;
    }
    const QVariant status = connection_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The headers of a redirect are skipped so that the response kept is that of the final
    // address: a 302 with a Location is passed over and the 200 after it is reported. A 304
    // without Location is reported as it is.
    const bool redirecting = status.isValid() && status.toInt() >= 300 && status.toInt() < 400 &&
                             connection_->hasRawHeader("Location");
    if (!redirecting) {
        connectionDidReceiveResponse(responseOf(*connection_));
    }
}

void URLConnection::onReadyRead() {
    reportResponseOnce();
    // Tested after the response is reported, because an announced length over the limit ends the
    // transfer there and clears connection_.
    if (!connection_ || ended_) {
        return;
    }
    // Taken in pieces no larger than what may still come, so that an
    // endless body never sits in memory past the limit.
    const qint64 room = maxBodyBytes_ == kUnlimited ? -1 : maxBodyBytes_ - data_.size() + 1;
    connectionDidReceiveData(room < 0 ? connection_->readAll() : connection_->read(room));
}

void URLConnection::onRedirected(const QUrl& target) {
    if (isWebAddress(target)) {
        emit connection_->redirectAllowed();
        return;
    }
    // The redirect is never allowed, so no request goes to the refused target.
    connectionDidFailWithError(
        QStringLiteral("Redirect to %1 refused: not an http or https address")
            .arg(target.toDisplayString()));
}

void URLConnection::onFinished() {
    if (!connection_ || ended_) {
        return;
    }
    // An HTTP error page counts as an answer and goes to the completion block; only transport
    // failures reach the error block here.
    if (!isServerAnswer(*connection_)) {
        connectionDidFailWithError(connection_->errorString());
        return;
    }
    reportResponseOnce();
    // Takes what is still buffered when the reply finishes. Each pass either consumes bytes or
    // ends the transfer, so the loop stops.
    while (!ended_ && connection_ && connection_->bytesAvailable() > 0) {
        onReadyRead();
    }
    // A progress callback may have cancelled the transfer.
    if (!ended_) {
        connectionDidFinishLoading();
    }
}

// A body of exactly the limit is accepted, and an unknown length of -1 passes.
bool URLConnection::exceedsMaxBody(qint64 size) const {
    return maxBodyBytes_ != kUnlimited && size > maxBodyBytes_;
}

void URLConnection::failTooLong() {
    connectionDidFailWithError(
        QStringLiteral("The body is larger than %1 bytes").arg(maxBodyBytes_));
}

void URLConnection::connectionDidReceiveResponse(const URLResponse& response) {
    if (ended_) {
        return;
    }
    response_ = response;
    downloadSize_ = response.expectedContentLength;
    // An announced length over the limit fails the transfer before any of the body is stored.
    if (exceedsMaxBody(downloadSize_)) {
        failTooLong();
    }
}

void URLConnection::connectionDidReceiveData(const QByteArray& chunk) {
    if (ended_) {
        return;
    }
    // Checked before appending, so data_ itself never grows past the limit.
    if (exceedsMaxBody(data_.size() + chunk.size())) {
        failTooLong();
        return;
    }
    data_.append(chunk);
    // No length announced (or an announced zero): no fraction to report.
    if (downloadSize_ <= 0 || !downloadBlock_) {
        return;
    }
    // The block may call cancel(), and endTransfer() clears the member; the copy keeps the running
    // callable alive. With 50 of 200 bytes held it is given 0.25.
    const ProgressBlock report = downloadBlock_;
    report(static_cast<float>(data_.size()) / static_cast<float>(downloadSize_));
}

void URLConnection::connectionDidSendBodyData(qint64 bytesWritten, qint64 totalBytesWritten,
                                              qint64 totalBytesExpectedToWrite) {
    static_cast<void>(bytesWritten);
    if (ended_ || !uploadBlock_) {
        return;
    }
    // Copied for the same reason as the download block. The fraction is of the running total, not
    // of this step.
    const ProgressBlock report = uploadBlock_;
    report(static_cast<float>(totalBytesWritten) / static_cast<float>(totalBytesExpectedToWrite));
}

void URLConnection::connectionDidFinishLoading() {
    if (ended_) {
        return;
    }
    endCalling(completionBlock_, data_, response_);
}

void URLConnection::connectionDidFailWithError(const QString& error) {
    if (ended_) {
        return;
    }
    endCalling(errorBlock_, error);
}

// Cancelling is reported to the completion block with neither data nor response, not to the error
// block. Before start() it does nothing, and the connection can still be started.
void URLConnection::cancel() {
    if (!started_ || ended_) {
        return;
    }
    endCalling(completionBlock_, std::optional<QByteArray>(), std::optional<URLResponse>());
}

void URLConnection::detachTransfer() {
    if (!connection_) {
        return;
    }
    QNetworkReply* const reply = connection_;
    // Cleared and disconnected before abort(), which makes the reply emit its final signals at
    // once; otherwise onFinished() would run again inside this call. Deletion is deferred because
    // a signal of the reply may still be on the stack.
    connection_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

// Clearing the blocks releases whatever they captured. The object goes through deleteLater()
// because its own methods, called from the reply's signals, may still be running.
void URLConnection::endTransfer() {
    ended_ = true;
    detachTransfer();
    completionBlock_ = nullptr;
    errorBlock_ = nullptr;
    uploadBlock_ = nullptr;
    downloadBlock_ = nullptr;
    if (releasesItself_) {
        deleteLater();
    }
}

} // namespace tdl
