// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/ServerAnswer.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace tdl {
namespace {

// The errors Qt derives from an HTTP status of 400 and above.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    const bool content = code >= 201 && code <= 299;
    const bool server = code >= 401 && code <= 499;
    return content || server || error == QNetworkReply::ProtocolInvalidOperationError;
}

} // namespace

bool isServerAnswer(const QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::NoError) {
        return true;
    }
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    return answered && isHttpStatusError(reply.error());
}

} // namespace tdl
