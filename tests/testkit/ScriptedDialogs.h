// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/connection/PortChooser.h"
#include "app/dialogs/OpenDialog.h"
#include "app/dialogs/SaveDialog.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tdl::test {

// Confirms with `path` (none: cancels) and remembers how it was asked.
class ScriptedSaveDialog final : public SaveDialog {
public:
    struct Call {
        QString title;
        QString proposedName;
        QString extension;
    };

    std::optional<QString> run(const QString& title, const QString& proposedName,
                               const QString& extension) override {
        calls.push_back({title, proposedName, extension});
        if (!path) {
            return std::nullopt;
        }
        return withExtension(*path, extension);
    }

    std::optional<QString> path;
    std::vector<Call> calls;
};

// Opens `path` (none: cancels) and remembers the extensions asked for.
class ScriptedOpenDialog final : public OpenDialog {
public:
    std::optional<QString> run(const QString&, const QString& extension) override {
        extensions.push_back(extension);
        return path;
    }

    std::optional<QString> path;
    std::vector<QString> extensions;
};

// Picks `path` (none: cancels) and remembers the candidates offered.
class ScriptedPortChooser final : public PortChooser {
public:
    std::optional<QString> run(const QStringList& candidates) override {
        offered.push_back(candidates);
        return path;
    }

    std::optional<QString> path;
    std::vector<QStringList> offered;
};

} // namespace tdl::test
