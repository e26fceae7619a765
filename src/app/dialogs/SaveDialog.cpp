// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/SaveDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace tdl {

namespace {

// Where the last export went; the next save dialog opens there.
constexpr const char* kFolderKey = "exports/lastFolder";

} // namespace

// The comparison is case-sensitive: with "igc", "a.igc" stays as it is, while "a.IGC" becomes
// "a.IGC.igc".
QString SaveDialog::withExtension(const QString& path, const QString& extension) {
    const QString suffix = "." + extension;
    return path.endsWith(suffix) ? path : path + suffix;
}

std::optional<QString> FileSaveDialog::run(const QString& title, const QString& proposedName,
                                           const QString& extension) {
    QFileDialog dialog(window_, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without any suffix inside the dialog, so that its overwrite question
    // is about the completed name.
    dialog.setDefaultSuffix(extension);
    dialog.setNameFilter(tr("%1 files (*.%2)").arg(extension.toUpper(), extension));
    QSettings settings("TDL", "TDL");
    const QString folder = settings.value(kFolderKey).toString();
    // A remembered folder that has since gone is passed over, and the dialog starts in its default
    // place.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        dialog.setDirectory(folder);
    }
    // Comes after the folder is set, since a bare file name is taken relative to the dialog's
    // current directory.
    dialog.selectFile(withExtension(proposedName, extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // A name typed with another suffix still has its own: "a.txt" becomes "a.txt.igc".
    const QString path = withExtension(dialog.selectedFiles().constFirst(), extension);
    // Reached only on confirmation, so cancelling keeps the former folder.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    return path;
}

} // namespace tdl
