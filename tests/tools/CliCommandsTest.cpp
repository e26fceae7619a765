// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli's pilot and firmware commands against the simulated instrument.
#include "BuiltPrograms.h"
#include "common/SRecords.h"
#include "device/SerialPort.h"
#include "sim/FirmwareResponder.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace tdl {
namespace {

// Runs the built tdl-cli program against a simulated instrument that lives in the test's own
// process, and checks both ends: exit code and printed text on one side, the requests and firmware
// records that reached the instrument on the other. The fixture loads the instrument with the
// record built here and starts it; run() then puts the instrument's port in front of each command.
// The instrument works on a thread of its own, so tests that count firmware records first wait for
// the closing one. Exit code 2 stands for a refused command line, 1 for a run that failed.
PilotData sampleRecord() {
    PilotData record;
    record.setHeaderByte(0x7E);
    record.setFieldText(PilotData::kPilot, "Test Pilot");
    record.setFieldText(PilotData::kFrSerialNo, "001");
    record.setFieldText(PilotData::kSite, "Home Hill");
    // Bytes after a field's zero byte belong to the instrument: a change of
    // other fields keeps them.
    record.bytes()[PilotData::kGliderId.offset + 5] = 0x00;
    record.bytes()[PilotData::kGliderId.offset + 6] = 0x41;
    // 0x42 is "B". The text ends at the first zero byte, so the pilot command shows "B" and not
    // the 0x41 that lies further on.
    record.bytes()[PilotData::kGliderId.offset] = 0x42;
    // All 256 bytes are filled, which leaves no zero byte to end the text: a reader has to stop at
    // the end of the field.
    std::fill_n(record.bytes().begin() + PilotData::kPilotInfo.offset, 256, std::uint8_t{'i'});
    return record;
}

// GoogleTest builds a new fixture for each test, so request lists and record counts start empty
// and no test sees the traffic of another.
class CliCommandsTest : public ::testing::Test {
protected:
    // The handlers get their record and restart time here, before SetUp() starts the instrument's
    // thread.
    CliCommandsTest()
        : pilot(instrument.emplaceHandler<sim::PilotDataResponder>()),
          firmware(instrument.emplaceHandler<sim::FirmwareResponder>(instrument.deviceInfo())) {
        pilot.setRecord(sampleRecord());
        // A short restart keeps the tests quick. Tests that program twice sleep 200 ms between
        // runs, four times this value; raise both together.
        firmware.setRestartDuration(std::chrono::milliseconds(50));
    }

    // A fatal assertion needs a function without a return value, so the port check stands here and
    // not in the constructor. When it fails, the instrument is not started and GoogleTest skips
    // the test body.
    void SetUp() override {
        ASSERT_FALSE(instrument.slavePath().empty()) << instrument.error();
        instrument.start();
    }

    // The program ends once the closing record is written; the instrument's
    // thread may take it a moment later.
    void waitForClosingRecords(std::size_t count) {
        // The limit keeps a missing record from hanging the test. When it runs out, the loop ends
        // without a failure of its own, and the caller's comparison reports what is missing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (firmware.closingNumbers().size() < count &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    // The list is taken by value, so the caller's stays as it was. Prepending the path first and
    // "--port" second gives the right order: {"pilot"} becomes --port, path, pilot.
    test::ProgramResult run(QStringList arguments) {
        arguments.prepend(QString::fromStdString(instrument.slavePath()));
        arguments.prepend("--port");
        return test::runProgram("tdl-cli", arguments);
    }

    // WriteOnly empties an existing file first. The file is closed when the function returns, so
    // its content is complete before another program reads it.
    static void writeFile(const QString& path, const std::string& text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    // Opened without text translation, so a comparison with the result is exact to the byte.
    static std::string readFile(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Each call writes to the same name in the test's directory, so a new image replaces the last
    // one: finish the run that reads an image before writing the next.
    std::string writeImage(const std::string& text) {
        const QString path = dir.filePath("image.s19");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    // Looks at the requests as the instrument recorded them, not at what the program says it did.
    // A list of reads alone, or an empty one, gives false.
    bool anyWriteRequest() const {
        for (const PilotDataRequest& request : pilot.requests()) {
            if (request.direction == PilotDataMessage::kDirectionWrite) {
                return true;
            }
        }
        return false;
    }

    // Must stay the first member: members are built in the order of their declaration, and the two
    // references below are bound to what this object's emplaceHandler() returns.
    sim::SimulatedInstrument instrument;
    sim::PilotDataResponder& pilot;
    sim::FirmwareResponder& firmware;
    // Removed with everything in it at the end of each test.
    QTemporaryDir dir;
};

// The expected lines also fix the layout: label and padding together take 20 characters, so each
// value starts in column 21.
TEST_F(CliCommandsTest, PilotShowsTheEightFields) {
    const test::ProgramResult result = run({"pilot"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("Pilot:              Test Pilot\n"), std::string::npos);
    EXPECT_NE(result.out.find("FR serial number:   001\n"), std::string::npos);
    EXPECT_NE(result.out.find("Glider ID:          B\n"), std::string::npos);
    // The newline right after the 256th character shows that nothing from beyond the field is
    // printed.
    EXPECT_NE(result.out.find("Pilot info:         " + std::string(256, 'i') + "\n"),
              std::string::npos);
}

// The expected record starts from the same sample and takes the same two field changes, so the
// comparison holds the fields not named on the command line to their old content.
TEST_F(CliCommandsTest, PilotSetChangesOnlyTheGivenFields) {
    const test::ProgramResult result = run({"pilot", "set", "--pilot", "Jane Roe", "--site", ""});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    PilotData expected = sampleRecord();
    expected.setFieldText(PilotData::kPilot, "Jane Roe");
    expected.setFieldText(PilotData::kSite, "");
    // The record is dereferenced next, so a missing one has to end the test here.
    ASSERT_TRUE(pilot.record());
    EXPECT_TRUE(*pilot.record() == expected);
    EXPECT_NE(result.out.find("The instrument holds:\nPilot:              Jane Roe\n"),
              std::string::npos);
}

// Each refusal has to come from the command line alone, before the port sees any traffic: exit
// code 2, a message with the reason, and an empty request list.
TEST_F(CliCommandsTest, PilotSetRefusesBeforeSendingAnything) {
    struct Case {
        const char* name;
        QStringList arguments;
        // Only a part of the message, searched for in the error output, so a case states no more
        // than what tells its reason.
        const char* message;
    };
    // The lengths sit one above what the field takes, such as 32 against 31 for the glider type
    // and 256 against 255 for the info.
    const Case cases[] = {
        {"PilotOf64", {"--pilot", QString(64, 'p')}, "--pilot: the text has 64 characters"},
        {"SerialOf4", {"--fr-serial", "1234"}, "--fr-serial: the text has 4 characters"},
        {"GliderTypeOf32", {"--glider-type", QString(32, 'g')}, "takes at most 31"},
        {"InfoOf256", {"--info", QString(256, 'x')}, "takes at most 255"},
        {"Accent", {"--site", QString::fromUtf8("Col d\xC3\xA9")}, "outside 7-bit text"},
        // A line break would forge a header line in every later IGC file.
        {"LineBreak", {"--pilot", "Evil\r\nHFPLTPILOTINCHARGE:Mallory"}, "a control character"},
        {"Tab", {"--site", "Col\tdu Lac"}, "--site: the text holds a control character"},
        {"Delete", {"--glider-id", QString("AB") + QChar(0x7F)}, "a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramResult result = run(QStringList{"pilot", "set"} + c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Not even a read may have happened. One instrument serves all the cases, so the list has
        // to stay empty through the whole loop.
        EXPECT_TRUE(pilot.requests().empty());
    }
    // The other side of the limit: 64 characters were refused above, 63 have to pass. Without this
    // run a limit set too low would go unnoticed.
    const test::ProgramResult longest = run({"pilot", "set", "--pilot", QString(63, 'p')});
    EXPECT_EQ(longest.exitCode, 0) << longest.err;
}

// A set changes single fields inside a whole record, so it needs the record the instrument holds.
// Writing after a broken read would put whatever had arrived in place of the fields the user did
// not name. The exit code is 1 and not 2, as the command line itself was good.
TEST_F(CliCommandsTest, PilotSetWritesNothingAfterAFailedRead) {
    pilot.setChunkPlan({{513, 100, 3}});
    const test::ProgramResult result = run({"pilot", "set", "--pilot", "Jane Roe"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("nothing was written"), std::string::npos) << result.err;
    // The message above is the program's word; the instrument's own list confirms that no write
    // arrived.
    EXPECT_FALSE(anyWriteRequest());
}

// A port held by another program, and paths that are no ports: exit 1
// with the reason, and not a byte sent or written.
TEST_F(CliCommandsTest, RefusesABusyPortAndWhatIsNotAPort) {
    const std::string port = instrument.slavePath();
    PortOpenError error;
    // This open port is what makes the instrument busy, so it has to outlive the run below. It
    // stays open to the end of the test, which does not touch the second half: that names another
    // path.
    const std::unique_ptr<SerialPort> held = SerialPort::open(port, error);
    ASSERT_NE(held, nullptr) << error.reason;
    const test::ProgramResult busy = run({"info"});
    EXPECT_EQ(busy.exitCode, 1);
    // Compared as a whole, so a second message or a stray progress line would fail too.
    EXPECT_EQ(busy.err, "tdl-cli: the instrument at " + port + " is in use by another program\n");
    EXPECT_EQ(instrument.deviceInfo().requestsServed(), 0);

    // The second half points --port at an ordinary file, once with a command that reads and once
    // with one that writes. The content is compared after each, as an open that truncates would
    // already destroy it.
    const QString notes = dir.filePath("notes.txt");
    const std::string text = "my notes\n";
    writeFile(notes, text);
    for (const QStringList& command :
         {QStringList{"info"}, QStringList{"pilot", "set", "--pilot", "Jane Roe"}}) {
        // Calls runProgram() directly because run() would put the instrument's port in front.
        const test::ProgramResult result =
            test::runProgram("tdl-cli", QStringList{"--port", notes} + command);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, "tdl-cli: " + notes.toStdString() + " is not a serial port\n");
        EXPECT_EQ(readFile(notes), text);
    }
}

TEST_F(CliCommandsTest, FirmwareProgramsEveryLine) {
    // With 251 lines the last progress step comes at 99 %; the bar of a
    // finished run still ends full.
    std::vector<std::uint16_t> closing;
    // The instrument's line list grows over both runs, so the count expected is a running total:
    // 120 after the first run, 371 after the second.
    std::size_t sent = 0;
    for (const std::uint16_t lines : {std::uint16_t{120}, std::uint16_t{251}}) {
        SCOPED_TRACE(lines);
        const test::ProgramResult result =
            run({"firmware", QString::fromStdString(writeImage(test::s19Text(lines)))});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_NE(result.err.find("100 %"), std::string::npos) << result.err;
        sent += lines;
        // After a complete run the closing record carries the number of the last line, which
        // equals the line count; the list ends as 120, 251.
        closing.push_back(lines);
        // The closing record comes after the lines, so once it has arrived the line count checked
        // next is final.
        waitForClosingRecords(closing.size());
        EXPECT_EQ(firmware.lines().size(), sent);
        EXPECT_EQ(firmware.closingNumbers(), closing);
        // The instrument restarts on the closing record (50 ms here).
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

// An old firmware brings a warning but does not stop the transfer: both runs program their image
// and exit with 0.
TEST_F(CliCommandsTest, FirmwareSaysHowManyLinesAndWarnsOfOldFirmware) {
    struct Case {
        std::uint16_t firmwareVersion;
        std::uint16_t lines;
        const char* out;
        bool warned;
    };
    const Case cases[] = {
        // A complete image holds a data record and its termination record,
        // so no image programs a single line.
        {1300, 2, "Programmed 2 lines; the instrument restarts.\n", true},
        {1301, 3, "Programmed 3 lines; the instrument restarts.\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Changed on the running instrument, and before the program starts, so this run already
        // reads the new version.
        instrument.deviceInfo().setFirmwareVersion(c.firmwareVersion);
        const test::ProgramResult result =
            run({"firmware", QString::fromStdString(writeImage(test::s19Text(c.lines)))});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, c.out);
        // Comparing "found" with the expected flag checks both directions: the warning has to
        // appear for 1300, shown as 1.300, and has to be absent for 1301.
        EXPECT_EQ(result.err.find("tdl-cli: The firmware your device has installed (1.300) is too "
                                  "old. Please update it.\n") != std::string::npos,
                  c.warned)
            << result.err;
        // c refers into the array, so its address equals the array's start for the first case
        // alone. Closing records add up over the runs: wait for one, then for two.
        waitForClosingRecords(&c == cases ? 1 : 2);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}

TEST_F(CliCommandsTest, FirmwareReportsTheRejectedLine) {
    firmware.setRejectLine(4, 7);
    const test::ProgramResult result =
        run({"firmware", QString::fromStdString(writeImage(test::s19Text(20)))});
    EXPECT_EQ(result.exitCode, 1);
    waitForClosingRecords(1);
    EXPECT_NE(result.err.find("firmware line number 4 (of 20 lines) was not accepted: status 7"),
              std::string::npos)
        << result.err;
    // A transfer that stops early is closed as well, and its closing record carries the line where
    // it stopped: 4, not the 20 of a complete run.
    EXPECT_EQ(firmware.closingNumbers(), std::vector<std::uint16_t>{4});
}

TEST_F(CliCommandsTest, FirmwareRefusesABrokenImage) {
    // Five good lines, then one cut short: the count 13 in hexadecimal announces 19 bytes, but
    // only four follow, the address 0000 and FFFF.
    const std::string text = test::s19Text(5) + "S1130000FFFF\n";
    const test::ProgramResult result = run({"firmware", QString::fromStdString(writeImage(text))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("The firmware file is not correct"), std::string::npos);
    EXPECT_NE(result.err.find("line number 6 is not a well-formed S-record"), std::string::npos)
        << result.err;
    // The fault is in the last line, yet the five good ones before it were not sent either: the
    // whole image is checked before the transfer begins.
    EXPECT_TRUE(firmware.lines().empty());
    EXPECT_TRUE(firmware.closingNumbers().empty());
}

// A device that never ends or a FIFO nobody writes to is refused at once,
// before anything reaches the instrument.
TEST_F(CliCommandsTest, FirmwareReadsOnlyARegularFileOfBoundedSize) {
    const QString fifo = dir.filePath("fifo.s19");
    // A plain open of a FIFO for reading waits until a writer comes, and here none does. The
    // refusal therefore has to rest on the type of the file, not on an attempt to read it.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    for (const QString& path : {QString("/dev/zero"), fifo}) {
        const test::ProgramResult result = run({"firmware", path});
        EXPECT_EQ(result.exitCode, 1) << path.toStdString();
        EXPECT_NE(result.err.find("cannot read " + path.toStdString() +
                                  ": it is not a regular file; nothing was sent"),
                  std::string::npos)
            << result.err;
        EXPECT_TRUE(firmware.lines().empty());
    }
}

// The JSON says only what the logbook knows: a start that cannot be is
// null with the instrument's numbers beside it, and positions, which carry
// no hemisphere, are named unsigned.
TEST_F(CliCommandsTest, JsonGivesNullForAnImpossibleStartAndUnsignedPositions) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 2;
    settings.south = true;
    settings.west = true;
    sim::SimFlight possible = sim::SimFlight::fromPoints(
        1, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{});
    // The copies keep the good track; only their logbook entries are changed, so the entry alone
    // decides what the JSON says of the start.
    sim::SimFlight impossible = possible;
    impossible.entry.flightNumber = 2;
    // Month 13, day 0, hour 25 and minute 61 are each out of range. The year counts from 2000, and
    // its 255 has to come back unchanged in startFields.
    impossible.entry.year = 255;
    impossible.entry.month = 13;
    impossible.entry.day = 0;
    impossible.entry.hour = 25;
    impossible.entry.minute = 61;
    sim::SimFlight leapDay = possible;
    leapDay.entry.flightNumber = 3;
    // Each number here is within its own range and only the combination is impossible, so a check
    // of one field at a time would let it pass.
    leapDay.entry.year = 25; // 2025 has no 29 February
    leapDay.entry.month = 2;
    leapDay.entry.day = 29;
    for (sim::SimFlight* flight : {&possible, &impossible, &leapDay}) {
        instrument.logbook().addFlight(*flight);
    }
    for (const char* command : {"flights", "logbook"}) {
        SCOPED_TRACE(command);
        const test::ProgramResult result = run({command, "--json"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        QJsonParseError error;
        const QJsonArray flights =
            QJsonDocument::fromJson(QByteArray::fromStdString(result.out), &error).array();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << result.out;
        // The elements are picked by index below, in the order the flights were added, so a wrong
        // count has to end the test.
        ASSERT_EQ(flights.size(), 3);
        EXPECT_TRUE(flights[0].toObject()["start"].isString());
        // A usable start comes without the raw numbers; they stand in for it and do not repeat it.
        EXPECT_FALSE(flights[0].toObject().contains("startFields"));
        EXPECT_TRUE(flights[1].toObject()["start"].isNull());
        EXPECT_EQ(
            flights[1].toObject()["startFields"].toObject(),
            (QJsonObject{
                {"yearSince2000", 255}, {"month", 13}, {"day", 0}, {"hour", 25}, {"minute", 61}}));
        EXPECT_TRUE(flights[2].toObject()["start"].isNull());
    }
    const test::ProgramResult logbook = run({"logbook", "--json"});
    const QJsonObject launch = QJsonDocument::fromJson(QByteArray::fromStdString(logbook.out))
                                   .array()[0]
                                   .toObject()["launch"]
                                   .toObject();
    // The whole list of names is compared, so a plain "latitude" beside the unsigned one would
    // fail.
    EXPECT_EQ(launch.keys(), (QStringList{"unsignedLatitude", "unsignedLongitude"}));
    EXPECT_GT(launch["unsignedLatitude"].toDouble(), 0) << "a southern flight's degrees";
    EXPECT_GT(launch["unsignedLongitude"].toDouble(), 0) << "a western flight's degrees";
}

// Flights 7 and 107 fly on two days, but the instrument's track header of
// both carries the first day: one proposed name. Each is saved, the second
// under "-2", and a later run finds both present.
TEST_F(CliCommandsTest, TwoFlightsWhoseHeadersCarryOneDateAreBothSaved) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = 2;
    settings.launchTime = 1751450400; // 2 July 2025, 10:00
    const sim::SimFlight seven = sim::SimFlight::fromPoints(
        7, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{});
    // Two hours later is 12:00 on the same day, so both tracks carry 2 July while their times
    // differ.
    settings.launchTime += 2 * 3600;
    settings.seed = 2;
    // The file name shows two digits for the flight number, so 7 and 107 both end in "-07". With
    // the same date and serial number the two proposed names are equal.
    sim::SimFlight hundredSeven = sim::SimFlight::fromPoints(
        107, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{});
    hundredSeven.entry.day = 3; // the logbook's day; the track says 2 July
    instrument.logbook().addFlight(seven);
    instrument.logbook().addFlight(hundredSeven);

    const test::ProgramResult first = run({"download-all", "--dir", dir.path()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("download-all: 2 saved, 0 already present, 0 failed"),
              std::string::npos)
        << first.err;
    const QStringList files = QDir(dir.path()).entryList({"*.igc"}, QDir::Files);
    // The list is sorted by name, and "-" comes before "." in the character order, so the "-2"
    // file stands first.
    EXPECT_EQ(files, (QStringList{"2025-7-2-XTR-1E240-07-2.igc", "2025-7-2-XTR-1E240-07.igc"}));

    // A taken name alone does not settle whether a flight is present: the run has to find flight
    // 107 again in the "-2" file, or each run would save one more copy.
    const test::ProgramResult again = run({"download-all", "--dir", dir.path()});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.err.find("download-all: 0 saved, 2 already present, 0 failed"),
              std::string::npos)
        << again.err;
    EXPECT_EQ(QDir(dir.path()).entryList({"*.igc"}, QDir::Files), files);
}

// One read of the pilot data serves every flight of a run.
TEST_F(CliCommandsTest, DownloadAllReadsThePilotDataOnce) {
    for (std::uint16_t number = 1; number <= 3; ++number) {
        sim::FlightGenerator::Settings settings;
        settings.minutes = 2;
        settings.seed = number;
        instrument.logbook().addFlight(sim::SimFlight::fromPoints(
            number, sim::FlightGenerator::generate(settings), sim::SimFlightHeader{}));
    }
    const test::ProgramResult result = run({"download-all", "--dir", dir.path()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("download-all: 3 saved"), std::string::npos) << result.err;
    // Three flights were saved, but the instrument saw a single pilot data request.
    EXPECT_EQ(pilot.requests().size(), 1u);
    const QStringList files = QDir(dir.path()).entryList({"*.igc"}, QDir::Files);
    ASSERT_EQ(files.size(), 3);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The line breaks on both sides tie the match to one complete header line. The name comes
        // from sampleRecord(), so the single read has reached every file.
        EXPECT_TRUE(file.readAll().contains("\r\nHFPLTPILOTINCHARGE:Test Pilot\r\n"))
            << name.toStdString();
    }
}

} // namespace
} // namespace tdl
