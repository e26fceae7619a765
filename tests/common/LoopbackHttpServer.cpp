// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <fstream>
#include <stdexcept>

namespace tdl::test {
namespace {

constexpr qint64 kFillerChunk = 64 * 1024;
// Filler is written while less than this waits in the socket.
constexpr qint64 kFillerBacklog = 4 * kFillerChunk;

// The third of "min default max" in a tcp_rmem/tcp_wmem file; 32 MiB where
// the file cannot be read.
qint64 largestBuffer(const char* path) {
    std::ifstream file(path);
    qint64 minimum = 0;
    qint64 preset = 0;
    qint64 largest = 0;
    if (!(file >> minimum >> preset >> largest)) {
        return 32 * 1024 * 1024;
    }
    return largest;
}

} // namespace

// An upper bound on the filler sent but not yet taken from the kernel by the client: the receive
// and send buffers plus the socket's own queue. That queue can stand just under 256 KiB when
// sendFiller adds another 64 KiB, hence both constants.
qint64 LoopbackHttpServer::bufferedAtMost() {
    return largestBuffer("/proc/sys/net/ipv4/tcp_rmem") +
           largestBuffer("/proc/sys/net/ipv4/tcp_wmem") + kFillerBacklog + kFillerChunk;
}

LoopbackHttpServer::LoopbackHttpServer() {
    // Port 0 lets the system pick a free one; url() reads it back.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("loopback server cannot listen");
    }
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The sockets go with the server, after the maps their signals use.
    for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
    }
    server_.close();
}

// A second route for the same path replaces the first; an answer already being sent in pieces goes
// on from its own copy.
void LoopbackHttpServer::serve(const QByteArray& path, Route route) {
    routes_[path] = std::move(route);
}

void LoopbackHttpServer::serve(const QByteArray& path, int status, const QByteArray& body) {
    serve(path, Route{response(status, body)});
}

QUrl LoopbackHttpServer::url(const QByteArray& path, const QString& scheme) const {
    return QUrl(QString("%1://127.0.0.1:%2%3")
                    .arg(scheme)
                    .arg(server_.serverPort())
                    .arg(QString::fromLatin1(path)));
}

// Adds no Content-Length, so unless `headers` carries one the body ends where the connection
// closes.
QByteArray LoopbackHttpServer::response(int status, const QByteArray& body,
                                        const QByteArrayList& headers) {
    QByteArray wire = "HTTP/1.1 " + QByteArray::number(status) + " Test\r\n";
    for (const QByteArray& header : headers) {
        wire += header + "\r\n";
    }
    wire += "Connection: close\r\n\r\n" + body;
    return wire;
}

QByteArray LoopbackHttpServer::response(int status, const QByteArray& body) {
    return response(status, body, {"Content-Length: " + QByteArray::number(body.size())});
}

void LoopbackHttpServer::accept() {
    // One signal may stand for several waiting connections, so the loop takes them until none is
    // left.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        pending_[socket];
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket] { readRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            pending_.erase(socket);
            // Deleted later because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket) {
    QByteArray& received = pending_[socket];
    // A head may arrive in several reads; the parts add up until the blank line shows.
    received += socket->readAll();
    // A TLS handshake never ends its head, so it is never answered.
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QByteArray head = received.left(end);
    received.clear();
    // One request per connection, as "Connection: close" promises.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    heads_.push_back(head);
    // From "GET /a?b=1 HTTP/1.1" the path is "/a?b=1": the query is part of the key that serve()
    // must be given.
    const QByteArrayList requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray();
    const auto route = routes_.find(path);
    if (route == routes_.end()) {
        socket->write(response(404, "no such path"));
        socket->disconnectFromHost();
        return;
    }
    // The request is recorded, but the connection stays open and silent until the client gives up.
    if (!route->second.answer) {
        return;
    }
    sendPiece(socket, route->second, 0);
}

void LoopbackHttpServer::sendPiece(const QPointer<QTcpSocket>& socket, const Route& route,
                                   int index) {
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    const int pieces = std::max(route.pieces, 1);
    // Rounded up so that the last piece leaves no rest: 10 bytes in 3 pieces go as 4, 4 and 2.
    const qsizetype size = (route.wire.size() + pieces - 1) / pieces;
    socket->write(route.wire.mid(index * size, size));
    socket->flush();
    if (index + 1 < pieces) {
        // The route is copied into the timer's call, since the reference need not outlive this
        // one.
        QTimer::singleShot(route.interval, socket,
                           [this, socket, route, index] { sendPiece(socket, route, index + 1); });
        return;
    }
    if (!route.endless) {
        // Closes only after the queued bytes have been written.
        socket->disconnectFromHost();
        return;
    }
    // Each write that drains the queue tops it up again; the call below starts the cycle.
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                     [this, socket] { sendFiller(socket); });
    sendFiller(socket);
}

void LoopbackHttpServer::sendFiller(const QPointer<QTcpSocket>& socket) {
    // A client that stops reading lets the buffers fill and halts this loop, so fillerSent_, which
    // counts bytes queued rather than received, stops growing.
    while (socket && socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < kFillerBacklog) {
        socket->write(QByteArray(kFillerChunk, 'S'));
        fillerSent_ += kFillerChunk;
    }
}

} // namespace tdl::test
