// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <chrono>
#include <map>
#include <vector>

class QTcpSocket;

namespace tdl::test {

// A small HTTP responder on 127.0.0.1 for the tests, run by the same event
// loop as the client (a check that waits in a local loop of its own still
// gets its answer). Each path answers with fixed bytes on the wire, so a test
// can serve anything: a missing length, a body longer than announced, a
// redirect, no answer at all, an answer that trickles, or a body without end.
// A path served to an https address is a TLS server that never answers the
// handshake.
class LoopbackHttpServer {
public:
    struct Route {
        QByteArray wire;    // sent once the request head is complete
        bool answer = true; // false: read the request, never answer
        // The wire goes in this many pieces, `interval` apart (one byte
        // each when `pieces` is the wire's size).
        int pieces = 1;
        std::chrono::milliseconds interval{15};
        // After the wire, filler bytes until the client goes.
        bool endless = false;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void serve(const QByteArray& path, Route route);
    // A complete answer with a Content-Length, closed after sending.
    void serve(const QByteArray& path, int status, const QByteArray& body);

    QUrl url(const QByteArray& path, const QString& scheme = "http") const;
    bool listening() const { return server_.isListening(); }
    // The heads of the requests received so far, in order.
    const std::vector<QByteArray>& requestHeads() const { return heads_; }
    int requests() const { return static_cast<int>(heads_.size()); }
    // Filler bytes sent by endless routes so far.
    qint64 fillerSent() const { return fillerSent_; }
    // What a client that reads no more can still leave sent: the sizes the
    // kernel may give both ends' socket buffers (on loopback tens of MiB)
    // plus the filler waiting in the server's socket.
    static qint64 bufferedAtMost();

    // A status line, the extra header lines, and the body; "Connection:
    // close" always.
    static QByteArray response(int status, const QByteArray& body, const QByteArrayList& headers);
    // The same with a Content-Length that matches the body.
    static QByteArray response(int status, const QByteArray& body);

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    void sendPiece(const QPointer<QTcpSocket>& socket, const Route& route, int index);
    void sendFiller(const QPointer<QTcpSocket>& socket);

    QTcpServer server_;
    std::map<QByteArray, Route> routes_;
    std::map<QTcpSocket*, QByteArray> pending_;
    std::vector<QByteArray> heads_;
    qint64 fillerSent_ = 0;
};

} // namespace tdl::test
