// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/connection/PortChooser.h"

#include <QDir>
#include <QInputDialog>

namespace tdl {

// Gathers the serial devices under a root folder and lets the user pick or type one; a device can
// be listed twice, by its link and by its node, and a typed path is not checked here.
QStringList PortChooser::candidates(const QString& root) {
    QStringList paths;
    const QDir byId(QDir(root).filePath("serial/by-id"));
    // QDir::System lets device nodes through, which are not regular files.
    for (const QString& name : byId.entryList(QDir::System | QDir::Files, QDir::Name)) {
        paths << byId.filePath(name);
    }
    const QDir nodes(root);
    for (const QString& name :
         nodes.entryList({"ttyACM*", "ttyUSB*"}, QDir::System | QDir::Files, QDir::Name)) {
        paths << nodes.filePath(name);
    }
    return paths;
}

std::optional<QString> PortDialog::run(const QStringList& candidates) {
    bool accepted = false;
    const QString path = QInputDialog::getItem(window_, tr("Connect to Port"),
                                               tr("Serial device of the instrument:"), candidates,
                                               0, true, &accepted)
                             .trimmed();
    // A line of blanks is empty once trimmed and counts as cancelling.
    if (!accepted || path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

} // namespace tdl
