// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace tdl {

// The save dialog of the exports: a title, a proposed file name without
// extension and the one allowed extension (without the dot). The chosen
// path, when the user confirms, ends in that extension.
class SaveDialog {
public:
    virtual ~SaveDialog() = default;
    virtual std::optional<QString> run(const QString& title, const QString& proposedName,
                                       const QString& extension) = 0;

    // `path` with ".extension" appended unless it already ends in it.
    static QString withExtension(const QString& path, const QString& extension);
};

// The real one: the toolkit's file dialog on the main window, opening in
// the folder of the last file saved.
class FileSaveDialog final : public SaveDialog {
    Q_DECLARE_TR_FUNCTIONS(FileSaveDialog)

public:
    explicit FileSaveDialog(QWidget* window) : window_(window) {}
    std::optional<QString> run(const QString& title, const QString& proposedName,
                               const QString& extension) override;

private:
    QPointer<QWidget> window_;
};

} // namespace tdl
