#include "update/qt/URLConnection.h"

#include "update/qt/ServerAnswer.h"
#include "update/qt/WebAddress.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <set>
#include <utility>
#include <vector>

namespace tdl {
namespace {

URLResponse responseOf(const QNetworkReply& reply) {
    URLResponse response;
    response.url = reply.url();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.statusCode = status.isValid() ? status.toInt() : 0;
    response.headers = reply.rawHeaderPairs();
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    bool valid = false;
    const qint64 announced = length.toLongLong(&valid);
    response.expectedContentLength = length.isValid() && valid ? announced : -1;
    return response;
}

// The main thread's running transfers and the network managers not yet
// destroyed, which must all go before the application object does.
struct MainThreadTransfers {
    std::set<URLConnection*> running;
    std::vector<QPointer<QNetworkAccessManager>> managers;
    bool endRoutineAdded = false;
};

MainThreadTransfers& mainThreadTransfers() {
    static MainThreadTransfers transfers;
    return transfers;
}

bool onMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

} // namespace

std::weak_ptr<URLConnection> URLConnection::asyncConnectionWithRequest(
    const QNetworkRequest& request, CompletionBlock completionBlock, ErrorBlock errorBlock,
    ProgressBlock uploadPorgressBlock, ProgressBlock downloadProgressBlock) {
    const auto connection = std::make_shared<URLConnection>(
        request, std::move(completionBlock), std::move(errorBlock), std::move(uploadPorgressBlock),
        std::move(downloadProgressBlock));
    connection->start();
    return connection;
}

void URLConnection::asyncConnectionWithRequest(const QNetworkRequest& request,
                                               CompletionBlock completionBlock,
                                               ErrorBlock errorBlock) {
    asyncConnectionWithRequest(request, std::move(completionBlock), std::move(errorBlock), {}, {});
}

void URLConnection::asyncConnectionWithURLString(const QString& url,
                                                 CompletionBlock completionBlock,
                                                 ErrorBlock errorBlock) {
    asyncConnectionWithRequest(QNetworkRequest(QUrl(url)), std::move(completionBlock),
                               std::move(errorBlock));
}

URLConnection::URLConnection(QNetworkRequest request, CompletionBlock completionBlock,
                             ErrorBlock errorBlock, ProgressBlock uploadPorgressBlock,
                             ProgressBlock downloadProgressBlock)
    : request_(std::move(request)), completionBlock_(std::move(completionBlock)),
      errorBlock_(std::move(errorBlock)), uploadBlock_(std::move(uploadPorgressBlock)),
      downloadBlock_(std::move(downloadProgressBlock)) {}

URLConnection::~URLConnection() {
    detachTransfer();
}

void URLConnection::start() {
    if (started_) {
        return;
    }
    started_ = true;
    self_ = weak_from_this().lock();
    data_ = QByteArray();
    if (!QCoreApplication::instance()) {
        connectionDidFailWithError(QStringLiteral("No application object to run the transfer"));
        return;
    }
    QNetworkRequest request = request_;
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    manager_ = std::make_unique<QNetworkAccessManager>();
    signalContext_ = std::make_unique<QObject>();
    connection_ = manager_->get(request);
    connectReply();
    if (onMainThread()) {
        MainThreadTransfers& transfers = mainThreadTransfers();
        std::erase_if(transfers.managers, [](const auto& manager) { return manager.isNull(); });
        transfers.managers.emplace_back(manager_.get());
        transfers.running.insert(this);
        tracked_ = true;
        if (!transfers.endRoutineAdded) {
            qAddPostRoutine(&URLConnection::endTransfersOfTheApplication);
            transfers.endRoutineAdded = true;
        }
    }
}

void URLConnection::connectReply() {
    QObject* const context = signalContext_.get();
    QObject::connect(connection_, &QNetworkReply::metaDataChanged, context,
                     [this] { reportResponseOnce(); });
    QObject::connect(connection_, &QNetworkReply::readyRead, context, [this] { onReadyRead(); });
    QObject::connect(connection_, &QNetworkReply::uploadProgress, context,
                     [this](qint64 sent, qint64 total) {
                         // Qt reports 0 of 0 for a request without a body.
                         if (total <= 0) {
                             return;
                         }
                         const std::shared_ptr<URLConnection> keep = self_;
                         const qint64 single = sent - uploadedSoFar_;
                         uploadedSoFar_ = sent;
                         connectionDidSendBodyData(single, sent, total);
                     });
    QObject::connect(connection_, &QNetworkReply::redirected, context,
                     [this](const QUrl& target) { onRedirected(target); });
    QObject::connect(connection_, &QNetworkReply::finished, context, [this] { onFinished(); });
}

void URLConnection::reportResponseOnce() {
    if (response_ || !connection_) {
        return;
    }
    const QVariant status = connection_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool redirecting = status.isValid() && status.toInt() >= 300 && status.toInt() < 400 &&
                             connection_->hasRawHeader("Location");
    if (!redirecting) {
        connectionDidReceiveResponse(responseOf(*connection_));
    }
}

void URLConnection::onReadyRead() {
    const std::shared_ptr<URLConnection> keep = self_;
    reportResponseOnce();
    if (connection_) {
        connectionDidReceiveData(connection_->readAll());
    }
}

void URLConnection::onRedirected(const QUrl& target) {
    if (isWebAddress(target)) {
        emit connection_->redirectAllowed();
        return;
    }
    connectionDidFailWithError(
        QStringLiteral("Redirect to %1 refused: not an http or https address")
            .arg(target.toDisplayString()));
}

void URLConnection::onFinished() {
    const std::shared_ptr<URLConnection> keep = self_;
    if (!connection_) {
        return;
    }
    if (!isServerAnswer(*connection_)) {
        connectionDidFailWithError(connection_->errorString());
        return;
    }
    reportResponseOnce();
    if (connection_->bytesAvailable() > 0) {
        connectionDidReceiveData(connection_->readAll());
    }
    // A progress callback may have cancelled the transfer.
    if (!ended_) {
        connectionDidFinishLoading();
    }
}

void URLConnection::connectionDidReceiveResponse(const URLResponse& response) {
    if (ended_) {
        return;
    }
    response_ = response;
    downloadSize_ = response.expectedContentLength;
}

void URLConnection::connectionDidReceiveData(const QByteArray& chunk) {
    if (ended_) {
        return;
    }
    data_.append(chunk);
    // No length announced (or an announced zero): no fraction to report.
    if (downloadSize_ <= 0 || !downloadBlock_) {
        return;
    }
    const ProgressBlock report = downloadBlock_;
    report(static_cast<float>(data_.size()) / static_cast<float>(downloadSize_));
}

void URLConnection::connectionDidSendBodyData(qint64 bytesWritten, qint64 totalBytesWritten,
                                              qint64 totalBytesExpectedToWrite) {
    static_cast<void>(bytesWritten);
    if (ended_ || !uploadBlock_) {
        return;
    }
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

void URLConnection::cancel() {
    if (!started_ || ended_) {
        return;
    }
    endCalling(completionBlock_, std::optional<QByteArray>(), std::optional<URLResponse>());
}

void URLConnection::detachTransfer() {
    if (tracked_) {
        mainThreadTransfers().running.erase(this);
        tracked_ = false;
    }
    signalContext_.reset();
    if (connection_) {
        connection_->abort();
        connection_ = nullptr;
    }
    if (manager_) {
        manager_.release()->deleteLater();
    }
}

void URLConnection::endTransfer() {
    ended_ = true;
    detachTransfer();
    completionBlock_ = nullptr;
    errorBlock_ = nullptr;
    uploadBlock_ = nullptr;
    downloadBlock_ = nullptr;
    self_.reset();
}

void URLConnection::endTransfersOfTheApplication() {
    MainThreadTransfers& transfers = mainThreadTransfers();
    transfers.endRoutineAdded = false;
    const std::set<URLConnection*> running = std::exchange(transfers.running, {});
    for (URLConnection* connection : running) {
        const std::shared_ptr<URLConnection> keep = connection->self_;
        connection->endTransfer();
    }
    // Managers of ended transfers may still wait for their deleteLater.
    for (const QPointer<QNetworkAccessManager>& manager : std::exchange(transfers.managers, {})) {
        delete manager.data();
    }
}

} // namespace tdl
