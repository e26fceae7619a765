// SPDX-License-Identifier: GPL-3.0-or-later
// Progress on standard error: redrawn in place on a terminal, a few lines
// in a redirected file, nothing with --quiet.
#include "BuiltPrograms.h"
#include "common/SRecords.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Runs track, download-all and firmware against a simulated instrument, each with standard error
// on a terminal, redirected and silenced. A row of the table holds the command and the texts to
// look for, and its Where decides both how the child is started and which checks apply. A terminal
// must show one line redrawn after carriage returns, a redirected run a few whole lines, and a
// quiet run nothing at all.
enum class Where { Terminal, File, Quiet };

// The texts that do not belong to a row's mode are null, so they may be used only after the mode
// has been checked.
struct Case {
    const char* name;
    QStringList command;
    Where where;
    const char* redrawn;   // on a terminal: a line redrawn with this start
    const char* lineStart; // in a file: every line but the notes starts so
    const char* last;      // in a file: the last progress line
};

// Text after the last line feed is left out: "a", "b" and an unfinished "c" give two lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', start)) {
        lines.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

TEST(CliProgress, OnATerminalInAFileAndQuiet) {
    QTemporaryDir folder;
    const QString image = folder.filePath("image.s19");
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(test::s19Text(200)));
    // Closed before the runs, so that the image is wholly written when tdl-cli opens it.
    file.close();

    // The rows share one folder, so their outputs have names of their own (t, f, q). A second
    // track to the same name could find the file of the first.
    const Case cases[] = {
        {"track on a terminal",
         {"track", "1", "-o", "t.igc"},
         Where::Terminal,
         "\rflight 1: ",
         nullptr,
         nullptr},
        {"track into a file",
         {"track", "1", "-o", "f.igc"},
         Where::File,
         nullptr,
         "flight 1: ",
         "flight 1: 100 %, "},
        {"track, quiet", {"track", "1", "-o", "q.igc"}, Where::Quiet, nullptr, nullptr, nullptr},
        {"download-all on a terminal",
         {"download-all", "--dir", "t"},
         Where::Terminal,
         "\r[1/2] flight 1: ",
         nullptr,
         nullptr},
        {"download-all into a file",
         {"download-all", "--dir", "f"},
         Where::File,
         nullptr,
         "[",
         "[2/2] flight 2: saved "},
        {"download-all, quiet",
         {"download-all", "--dir", "q"},
         Where::Quiet,
         nullptr,
         nullptr,
         nullptr},
        {"firmware on a terminal",
         {"firmware", image},
         Where::Terminal,
         "\rProgramming [",
         nullptr,
         nullptr},
        {"firmware into a file",
         {"firmware", image},
         Where::File,
         nullptr,
         "Programming: ",
         "Programming: 100 %"},
        {"firmware, quiet", {"firmware", image}, Where::Quiet, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slow enough for several sectors and redraws: under a second each.
        const test::SimProcess sim({"--flights", "2", "--flight-minutes", "8", "--sample-seconds",
                                    "1", "--bytes-per-second", "12000", "--restart-ms", "0"});
        test::ProcessOptions options;
        // The relative output names in the table land in the temporary folder.
        options.workingDirectory = folder.path().toStdString();
        options.errorOnTerminal = c.where == Where::Terminal;
        QStringList arguments{"--port", sim.port()};
        // The option goes before the command word, with --port.
        if (c.where == Where::Quiet) {
            arguments << "--quiet";
        }
        const test::ProgramResult run = test::runProgram("tdl-cli", arguments + c.command, options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string& err = run.err;
        if (c.where == Where::Quiet) {
            // The whole text has to be empty, so closing notes such as the tally of download-all
            // are silenced too.
            EXPECT_EQ(err, "");
            continue;
        }
        if (c.where == Where::Terminal) {
            // The text begins with the carriage return, so this counts redraws of the line and not
            // its appearances elsewhere.
            const std::size_t redraws = QString::fromStdString(err).count(c.redrawn);
            EXPECT_GE(redraws, 3u) << err;
            // The track commands tell the time left; the firmware bar does not.
            EXPECT_EQ(test::contains(err, " left"), c.command[0] != "firmware") << err;
            EXPECT_TRUE(test::contains(err, "100 %")) << err;
            // The closing line feed puts what follows, such as the shell's prompt, on a line of
            // its own.
            EXPECT_TRUE(err.ends_with("\n")) << err;
            continue;
        }
        EXPECT_FALSE(test::contains(err, "\r")) << err;
        const std::vector<std::string> lines = linesOf(err);
        ASSERT_FALSE(lines.empty());
        // An upper bound, so that a line for each redraw does not fill a log file.
        EXPECT_LE(lines.size(), 11u) << err;
        for (const std::string& line : lines) {
            EXPECT_TRUE(line.starts_with(c.lineStart) || line.starts_with("download-all: "))
                << line;
        }
        // Searched from the end because notes may follow the progress, as the tally of
        // download-all does. If no line starts with the text, the search ends at rend().
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                       [&](const std::string& l) { return l.starts_with(c.last); });
        EXPECT_NE(last, lines.rend()) << err;
    }
}

} // namespace
} // namespace tdl

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
