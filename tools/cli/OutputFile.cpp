// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include "CliSession.h"
#include "support/SevenBitText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tdl::cli {
namespace {

// Routes a command's text to standard output or to TextFileSaver and turns a failure into one
// printed message and false. Both save() forms end in the source form; the string form wraps its
// text as a source of a single piece. For standard output a 7-bit source runs twice, first to
// check and then to write, so it must yield the same text on each run. Checking first means a
// refused text leaves no partial output behind.
bool writeToStandardOutput(const TextSource& source, bool sevenBit) {
    if (sevenBit &&
        !source([](std::string_view piece) { return SevenBitText::isSevenBit(piece); })) {
        CliSession::fail("cannot write to standard output: the text is not 7-bit text");
        return false;
    }
    const bool written = source([](std::string_view piece) {
        return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
    });
    // fwrite may only fill the buffer, so the flush is what brings out a late error such as a full
    // disk.
    if (!written || std::fflush(stdout) != 0) {
        CliSession::fail(QString("cannot write to standard output: %1").arg(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

bool OutputFile::save(const QString& path, const std::string& text, TextFileSaver::Target target) {
    return save(
        path, [&text](const TextSink& sink) { return sink(text); }, target);
}

bool OutputFile::save(const QString& path, const TextSource& source, TextFileSaver::Target target) {
    if (isStandardOutput(path)) {
        return writeToStandardOutput(source, true);
    }
    QString error;
    if (!TextFileSaver::save(path, source, &error, target)) {
        CliSession::fail(QString("cannot save %1: %2").arg(path, error));
        return false;
    }
    return true;
}

bool OutputFile::saveUtf8(const QString& path, const std::string& text) {
    if (isStandardOutput(path)) {
        return writeToStandardOutput([&text](const TextSink& sink) { return sink(text); }, false);
    }
    QString error;
    if (!TextFileSaver::saveUtf8(path, text, &error)) {
        CliSession::fail(QString("cannot save %1: %2").arg(path, error));
        return false;
    }
    return true;
}

} // namespace tdl::cli
