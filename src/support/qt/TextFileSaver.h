// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace tdl {

// Writes exported files: 7-bit text (or, asked for, UTF-8) only, in one atomic step, so that a
// failed write never leaves a partial file and never touches an existing
// one. A character device or a FIFO is written to as it stands, never
// replaced.
class TextFileSaver {
public:
    // False with a one-line reason in `error` (not 7-bit text, cannot create,
    // cannot write, cannot commit): the system's, such as "No space left on
    // device", where it gave one.
    static bool save(const QString& path, const std::string& text, QString* error = nullptr);
    // The same for a text in UTF-8, such as the library's spreadsheet CSV.
    static bool saveUtf8(const QString& path, const std::string& text, QString* error = nullptr);
};

} // namespace tdl
