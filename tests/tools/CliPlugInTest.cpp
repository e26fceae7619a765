// SPDX-License-Identifier: GPL-3.0-or-later
// download-all --wait and --watch against an instrument plugged in on a
// umockdev testbed: the simulated instrument answers on the emulated node.
#include "BuiltPrograms.h"
#include "device/Testbed.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace tdl {
namespace {

using test::Testbed;

// An instrument with flights 1 to `count` plugged in at USB position
// `position`, its port /dev/`tty`.
class PluggedInstrument {
public:
    // The order matters: the testbed needs the USB record before the far end of its port can be
    // asked for, and the handler and the flights are in place before start(), so the first request
    // already finds the full logbook.
    PluggedInstrument(Testbed& testbed, std::uint16_t count, const std::string& position = "1-1",
                      const std::string& tty = "ttyACM0")
        : testbed_(testbed), syspath_(test::ttySyspath(position, tty)) {
        testbed_.add(test::usbSerialRecord(position, "2504", "0300", tty, "TOV123"));
        const int farEnd = testbed_.deviceFarEnd("/dev/" + tty);
        // A failing ASSERT returns from the function, which a constructor does not allow, so this
        // is an EXPECT.
        EXPECT_GE(farEnd, 0);
        // The duplicate gives the instrument a descriptor of its own: closing it leaves the
        // testbed's descriptor open.
        instrument_ = std::make_unique<sim::SimulatedInstrument>(::dup(farEnd), "/dev/" + tty);
        instrument_->emplaceHandler<sim::PilotDataResponder>();
        for (std::uint16_t number = 1; number <= count; ++number) {
            sim::FlightGenerator::Settings settings;
            settings.minutes = 2;
            // The flight number is the seed, so flight 1 is the same in every instrument made
            // here. The watch test relies on this when a second plug-in finds flight 1 already
            // saved.
            settings.seed = number;
            instrument_->logbook().addFlight(sim::SimFlight::fromPoints(
                number, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
        }
        instrument_->start();
    }
    ~PluggedInstrument() {
        // Unplugged first, while the instrument still answers, so the program meets a device that
        // goes away and not one that falls silent.
        testbed_.unplug(syspath_);
        instrument_->stop();
    }

private:
    // A reference, so the testbed must outlive this object; in the tests it belongs to the
    // fixture, which is destroyed after the locals of the test body.
    Testbed& testbed_;
    std::string syspath_;
    std::unique_ptr<sim::SimulatedInstrument> instrument_;
};

// Processor time of a process in clock ticks (user and system).
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The second field is the process name in brackets and may itself hold spaces or brackets.
    // Reading starts two characters after the last closing bracket, at field 3, which is why the
    // count begins at 3; fields 14 and 15 are user and system time.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0;
    long system = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) {
            user = std::stol(field);
        } else if (i == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

// GoogleTest makes a new fixture for each test, so no plugged device or saved file carries over to
// the next one.
class CliPlugIn : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(Testbed::preloaded()) << "run under tests/device/run-under-umockdev";
        ASSERT_TRUE(folder.isValid());
    }

    // Returns as soon as the program is started and does not wait for it; the tests follow it
    // through its standard error and its exit code.
    std::unique_ptr<test::ChildProcess> start(const char* mode) {
        auto cli = std::make_unique<test::ChildProcess>(
            test::programPath("tdl-cli"),
            std::vector<std::string>{"download-all", mode, "--dir", dir()});
        EXPECT_TRUE(cli->started());
        return cli;
    }

    // Looks through all the error text so far, so a message printed earlier counts as seen. For a
    // message that repeats, the number of times has to be checked, as the watch test does.
    bool waitForError(test::ChildProcess& cli, const std::string& text) {
        const bool seen = cli.waitUntil([&] { return test::contains(cli.err(), text); },
                                        std::chrono::seconds(30));
        EXPECT_TRUE(seen) << "no \"" << text << "\" in:\n" << cli.err();
        return seen;
    }

    std::string dir() const { return folder.filePath("flights").toStdString(); }
    // The fixture does not create the folder; while it is missing the list is empty and the count
    // 0.
    int files() const {
        return static_cast<int>(
            QDir(QString::fromStdString(dir())).entryList({"*.igc"}, QDir::Files).size());
    }

    Testbed testbed;
    QTemporaryDir folder;
};

TEST_F(CliPlugIn, WaitSavesTheFlightsOfTheInstrumentPluggedInAndEnds) {
    const auto cli = start("--wait");
    // The plug-in below waits for this message, so the program meets the instrument as a new
    // arrival and not as one that was there at the start.
    ASSERT_TRUE(waitForError(*cli, "download-all: waiting for the instrument to be plugged in\n"));
    // Waiting blocks on the udev monitor: a second goes by without using the
    // processor.
    const long before = cpuTicks(cli->pid());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // At most a twentieth of a second of processor time: 5 ticks where the system counts 100 a
    // second. A loop that polls without pause would use close to 100.
    EXPECT_LE(cpuTicks(cli->pid()) - before, sysconf(_SC_CLK_TCK) / 20);
    // -1 stands for a program that has not ended.
    EXPECT_EQ(cli->exitCode(), -1) << "still waiting";
    EXPECT_EQ(files(), 0);

    // Stays plugged in to the end of the test, since the devices command below has to find it too.
    const PluggedInstrument plugged(testbed, 2);
    ASSERT_TRUE(cli->wait(std::chrono::seconds(60)));
    EXPECT_EQ(cli->exitCode(), 0) << cli->err();
    EXPECT_TRUE(test::contains(cli->err(), "download-all: the instrument on /dev/ttyACM0 is "
                                           "plugged in\n"))
        << cli->err();
    EXPECT_TRUE(test::contains(cli->err(), "download-all: 2 saved, 0 already present, 0 failed\n"))
        << cli->err();
    EXPECT_EQ(files(), 2);

    // The same testbed lists the instrument for `devices`.
    const test::ProgramResult devices = test::runProgram("tdl-cli", {"devices", "--json"});
    ASSERT_EQ(devices.exitCode, 0) << devices.err;
    const QJsonArray list =
        QJsonDocument::fromJson(QByteArray::fromStdString(devices.out))["instruments"].toArray();
    ASSERT_EQ(list.size(), 1) << devices.out;
    EXPECT_EQ(list[0]["path"].toString(), "/dev/ttyACM0");
    EXPECT_EQ(list[0]["usbPort"].toString(), "1-1");
    EXPECT_EQ(list[0]["serial"].toString(), "TOV123");
}

TEST_F(CliPlugIn, WatchSavesTheNewFlightsAtEveryPlugIn) {
    const auto cli = start("--watch");
    ASSERT_TRUE(waitForError(*cli, "download-all: waiting for the instrument to be plugged in\n"));
    {
        // The end of the block destroys the instrument and so unplugs it, which is what sends the
        // program back to waiting.
        const PluggedInstrument plugged(testbed, 1);
        ASSERT_TRUE(waitForError(*cli, "download-all: 1 saved, 0 already present, 0 failed\n"));
    }
    // Unplugged: it waits again.
    ASSERT_TRUE(cli->waitUntil(
        [&] { return QString::fromStdString(cli->err()).count("waiting for the instrument") == 2; },
        std::chrono::seconds(30)))
        << cli->err();
    {
        // The testbed cannot add a device twice: the second plug-in is at
        // another USB port.
        const PluggedInstrument plugged(testbed, 3, "1-2", "ttyACM1");
        // Of the three flights, number 1 has the same seed as in the first plug-in and is found in
        // the folder; 2 and 3 are new.
        ASSERT_TRUE(waitForError(*cli, "download-all: 2 saved, 1 already present, 0 failed\n"));
    }
    EXPECT_EQ(files(), 3);
    EXPECT_EQ(cli->exitCode(), -1) << "still watching";
}

// Without --dir the flights go to Flights in the documents folder, made on
// first use.
TEST_F(CliPlugIn, DefaultFolderIsFlightsInTheDocumentsFolder) {
    const PluggedInstrument plugged(testbed, 1);
    const std::string home = folder.filePath("home").toStdString();
    test::ProcessOptions options;
    // Both variables point into the temporary folder. The configuration folder there has no
    // user-dirs.dirs that could move the documents folder, so it falls back to Documents under
    // HOME.
    options.environment = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config"};
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", "/dev/ttyACM0", "download-all"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(QDir(QString::fromStdString(home + "/Documents/Flights"))
                  .entryList({"*.igc"}, QDir::Files)
                  .size(),
              1)
        << run.err;
}

} // namespace
} // namespace tdl

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
