#include "support/qt/FlightsFolder.h"

#include <QStandardPaths>

namespace tdl {

QString FlightsFolder::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Flights";
}

} // namespace tdl
