// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <cstddef>
#include <optional>

class QNetworkAccessManager;

namespace tdl {

// A GET that blocks the calling thread until the body has arrived, the
// request has failed or the deadline has passed. It runs a local event loop
// that leaves user input alone, so the window takes no clicks or keys
// meanwhile.
//
// Needs a QCoreApplication (or QApplication) on the calling thread's side.
class SynchronousGet {
public:
    // The body the server sent, whatever its HTTP status: an error page is a
    // body like any other. None when no body came back: no connection, a
    // fetch not done within `deadline` (which covers the redirects, the
    // connection, TLS and the whole body, however slowly it trickles), a
    // transport error, a redirect to anything but http or https, or no
    // application object.
    //
    // Locally cached data are ignored and nothing is cached. A body longer
    // than `maxBytes` is cut off after `maxBytes + 1` bytes, so the caller
    // can tell it was too long without holding all of it.
    static std::optional<QByteArray> fetch(QNetworkAccessManager& network, const QUrl& url,
                                           std::chrono::milliseconds deadline,
                                           std::size_t maxBytes);
};

} // namespace tdl
