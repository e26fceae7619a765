// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QNetworkReply;

namespace tdl {

// True when a finished reply carries what the server sent: it ended without
// error, or its only error is Qt's reading of the HTTP status (a 404 page is
// still the server's answer). False for transport failures: no connection,
// time-out, cancellation, a connection lost mid-body.
bool isServerAnswer(const QNetworkReply& reply);

} // namespace tdl
