// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tdl {

// The response of a transfer, as its completion sees it.
struct URLResponse {
    QUrl url;                                     // the address answered, after redirects
    int statusCode = 0;                           // the HTTP status; 0 for other schemes
    QList<QPair<QByteArray, QByteArray>> headers; // as received
    qint64 expectedContentLength = -1;            // the announced length; -1 when none
};

// Fetches one request on its owner's network manager in the background of
// the calling thread's event loop, keeps the whole body in memory and
// reports through up to four callbacks, each of which may be empty. Every
// callback runs on the thread that called `start` (the main thread in the
// application), one at a time.
//
// Lifetime, by Qt's ownership: a connection made by the class-level
// constructors is a child of the network manager and lets itself go
// (deleteLater) once its completion or error callback has returned; the
// creator need not keep it, and the QPointer it gets reads null afterwards.
// A connection constructed directly lives as its parent or owner decides.
// Destroying a connection mid-transfer (with its manager, for instance, as
// the application goes) stops the transfer and calls nothing.
//
// Only GET requests are made. Redirects are followed to http and https
// addresses only.
class URLConnection : public QObject {
    Q_OBJECT

public:
    // Body and response of an ended transfer; both are none after `cancel`.
    using CompletionBlock = std::function<void(const std::optional<QByteArray>& body,
                                               const std::optional<URLResponse>& response)>;
    // The transport's description of the failure.
    using ErrorBlock = std::function<void(const QString& error)>;
    // Bytes so far over bytes expected, not clamped.
    using ProgressBlock = std::function<void(float fraction)>;

    // No limit on the body held in memory.
    static constexpr qint64 kUnlimited = -1;

    // Creates the connection on `manager` and starts it at once. The caller
    // does not own it: the pointer is for `cancel` while it runs. A body
    // longer than `maxBodyBytes` (announced or received) fails the transfer
    // through the error callback as soon as it shows, holding no more than
    // that in memory.
    static QPointer<URLConnection> asyncConnectionWithRequest(
        QNetworkAccessManager& manager, const QNetworkRequest& request,
        CompletionBlock completionBlock, ErrorBlock errorBlock, ProgressBlock uploadPorgressBlock,
        ProgressBlock downloadProgressBlock, qint64 maxBodyBytes = kUnlimited);
    // The same without progress callbacks.
    static void asyncConnectionWithRequest(QNetworkAccessManager& manager,
                                           const QNetworkRequest& request,
                                           CompletionBlock completionBlock, ErrorBlock errorBlock);
    // A request with Qt's default cache policy and time-out for `url`.
    static void asyncConnectionWithURLString(QNetworkAccessManager& manager, const QString& url,
                                             CompletionBlock completionBlock,
                                             ErrorBlock errorBlock);

    // Stores the request and the callbacks; does not start. The transfer
    // will run on `manager`.
    URLConnection(QNetworkAccessManager& manager, const QNetworkRequest& request,
                  CompletionBlock completionBlock, ErrorBlock errorBlock,
                  ProgressBlock uploadPorgressBlock, ProgressBlock downloadProgressBlock,
                  QObject* parent = nullptr);
    ~URLConnection() override;
    URLConnection(const URLConnection&) = delete;
    URLConnection& operator=(const URLConnection&) = delete;

    // Starts the transfer with an empty body buffer. A connection is started
    // once; later calls do nothing.
    void start();
    // Stops a running transfer and calls completion with no body and no
    // response. Does nothing before `start` or after the end.
    void cancel();
    // A longer body fails the transfer; kUnlimited (the default) for none.
    void setMaxBodyBytes(qint64 maxBodyBytes) { maxBodyBytes_ = maxBodyBytes; }

    // The transfer's events, in the order the transport delivers them.
    void connectionDidReceiveResponse(const URLResponse& response);
    void connectionDidReceiveData(const QByteArray& chunk);
    void connectionDidSendBodyData(qint64 bytesWritten, qint64 totalBytesWritten,
                                   qint64 totalBytesExpectedToWrite);
    void connectionDidFinishLoading();
    void connectionDidFailWithError(const QString& error);

    const QNetworkRequest& request() const { return request_; }
    const QByteArray& data() const { return data_; }
    const std::optional<URLResponse>& response() const { return response_; }
    qint64 downloadSize() const { return downloadSize_; }
    bool isStarted() const { return started_; }
    bool isEnded() const { return ended_; }

private:
    void connectReply();
    void reportResponseOnce();
    void onReadyRead();
    void onFinished();
    void onRedirected(const QUrl& target);
    void onUploadProgress(qint64 sent, qint64 total);
    bool exceedsMaxBody(qint64 size) const;
    void failTooLong();
    // Detaches from the transport: the reply is aborted and goes once control
    // is back in the event loop, since the end may be reported from inside
    // one of its signals.
    void detachTransfer();
    // Marks the end, detaches and lets go of the callbacks; a connection of
    // the class-level constructors then lets go of itself.
    void endTransfer();
    // Ends the transfer, then calls `block` (taken by value before the end
    // lets go of the callbacks) while this object is still alive.
    template <typename Block, typename... Arguments>
    void endCalling(Block block, const Arguments&... arguments) {
        endTransfer();
        if (block) {
            block(arguments...);
        }
    }

    QPointer<QNetworkAccessManager> manager_;
    QNetworkRequest request_;
    CompletionBlock completionBlock_;
    ErrorBlock errorBlock_;
    ProgressBlock uploadBlock_;
    ProgressBlock downloadBlock_;

    QPointer<QNetworkReply> connection_; // a child of this object while it runs
    QByteArray data_;
    std::optional<URLResponse> response_;
    qint64 downloadSize_ = -1;
    qint64 uploadedSoFar_ = 0;
    qint64 maxBodyBytes_ = kUnlimited;
    bool started_ = false;
    bool ended_ = false;
    bool releasesItself_ = false;
};

} // namespace tdl
