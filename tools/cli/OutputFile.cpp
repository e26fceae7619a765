// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputFile.h"

#include "CliSession.h"
#include "support/SevenBitText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tdl::cli {
namespace {

bool writeToStandardOutput(const std::string& text) {
    if (!SevenBitText::isSevenBit(text)) {
        CliSession::fail("cannot write to standard output: the text is not 7-bit text");
        return false;
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        CliSession::fail(QString("cannot write to standard output: %1").arg(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

bool OutputFile::save(const QString& path, const std::string& text, TextFileSaver::Target target) {
    if (isStandardOutput(path)) {
        return writeToStandardOutput(text);
    }
    QString error;
    if (!TextFileSaver::save(path, text, &error, target)) {
        CliSession::fail(QString("cannot save %1: %2").arg(path, error));
        return false;
    }
    return true;
}

} // namespace tdl::cli
