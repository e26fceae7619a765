// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace tdl {

// The open dialog of the commands that read a file: a title and the one
// extension admitted (without the dot); a single file. Tests answer
// through their own implementation.
class OpenDialog {
public:
    virtual ~OpenDialog() = default;
    virtual std::optional<QString> run(const QString& title, const QString& extension) = 0;
};

// The real one: the toolkit's file dialog on the main window.
class FileOpenDialog final : public OpenDialog {
    Q_DECLARE_TR_FUNCTIONS(FileOpenDialog)

public:
    explicit FileOpenDialog(QWidget* window) : window_(window) {}
    std::optional<QString> run(const QString& title, const QString& extension) override;

private:
    QPointer<QWidget> window_;
};

} // namespace tdl
