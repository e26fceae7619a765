// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/TovrinDevice.h"

#include <QString>

namespace tdl {

// The detailed text of a failed exchange's alert when the instrument went
// meanwhile ("The instrument was disconnected during the download."),
// whatever the alert's own advice says; empty when it is still there.
inline QString disconnectionDetail(const TovrinDevice* device, const QString& during) {
    if (device && !device->instrumentIsGone()) {
        return {};
    }
    return QString("The instrument was disconnected during %1.").arg(during);
}

} // namespace tdl
