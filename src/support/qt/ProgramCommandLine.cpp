// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/ProgramCommandLine.h"

#include "support/ProductInfo.h"

#include <QCoreApplication>
#include <cstdio>

namespace tdl {

// Runs the shared part of a program's command line, then tells the caller whether to exit with a
// status or go on. Parsing comes first, since the option queries depend on it, and both the help
// and the error output take their usage line from the same rewritten text. If the help does not
// begin with the expected usage prefix, it is left unchanged.
QString ProgramCommandLine::helpText(const QCommandLineParser& parser, const QString& arguments0,
                                     const QString& name) {
    QString text = parser.helpText();
    const QString usage = "Usage: " + arguments0;
    if (text.startsWith(usage)) {
        text.replace(0, usage.size(), "Usage: " + name);
    }
    return text;
}

QCommandLineOption ProgramCommandLine::versionOption() {
    return QCommandLineOption({"V", "version"}, "Show the version and the licence.");
}

std::optional<int> ProgramCommandLine::process(QCommandLineParser& parser,
                                               const QStringList& arguments, const QString& name) {
    const QString arguments0 = arguments.value(0);
    if (!parser.parse(arguments)) {
        const QString help = helpText(parser, arguments0, name);
        // Only the help's first line, the usage, follows the error.
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(parser.errorText()),
                     qPrintable(help.section('\n', 0, 0)));
        return kUsageError;
    }
    // Checked before help, so the version wins when both are given.
    if (parser.isSet("version")) {
        std::fputs(ProductInfo::versionText(name.toStdString()).c_str(), stdout);
        return 0;
    }
    const QStringList names = parser.optionNames();
    if (names.contains("h") || names.contains("help") || names.contains("help-all")) {
        std::fputs(qPrintable(helpText(parser, arguments0, name)), stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace tdl
