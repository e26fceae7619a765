// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltPrograms.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Starts a simulated instrument as a process of its own, passes its port to tdl-cli and judges the
// run by exit code, output and error output alone. The simulator's options set what the instrument
// reports or how it fails, so each expected text follows from the options given or from the
// simulator's defaults. Most tests are about the info command; one holds tdl, tdl-sim and tdl-cli
// to the same command-line rules. An exit code of 0 means success, 1 a port or instrument that
// failed, 2 a command line that was refused.
TEST(CliInfo, PrintsWhatTheSimulatedInstrumentReports) {
    const test::SimProcess sim(
        {"--serial", "ABC123", "--firmware", "1420", "--battery", "41", "--units", "63"});
    // Without a port the program below would fail for a reason that has nothing to do with this
    // test.
    ASSERT_FALSE(sim.port().isEmpty());
    const test::ProgramResult run = test::runProgram("tdl-cli", {"--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The options come back converted: 1420 as 1.420, the battery's 41 tenths as 4.1 V, and 63 in
    // hexadecimal as 0x3F.
    EXPECT_EQ(run.out, "Serial number: ABC123\n"
                       "Firmware:      1.420 (1420)\n"
                       "Battery:       4.1 V\n"
                       "Units byte:    0x3F\n");
}

// The command line takes on the user's locale; a German one writes decimal
// commas, which must not reach the figures.
TEST(CliInfo, FiguresKeepTheirDecimalPointInAnyLocale) {
    // The locale is built into a directory of the test's own, so the system need not have a German
    // one installed.
    const QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    const std::optional<std::filesystem::path> localedef = test::findProgram("localedef");
    // The order matters: the path is dereferenced only after it is known to be there. A localedef
    // that is missing or fails skips the test, since neither says anything about tdl-cli.
    if (!localedef || test::runProgram(*localedef, {"-i", "de_DE", "-f", "UTF-8",
                                                    locales.path().toStdString() + "/de_DE.UTF-8"})
                              .exitCode != 0) {
        GTEST_SKIP() << "no German locale can be built here";
    }
    const test::SimProcess sim({"--firmware", "1420", "--battery", "41"});
    ASSERT_FALSE(sim.port().isEmpty());
    test::ChildProcess::Options options;
    // LOCPATH makes the C library look for locales in the new directory, and LC_ALL outranks LANG
    // and the other LC_ variables. Its value has to match the name of the directory localedef
    // wrote.
    options.environment = {"LOCPATH=" + locales.path().toStdString(), "LC_ALL=de_DE.UTF-8"};
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "info"}, options);
    // With a decimal comma this would read 1,420, and the battery 4,1 V.
    EXPECT_TRUE(test::contains(run.out, "Firmware:      1.420 (1420)\n")) << run.out;
    EXPECT_TRUE(test::contains(run.out, "Battery:       4.1 V\n")) << run.out;
}

TEST(CliInfo, SilentInstrumentFailsWithAClearMessage) {
    const test::SimProcess sim({"--fault", "silent:2"});
    ASSERT_FALSE(sim.port().isEmpty());
    // The port follows the command here, while other tests put it in front; both orders have to
    // work.
    const test::ProgramResult run = test::runProgram("tdl-cli", {"info", "--port", sim.port()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(test::contains(run.err, sim.port().toStdString())) << run.err;
    EXPECT_TRUE(test::contains(run.err, "does not answer")) << run.err;
}

// The units byte is printed only when it came; a 0 for a failed read would
// pass for a unit setting.
TEST(CliInfo, AUnitsByteThatDidNotComeIsNotPrinted) {
    const test::SimProcess sim({"--units", "0", "--vanish-in", "units:1"});
    ASSERT_FALSE(sim.port().isEmpty());
    const test::ProgramResult run = test::runProgram("tdl-cli", {"--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 1);
    // What was read before the failure is still printed, although the exit code is 1. The whole
    // output is compared, so a fourth line for the units byte would fail. Serial number, firmware
    // and battery were not set above: these are the simulator's defaults.
    EXPECT_EQ(run.out, "Serial number: 1E240\n"
                       "Firmware:      1.301 (1301)\n"
                       "Battery:       3.9 V\n");
    EXPECT_EQ(run.err, "tdl-cli: the instrument on " + sim.port().toStdString() +
                           " did not send its units byte\n");
}

TEST(CliInfo, PortThatCannotBeOpenedNamesPathAndReason) {
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", "/dev/tdl-no-such-port", "info"});
    EXPECT_EQ(run.exitCode, 1);
    // The reason after the colon is the system's own text for a path that does not exist.
    EXPECT_EQ(run.err, "tdl-cli: cannot open /dev/tdl-no-such-port: No such file or directory\n");
}

// A wrong call gives 2, so that a script can tell it from an instrument that failed. Help that was
// asked for is no error and gives 0.
TEST(CliInfo, UsageErrorsExitWithTwo) {
    EXPECT_EQ(test::runProgram("tdl-cli", {}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"no-such-command"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"info", "--no-such-option"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"info", "extra"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"--help"}).exitCode, 0);
}

// The three programs keep one convention on their command lines.
TEST(Programs, VersionUsageLineAndUnknownOptions) {
    test::ProcessOptions options;
    // Lets a program with windows start on a machine without a display.
    options.environment = {"QT_QPA_PLATFORM=offscreen"};
    for (const std::string name : {"tdl", "tdl-sim", "tdl-cli"}) {
        SCOPED_TRACE(name);
        for (const char* word : {"-V", "--version"}) {
            const test::ProgramResult version = test::runProgram(name.c_str(), {word}, options);
            EXPECT_EQ(version.exitCode, 0) << word;
            // TDL_VERSION_TEXT is a string literal, joined to its neighbours when the test is
            // compiled. The output has to start with exactly the name, a space and this version.
            EXPECT_TRUE(version.out.starts_with(name + " " TDL_VERSION_TEXT "\n")) << word;
            EXPECT_NE(version.out.find("GPL-3.0-or-later"), std::string::npos) << word;
        }
        const test::ProgramResult help = test::runProgram(name.c_str(), {"--help"}, options);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.starts_with("Usage: " + name + " [")) << help.out.substr(0, 80);
        // tdl-cli's help lists its commands; its man page has the options.
        if (name != "tdl-cli") {
            EXPECT_TRUE(test::contains(help.out, "  -V, --version ")) << help.out;
        }
        // Only the capital -V asks for the version; the small letter is refused as an unknown
        // option by all three.
        EXPECT_EQ(test::runProgram(name.c_str(), {"-v"}, options).exitCode, 2);
        const test::ProgramResult unknown =
            test::runProgram(name.c_str(), {"--no-such-option"}, options);
        EXPECT_EQ(unknown.exitCode, 2);
        // The usage line has to follow the message directly, and the option is named without its
        // dashes.
        EXPECT_TRUE(test::contains(
            unknown.err, name + ": Unknown option 'no-such-option'.\nUsage: " + name + " ["))
            << unknown.err;
    }
}

// Below 1.301 the instrument's firmware is too old for TDL; info says so
// as the window does, and still prints what it read.
TEST(CliInfo, WarnsOfFirmwareTooOld) {
    struct Case {
        const char* firmware;
        std::string err;
    };
    // 1300 and 1301 stand on either side of the limit. 2000 catches a comparison of the last three
    // digits alone, as 000 is below 301.
    const Case cases[] = {
        {"1300", "tdl-cli: The firmware your device has installed (1.300) is too old. Please "
                 "update it.\n"},
        {"1301", ""},
        {"2000", ""},
    };
    for (const Case& c : cases) {
        const test::SimProcess sim({"--firmware", c.firmware});
        const test::ProgramResult run = test::runProgram("tdl-cli", {"--port", sim.port(), "info"});
        // The warning does not turn the run into a failure, so scripts that read the figures keep
        // working with an old instrument.
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, c.err) << c.firmware;
        EXPECT_TRUE(test::contains(run.out, "Serial number: 1E240\n")) << run.out;
    }
}

// No port is given, so the help of a command has to come without an instrument.
TEST(CliInfo, CommandHelpNamesTheCommand) {
    for (const char* command : {"info", "devices"}) {
        const test::ProgramResult run = test::runProgram("tdl-cli", {command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.starts_with(std::string("Usage: tdl-cli ") + command + " [options]"))
            << run.out;
    }
}

TEST(CliInfo, VerboseMirrorsTheDiagnosticLog) {
    const test::SimProcess sim;
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--verbose", "--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 0);
    // The log lines go to the error output with "tdl: " in front, apart from the figures on the
    // standard output.
    EXPECT_TRUE(test::contains(run.err, "tdl: Initializing device"));
    EXPECT_TRUE(test::contains(run.err, "tdl: deviceWriteData: 01"));
}

} // namespace
} // namespace tdl

// The application object is built before the first test and lives until the last has ended. It
// keeps a reference to argc, so it needs variables that outlive it, as the parameters of main do.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
