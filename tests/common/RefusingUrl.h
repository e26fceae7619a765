// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace tdl::test {

// An http address on 127.0.0.1 on which nothing listens: connections to it
// are refused at once (a port the system just gave out and took back).
inline QUrl refusingUrl(const QByteArray& path = "/versions.xml") {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QString("http://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(path)));
}

} // namespace tdl::test
