// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace tdl::test {

// A listening socket on 127.0.0.1 that never accepts: its backlog of one is
// taken by a connection of its own, so the system answers no further
// connection attempt (their SYNs are dropped) and a client's connect waits
// until it gives up.
class NeverAcceptingListener {
public:
    NeverAcceptingListener() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 0) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no listener for the test");
        }
        port_ = ntohs(address.sin_port);
        // Two connections fill the queue of a backlog of 0 on Linux; they
        // are never accepted.
        for (int i = 0; i < 2; ++i) {
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            static_cast<void>(connect(filler, reinterpret_cast<sockaddr*>(&address), length));
            fillers_.push_back(filler);
        }
        usleep(50000);
    }
    ~NeverAcceptingListener() {
        for (const int filler : fillers_) {
            close(filler);
        }
        close(listener_);
    }
    NeverAcceptingListener(const NeverAcceptingListener&) = delete;
    NeverAcceptingListener& operator=(const NeverAcceptingListener&) = delete;

    QUrl url(const QByteArray& path) const {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(port_).arg(QString::fromLatin1(path)));
    }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    unsigned short port_ = 0;
};

} // namespace tdl::test
