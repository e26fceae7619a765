// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/qt/WebAddress.h"

namespace tdl {

bool isWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace tdl
