#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace tdl {

// The response of a transfer, as its completion sees it.
struct URLResponse {
    QUrl url;                                     // the address answered, after redirects
    int statusCode = 0;                           // the HTTP status; 0 for other schemes
    QList<QPair<QByteArray, QByteArray>> headers; // as received
    qint64 expectedContentLength = -1;            // the announced length; -1 when none
};

// Fetches one request in the background of the calling thread's event loop,
// keeps the whole body in memory and reports through up to four callbacks,
// each of which may be empty. Every callback runs on the thread that called
// `start` (the main thread in the application), one at a time.
//
// Lifetime: a connection made by the class-level constructors (or owned by a
// std::shared_ptr when started) keeps itself alive until its completion or
// error callback has returned, then releases itself, its body buffer and its
// callbacks; the creator need not keep it. A connection held otherwise lives
// as its owner decides: destroying it mid-transfer stops the transfer and
// calls nothing.
//
// Only GET requests are made. Redirects are followed to http and https
// addresses only. Needs a QCoreApplication (or QApplication). A transfer of
// the main thread still running when that application object goes is
// stopped then, calling nothing: its network manager must not outlive the
// application, or its network thread runs on into the process's exit.
class URLConnection : public std::enable_shared_from_this<URLConnection> {
public:
    // Body and response of an ended transfer; both are none after `cancel`.
    using CompletionBlock = std::function<void(const std::optional<QByteArray>& body,
                                               const std::optional<URLResponse>& response)>;
    // The transport's description of the failure.
    using ErrorBlock = std::function<void(const QString& error)>;
    // Bytes so far over bytes expected, not clamped.
    using ProgressBlock = std::function<void(float fraction)>;

    // Creates the connection and starts it at once. The caller does not own
    // it: the weak reference is for `cancel` while it runs.
    static std::weak_ptr<URLConnection>
    asyncConnectionWithRequest(const QNetworkRequest& request, CompletionBlock completionBlock,
                               ErrorBlock errorBlock, ProgressBlock uploadPorgressBlock,
                               ProgressBlock downloadProgressBlock);
    // The same without progress callbacks.
    static void asyncConnectionWithRequest(const QNetworkRequest& request,
                                           CompletionBlock completionBlock, ErrorBlock errorBlock);
    // A request with Qt's default cache policy and time-out for `url`.
    static void asyncConnectionWithURLString(const QString& url, CompletionBlock completionBlock,
                                             ErrorBlock errorBlock);

    // Stores the request and the callbacks; does not start.
    URLConnection(QNetworkRequest request, CompletionBlock completionBlock, ErrorBlock errorBlock,
                  ProgressBlock uploadPorgressBlock, ProgressBlock downloadProgressBlock);
    ~URLConnection();
    URLConnection(const URLConnection&) = delete;
    URLConnection& operator=(const URLConnection&) = delete;

    // Starts the transfer with an empty body buffer. A connection is started
    // once; later calls do nothing.
    void start();
    // Stops a running transfer and calls completion with no body and no
    // response. Does nothing before `start` or after the end.
    void cancel();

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
    // Detaches from the transport; the reply and its manager go once control
    // is back in the event loop, since the end may be reported from inside
    // one of their signals.
    void detachTransfer();
    // Marks the end, detaches and lets go of the callbacks and of the
    // self-reference (the caller holds its own until it returns).
    void endTransfer();
    // Run as the application object goes: stops every transfer of the main
    // thread, calling nothing, and destroys every network manager left.
    static void endTransfersOfTheApplication();
    // Ends the transfer, then calls `block` (taken by value before the end
    // lets go of the callbacks) while this object is still alive.
    template <typename Block, typename... Arguments>
    void endCalling(Block block, const Arguments&... arguments) {
        const std::shared_ptr<URLConnection> keep = self_;
        endTransfer();
        if (block) {
            block(arguments...);
        }
    }

    QNetworkRequest request_;
    CompletionBlock completionBlock_;
    ErrorBlock errorBlock_;
    ProgressBlock uploadBlock_;
    ProgressBlock downloadBlock_;

    std::unique_ptr<QNetworkAccessManager> manager_;
    QNetworkReply* connection_ = nullptr; // a child of manager_
    // The receiver of the reply's signals: dropping it disconnects them all.
    std::unique_ptr<QObject> signalContext_;
    QByteArray data_;
    std::optional<URLResponse> response_;
    qint64 downloadSize_ = -1;
    qint64 uploadedSoFar_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool tracked_ = false; // among the main thread's running transfers
    // Held while the transfer runs, so that the creator may let go.
    std::shared_ptr<URLConnection> self_;
};

} // namespace tdl
