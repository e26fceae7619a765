#include "LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <stdexcept>

namespace tdl::test {

LoopbackHttpServer::LoopbackHttpServer() {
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

void LoopbackHttpServer::serve(const QByteArray& path, Route route) {
    routes_[path] = std::move(route);
}

void LoopbackHttpServer::serve(const QByteArray& path, int status, const QByteArray& body) {
    serve(path, Route{response(status, body), true});
}

QUrl LoopbackHttpServer::url(const QByteArray& path) const {
    return QUrl(
        QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QString::fromLatin1(path)));
}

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

QUrl LoopbackHttpServer::refusingUrl(const QByteArray& path) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(path)));
}

void LoopbackHttpServer::accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        pending_[socket];
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket] { readRequest(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
            pending_.erase(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket) {
    QByteArray& received = pending_[socket];
    received += socket->readAll();
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    const QByteArray head = received.left(end);
    received.clear();
    // One request per connection, as "Connection: close" promises.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    heads_.push_back(head);
    const QByteArrayList requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray();
    const auto route = routes_.find(path);
    if (route == routes_.end()) {
        socket->write(response(404, "no such path"));
        socket->disconnectFromHost();
        return;
    }
    if (!route->second.answer) {
        return;
    }
    socket->write(route->second.wire);
    socket->disconnectFromHost();
}

} // namespace tdl::test
