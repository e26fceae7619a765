#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace tdl::test {

// Serves one fixed body to every GET on 127.0.0.1, on the main thread (the
// manifest check waits for its answer in an event loop of its own).
class LoopbackHttpServer {
public:
    LoopbackHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    bool listening() const { return server_.isListening(); }
    void setBody(QByteArray body) { body_ = std::move(body); }
    QUrl url() const {
        return QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(server_.serverPort()));
    }

    // An address on which nothing listens: connections are refused at once.
    static QUrl refusingUrl() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QString("http://127.0.0.1:%1/versions.xml").arg(port));
    }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_ += socket->readAll();
                if (!request_.contains("\r\n\r\n")) {
                    return;
                }
                request_.clear();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n");
                socket->write("Content-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n");
                socket->write(body_);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer server_;
    QByteArray body_;
    QByteArray request_;
};

} // namespace tdl::test
