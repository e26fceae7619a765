// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace tdl {

// The conventions every program of TDL keeps on its command line: the usage
// line names the program, not the path it was started by; -V and --version
// print the name and version; an unknown option or a missing value is a
// usage error, exit status 2.
class ProgramCommandLine {
public:
    static constexpr int kUsageError = 2;

    // Parses `arguments` (the program's path first). Answers -h/--help and
    // -V/--version on standard output and returns 0; reports a usage error
    // with the usage line on standard error and returns 2; returns none when
    // the program goes on. The parser has its help option (addHelpOption)
    // and versionOption().
    [[nodiscard]] static std::optional<int>
    process(QCommandLineParser& parser, const QStringList& arguments, const QString& name);

    // -V and --version (not Qt's -v).
    [[nodiscard]] static QCommandLineOption versionOption();

    // The parser's help text with the usage line naming `name`.
    [[nodiscard]] static QString helpText(const QCommandLineParser& parser,
                                          const QString& arguments0, const QString& name);
};

} // namespace tdl
