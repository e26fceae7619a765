/*
 * Asks for a file to save to and returns its path with the wanted extension, or nothing when the
 * dialog is cancelled.
 */
#include "app/SaveDialog.h"

#include <QFileDialog>

namespace tdl {

// The comparison is case-sensitive: "a" with "igc" gives "a.igc", which a second call leaves
// alone.
QString SaveDialog::withExtension(const QString& path, const QString& extension) {
    const QString suffix = "." + extension;
    return path.endsWith(suffix) ? path : path + suffix;
}

std::optional<QString> FileSaveDialog::run(const QString& title, const QString& proposedName,
                                           const QString& extension) {
    QFileDialog dialog(window_, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(extension);
    dialog.setNameFilter(QString("%1 files (*.%2)").arg(extension.toUpper(), extension));
    dialog.selectFile(withExtension(proposedName, extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // Applied again because the user may have typed another ending.
    return withExtension(dialog.selectedFiles().constFirst(), extension);
}

} // namespace tdl
