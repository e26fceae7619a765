/*
 * Answers each HTTP request on a loopback port with the reply last set by serve(). A connection
 * goes from accept() to answer(), which writes the header, then to sendPiece(), which re-arms
 * itself by timer until the last piece and hangs up. Status, body and piece count are read as the
 * reply goes out, so set them before the client connects.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace tdl::test {

// Serves one firmware download on 127.0.0.1: a status, a body announced by
// its Content-Length and sent in a few pieces a moment apart, so that the
// client reports progress more than once. Runs on the main loop.
class FirmwareDownloadServer {
public:
    FirmwareDownloadServer() {
        // Port 0 lets the system pick a free port, which url() reads back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    void serve(int status, QByteArray body, int pieces = 4) {
        status_ = status;
        body_ = std::move(body);
        // At least one, as sendPiece() divides by it.
        pieces_ = std::max(pieces, 1);
    }
    QUrl url() const {
        return QUrl(QString("http://127.0.0.1:%1/firmware.s19").arg(server_.serverPort()));
    }
    int requests() const { return requests_; }

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                head_ += socket->readAll();
                // A request can arrive over several reads; the blank line ends its header.
                if (head_.contains("\r\n\r\n")) {
                    head_.clear();
                    ++requests_;
                    answer(socket);
                }
            });
        }
    }

    void answer(QTcpSocket* socket) {
        const QByteArray reason = status_ < 400 ? "OK" : "Error";
        socket->write("HTTP/1.1 " + QByteArray::number(status_) + " " + reason + "\r\n");
        socket->write("Content-Type: application/octet-stream\r\nConnection: close\r\n");
        socket->write("Content-Length: " + QByteArray::number(body_.size()) + "\r\n\r\n");
        sendPiece(socket, 0);
    }

    void sendPiece(QPointer<QTcpSocket> socket, int index) {
        if (!socket) {
            return;
        }
        // Rounded up so the pieces cover the whole body: 10 bytes in 4 pieces go as 3, 3, 3 and 1.
        const qsizetype size = (body_.size() + pieces_ - 1) / pieces_;
        socket->write(body_.mid(index * size, size));
        socket->flush();
        if (index + 1 >= pieces_) {
            // Closes only after the pending bytes are written.
            socket->disconnectFromHost();
            return;
        }
        // With the socket as context, the timer lapses if the socket is deleted first.
        QTimer::singleShot(15, socket, [this, socket, index] { sendPiece(socket, index + 1); });
    }

    QTcpServer server_;
    QByteArray head_;
    int status_ = 200;
    QByteArray body_;
    int pieces_ = 4;
    int requests_ = 0;
};

} // namespace tdl::test
