// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogs/OpenDialog.h"

#include <QFileDialog>

namespace tdl {

// Runs the dialog modally and returns the one chosen path, or none on cancel; the extension only
// filters the list, so a typed name may still carry another.
std::optional<QString> FileOpenDialog::run(const QString& title, const QString& extension) {
    QFileDialog dialog(window_, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // "s19" gives "S19 files (*.s19 *.S19)", covering both cases where matching is case-sensitive.
    dialog.setNameFilter(tr("%1 files (*.%2 *.%1)").arg(extension.toUpper(), extension.toLower()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace tdl
