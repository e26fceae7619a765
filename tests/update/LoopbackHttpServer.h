#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QTcpServer>
#include <QUrl>
#include <map>
#include <vector>

class QTcpSocket;

namespace tdl::test {

// A small HTTP responder on 127.0.0.1 for the tests, run by the same event
// loop as the client. Each path answers with fixed bytes on the wire, so a
// test can serve anything: a missing length, a body longer than announced,
// a redirect, or no answer at all.
class LoopbackHttpServer {
public:
    struct Route {
        QByteArray wire;    // sent once the request head is complete
        bool answer = true; // false: read the request, never answer
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const QByteArray& path, Route route);
    // A complete answer with a Content-Length, closed after sending.
    void serve(const QByteArray& path, int status, const QByteArray& body);

    QUrl url(const QByteArray& path) const;
    // The heads of the requests received so far, in order.
    const std::vector<QByteArray>& requestHeads() const { return heads_; }

    // A status line, the extra header lines, and the body; "Connection:
    // close" always.
    static QByteArray response(int status, const QByteArray& body, const QByteArrayList& headers);
    // The same with a Content-Length that matches the body.
    static QByteArray response(int status, const QByteArray& body);

    // An address on which nothing listens.
    static QUrl refusingUrl(const QByteArray& path);

private:
    void accept();
    void readRequest(QTcpSocket* socket);

    QTcpServer server_;
    std::map<QByteArray, Route> routes_;
    std::map<QTcpSocket*, QByteArray> pending_;
    std::vector<QByteArray> heads_;
};

} // namespace tdl::test
