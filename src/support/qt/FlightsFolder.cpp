// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/FlightsFolder.h"

#include <QStandardPaths>

namespace tdl {

// Only composes the path as text; the folder is neither looked for nor created.
QString FlightsFolder::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Flights";
}

} // namespace tdl
