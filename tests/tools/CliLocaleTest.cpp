// SPDX-License-Identifier: GPL-3.0-or-later
// What tdl-cli writes and prints for programs is the same bytes in every
// locale: files, CSV, JSON and the lines other programs read.
#include "BuiltPrograms.h"
#include "common/CompiledLocales.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace tdl {
namespace {

// Runs the same tdl-cli commands under the C locale, a German one and a mix of French and German,
// and compares their output byte for byte. The outputs of the first locale are kept by name in a
// map and serve as the reference for the later ones; the line with the download time is cut out
// first, since it changes from run to run. A second test starts both programs in a German
// environment and expects their command line messages in English.
const QString kFixture = QString(TDL_TEST_FIXTURES) + "/made-up-flight.igc";

// An IGC text without the line that tells when it was downloaded, the one
// line that differs between two runs.
std::string withoutDownloadTime(const std::string& igc) {
    std::string kept;
    std::size_t start = 0;
    while (start < igc.size()) {
        const std::size_t end = igc.find('\n', start);
        // A last line without a line feed ends at the end of the text, which also ends the loop.
        // The pieces keep their line feeds, so what remains is unchanged: "A", a download line and
        // "B" become "A" and "B".
        const std::size_t next = end == std::string::npos ? igc.size() : end + 1;
        // 15 is the length of the prefix; compare stops at the end of the text, so a shorter last
        // line is simply different.
        if (igc.compare(start, 15, "LXTR Downloaded") != 0) {
            kept.append(igc, start, next - start);
        }
        start = next;
    }
    return kept;
}

TEST(CliLocale, FilesAndMachineOutputAreTheSameBytesInEveryLocale) {
    const std::optional<std::string>& locales = test::CompiledLocales::folder();
    if (!locales) {
        GTEST_SKIP() << "no German or French locale can be built here";
    }
    // One simulator serves all the locales, so a difference in the output cannot come from
    // different flights.
    const test::SimProcess sim({"--flights", "2"});
    ASSERT_FALSE(sim.port().isEmpty());
    const std::string locpath = "LOCPATH=" + *locales;
    struct Locale {
        const char* name;
        std::vector<std::string> environment;
    };
    // LC_ALL outranks LANG and the single LC_ variables. The mixed case therefore sets the parts
    // one by one and gives LC_ALL no value.
    const Locale runs[] = {
        {"C", {"LC_ALL=C", "LANG", "LANGUAGE"}},
        {"German", {locpath, "LC_ALL=de_DE.UTF-8", "LANGUAGE=de"}},
        // Each part of the locale from elsewhere, as a desktop may set them.
        {"French, German numbers",
         {locpath, "LC_ALL", "LANG=fr_FR.UTF-8", "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=de_DE.UTF-8",
          "LC_MESSAGES=fr_FR.UTF-8", "LANGUAGE=fr:de"}},
    };
    std::map<std::string, std::string> firstRun;
    for (const Locale& run : runs) {
        SCOPED_TRACE(run.name);
        // A data folder for each locale: its library is built from nothing and does not already
        // hold the flight added under the locale before.
        const QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        test::ChildProcess::Options options;
        options.environment = run.environment;
        options.environment.push_back("XDG_DATA_HOME=" + scratch.path().toStdString());
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // has to return the text.
        const auto output = [&](const QStringList& arguments) {
            const test::ProgramResult result = test::runProgram("tdl-cli", arguments, options);
            EXPECT_EQ(result.exitCode, 0)
                << arguments.join(' ').toStdString() << ": " << result.err;
            return result.out;
        };
        const QStringList port{"--port", sim.port()};
        // The add comes before the table, whose library rows read back what it stored.
        ASSERT_EQ(test::runProgram("tdl-cli", {"library", "add", kFixture}, options).exitCode, 0);
        const std::map<std::string, std::string> outputs{
            {"IGC", withoutDownloadTime(output(port + QStringList{"track", "1", "-o", "-"}))},
            {"KML", output(port + QStringList{"track", "1", "--format", "kml", "-o", "-"})},
            {"logbook CSV", output(port + QStringList{"logbook", "-o", "-"})},
            {"logbook JSON", output(port + QStringList{"logbook", "--json"})},
            {"info JSON", output(port + QStringList{"info", "--json"})},
            {"library CSV", output({"library", "export", "-o", "-"})},
            {"library JSON", output({"library", "list", "--json"})},
            {"totals JSON", output({"library", "totals", "--by", "year", "--json"})},
            {"score JSON", output({"score", kFixture, "--rules", "xcontest", "--json"})},
        };
        for (const auto& [what, text] : outputs) {
            // Two empty outputs would be equal, so emptiness is checked apart from the comparison.
            EXPECT_FALSE(text.empty()) << what;
            // The first locale in the list fills the map, so C stays first to be the reference.
            if (firstRun.count(what) == 0) {
                firstRun[what] = text;
            } else {
                EXPECT_EQ(text, firstRun[what]) << what;
            }
        }
    }
}

// The programs' own messages on the command line stay English where the
// window would speak German: scripts read them.
TEST(CliLocale, CommandLineMessagesStayEnglishInAGermanLocale) {
    test::ProcessOptions options;
    // The offscreen platform lets the window program start without a display.
    options.environment = {"QT_QPA_PLATFORM=offscreen", "LANGUAGE=de", "LC_ALL=de_DE.UTF-8"};
    // Where no locale can be built the test still runs, with the German settings but no compiled
    // locale to point at.
    if (const std::optional<std::string>& locales = test::CompiledLocales::folder()) {
        options.environment.push_back("LOCPATH=" + *locales);
    }
    for (const std::string name : {"tdl", "tdl-cli"}) {
        SCOPED_TRACE(name);
        const test::ProgramResult unknown =
            test::runProgram(name.c_str(), {"--no-such-option"}, options);
        EXPECT_EQ(unknown.exitCode, 2);
        EXPECT_TRUE(test::contains(unknown.err, name + ": Unknown option 'no-such-option'."))
            << unknown.err;
        const test::ProgramResult help = test::runProgram(name.c_str(), {"--help"}, options);
        // The bracket after the name tells the programs apart: "Usage: tdl-cli [" does not start
        // with "Usage: tdl [".
        EXPECT_TRUE(help.out.starts_with("Usage: " + name + " [")) << help.out.substr(0, 80);
    }
}

} // namespace
} // namespace tdl
