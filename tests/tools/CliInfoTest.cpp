#include "ProgramRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tdl {
namespace {

TEST(CliInfo, PrintsWhatTheSimulatedInstrumentReports) {
    const test::SimProcess sim(
        {"--serial", "ABC123", "--firmware", "1420", "--battery", "41", "--units", "63"});
    ASSERT_FALSE(sim.port().isEmpty());
    const test::ProgramResult run = test::runProgram("tdl-cli", {"--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "Serial number: ABC123\n"
                                     "Firmware:      1.420 (1420)\n"
                                     "Battery:       4.1 V\n"
                                     "Units byte:    0x3F\n");
}

// The command line takes on the user's locale; a German one writes decimal
// commas, which must not reach the figures.
TEST(CliInfo, FiguresKeepTheirDecimalPointInAnyLocale) {
    const QTemporaryDir locales;
    ASSERT_TRUE(locales.isValid());
    QProcess build;
    build.start("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.path() + "/de_DE.UTF-8"});
    if (!build.waitForFinished(30000) || build.exitStatus() != QProcess::NormalExit ||
        build.exitCode() != 0) {
        GTEST_SKIP() << "no German locale can be built here";
    }
    const test::SimProcess sim({"--firmware", "1420", "--battery", "41"});
    ASSERT_FALSE(sim.port().isEmpty());
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LOCPATH", locales.path());
    environment.insert("LC_ALL", "de_DE.UTF-8");
    cli.setProcessEnvironment(environment);
    cli.start(test::programPath("tdl-cli"), {"--port", sim.port(), "info"});
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(cli.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Firmware:      1.420 (1420)\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("Battery:       4.1 V\n")) << out.toStdString();
}

TEST(CliInfo, SilentInstrumentFailsWithAClearMessage) {
    const test::SimProcess sim({"--fault", "silent:2"});
    ASSERT_FALSE(sim.port().isEmpty());
    const test::ProgramResult run = test::runProgram("tdl-cli", {"info", "--port", sim.port()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(sim.port())) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("does not answer")) << run.err.toStdString();
}

// The units byte is printed only when it came; a 0 for a failed read would
// pass for a unit setting.
TEST(CliInfo, AUnitsByteThatDidNotComeIsNotPrinted) {
    const test::SimProcess sim({"--units", "0", "--vanish-in", "units:1"});
    ASSERT_FALSE(sim.port().isEmpty());
    const test::ProgramResult run = test::runProgram("tdl-cli", {"--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out.toStdString(), "Serial number: 1E240\n"
                                     "Firmware:      1.301 (1301)\n"
                                     "Battery:       3.9 V\n");
    EXPECT_EQ(run.err.toStdString(), "tdl-cli: the instrument on " + sim.port().toStdString() +
                                         " did not send its units byte\n");
}

TEST(CliInfo, PortThatCannotBeOpenedNamesPathAndReason) {
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", "/dev/tdl-no-such-port", "info"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(),
              "tdl-cli: cannot open /dev/tdl-no-such-port: No such file or directory\n");
}

TEST(CliInfo, UsageErrorsExitWithTwo) {
    EXPECT_EQ(test::runProgram("tdl-cli", {}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"no-such-command"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"info", "--no-such-option"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"info", "extra"}).exitCode, 2);
    EXPECT_EQ(test::runProgram("tdl-cli", {"--help"}).exitCode, 0);
}

TEST(CliInfo, CommandHelpNamesTheCommand) {
    for (const char* command : {"info", "devices"}) {
        const test::ProgramResult run = test::runProgram("tdl-cli", {command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.startsWith(QString("Usage: tdl-cli %1 [options]").arg(command)))
            << run.out.toStdString();
    }
}

TEST(CliInfo, VerboseMirrorsTheDiagnosticLog) {
    const test::SimProcess sim;
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--verbose", "--port", sim.port(), "info"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("tdl: Initializing device"));
    EXPECT_TRUE(run.err.contains("tdl: deviceWriteData: 01"));
}

} // namespace
} // namespace tdl

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
