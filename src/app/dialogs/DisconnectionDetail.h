// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/TovrinDevice.h"

#include <QCoreApplication>
#include <QString>

namespace tdl {

// What was going on when the instrument went.
enum class Exchange { download, downloads, programming };

// The detailed text of a failed exchange's alert when the instrument went
// meanwhile ("The instrument was disconnected during the download."),
// whatever the alert's own advice says; empty when it is still there.
inline QString disconnectionDetail(const TovrinDevice* device, Exchange during) {
    if (device && !device->instrumentIsGone()) {
        return {};
    }
    switch (during) {
    case Exchange::download:
        break;
    case Exchange::downloads:
        return QCoreApplication::translate("DisconnectionDetail",
                                           "The instrument was disconnected during the downloads.");
    case Exchange::programming:
        return QCoreApplication::translate(
            "DisconnectionDetail", "The instrument was disconnected during the programming.");
    }
    return QCoreApplication::translate("DisconnectionDetail",
                                       "The instrument was disconnected during the download.");
}

} // namespace tdl
