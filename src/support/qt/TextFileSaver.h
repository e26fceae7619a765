#pragma once

#include <QString>
#include <string>

namespace tdl {

// Writes exported files: 7-bit text only, in one atomic step, so that a
// failed write never leaves a partial file and never touches an existing
// one.
class TextFileSaver {
public:
    // False with a one-line reason in `error` (not 7-bit text, cannot create,
    // cannot write, cannot commit).
    static bool save(const QString& path, const std::string& text, QString* error = nullptr);
};

} // namespace tdl
