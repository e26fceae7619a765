// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TextPieces.h"

#include <QString>
#include <string>

namespace tdl {

// Writes exported files: 7-bit text only, in one atomic step, so that a
// failed write never leaves a partial file and never touches an existing
// one.
class TextFileSaver {
public:
    // Whose name the path is, which decides what may stand there already.
    enum class Target {
        // A path the user typed or chose: a symbolic link is followed, as
        // every tool does, and a character device or a FIFO is written to
        // as it stands, never replaced.
        ChosenPath,
        // A name the program made up: nothing may stand there yet, and a
        // link there is refused, never followed.
        NewName,
        // A name the program made up, replacing the regular file there; a
        // link or anything other than a regular file is refused.
        ReplacedName,
    };

    // False with a one-line reason in `error` (not 7-bit text, a link or a
    // folder in the way, cannot create, cannot write, cannot commit): the
    // system's, such as "No space left on device", where it gave one.
    static bool save(const QString& path, const std::string& text, QString* error = nullptr,
                     Target target = Target::ChosenPath);
    // The text `source` writes, saved as the text joined would be, with the
    // same refusals, never held whole: it is written once to be checked and
    // once to go to the file.
    static bool save(const QString& path, const TextSource& source, QString* error = nullptr,
                     Target target = Target::ChosenPath);
    // A text in UTF-8 at a path the user chose, such as the library's
    // spreadsheet CSV: the same, without the 7-bit check.
    static bool saveUtf8(const QString& path, const std::string& text, QString* error = nullptr);
};

} // namespace tdl
