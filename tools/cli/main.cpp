// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli: the command line of TDL.
#include "Commands.h"
#include "support/ProductInfo.h"

#include <QCoreApplication>
#include <cstdio>

using namespace tdl::cli;

namespace {

// The caller picks the stream: stdout for help that was asked for, stderr after an error.
void printUsage(FILE* to) {
    std::fprintf(to, "Usage: tdl-cli [--port PATH] [--verbose] COMMAND [options]\n\nCommands:\n");
    for (const CliCommand& command : allCommands()) {
        std::fprintf(to, "  %-14s %s\n", command.name, command.summary);
    }
    std::fprintf(to, "\n'tdl-cli COMMAND --help' shows a command's options.\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("tdl-cli");
    QCoreApplication::setApplicationVersion(TDL_VERSION_TEXT);

    // Global options may stand before the command; everything from the
    // command's name on belongs to the command.
    QCommandLineParser parser;
    // With "--verbose NAME --help" the parser takes --verbose and leaves NAME and --help as
    // positional words, so that --help reaches the command instead of printing the general usage.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    CliSession::addGlobalOptions(parser);
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption version({"V", "version"}, "Show the version.");
    parser.addOption(help);
    parser.addOption(version);
    // parse() only reports errors, where process() would exit by itself; the message and the
    // kUsage exit code are thus chosen here, and help and version are acted on below.
    if (!parser.parse(QCoreApplication::arguments())) {
        CliSession::fail(parser.errorText());
        printUsage(stderr);
        return kUsage;
    }
    // Tested before help and the command, so --version wins over both.
    if (parser.isSet(version)) {
        std::fputs(tdl::ProductInfo::versionText("tdl-cli").c_str(), stdout);
        return kSuccess;
    }
    QStringList words = parser.positionalArguments();
    if (parser.isSet(help) || words.isEmpty()) {
        printUsage(parser.isSet(help) ? stdout : stderr);
        return parser.isSet(help) ? kSuccess : kUsage;
    }
    // What stays in words is the command's own arguments.
    const QString name = words.takeFirst();
    CliSession session;
    // Done before the lookup, so that a command starts with the global options in place.
    session.applyGlobalOptions(parser);
    for (const CliCommand& command : allCommands()) {
        if (name == command.name) {
            // The command's result becomes the exit code of the process.
            return command.run(session, words);
        }
    }
    CliSession::fail(QString("unknown command '%1'").arg(name));
    printUsage(stderr);
    return kUsage;
}
