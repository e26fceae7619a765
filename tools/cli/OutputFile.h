// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TextPieces.h"
#include "support/qt/TextFileSaver.h"

#include <QString>
#include <string>

namespace tdl::cli {

// Where a command's file text goes: a file written in one atomic step, or
// standard output for the path "-".
class OutputFile {
public:
    static bool isStandardOutput(const QString& path) { return path == "-"; }

    // Writes `text` as 7-bit text; on refusal prints why and returns false,
    // leaving any existing file untouched. A path the user gave follows a
    // link, as other tools do; a name the program proposes never does.
    [[nodiscard]] static bool
    save(const QString& path, const std::string& text,
         TextFileSaver::Target target = TextFileSaver::Target::ChosenPath);
    // The same for the text `source` writes, which is never held whole.
    [[nodiscard]] static bool
    save(const QString& path, const TextSource& source,
         TextFileSaver::Target target = TextFileSaver::Target::ChosenPath);
    // UTF-8 text at a path the user gave.
    [[nodiscard]] static bool saveUtf8(const QString& path, const std::string& text);
};

} // namespace tdl::cli
