// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuiltPrograms.h"
#include "UnwritableFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tdl {
namespace {

const QString kFixture = QString(TDL_TEST_FIXTURES) + "/made-up-flight.igc";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> bRecords(const QByteArray& igc) {
    QList<QByteArray> out;
    for (const QByteArray& line : igc.split('\n')) {
        if (line.startsWith('B')) {
            out.append(line.trimmed());
        }
    }
    return out;
}

// Runs tdl-cli in `folder`.
test::ProgramResult runIn(const QString& folder, const QStringList& arguments) {
    test::ChildProcess::Options options;
    options.workingDirectory = folder.toStdString();
    return test::runProgram("tdl-cli", arguments, options);
}

// A recorded flight travels through the simulated instrument and comes back
// as the same B records, under the proposed name.
TEST(CliTrack, ReplayedFlightComesBackWithTheSameBRecords) {
    const test::SimProcess sim({"--igc", kFixture});
    ASSERT_FALSE(sim.port().isEmpty());
    QTemporaryDir folder;
    const test::ProgramResult run = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2019-8-17-XTR-K7Q2-01.igc\n");
    const QByteArray written = readAll(folder.filePath("2019-8-17-XTR-K7Q2-01.igc"));
    const QList<QByteArray> source = bRecords(readAll(kFixture));
    ASSERT_EQ(source.size(), 90);
    EXPECT_EQ(bRecords(written), source);
    EXPECT_TRUE(written.startsWith("AXTRK7Q2\r\nHFDTE170819\r\n"));
    // The pilot data come from the instrument, not from the replayed file.
    EXPECT_TRUE(written.contains("\r\nHFPLTPILOTINCHARGE:Test Pilot\r\n"));
    EXPECT_TRUE(written.contains("\r\nLXTR TDL version Mac " TDL_VERSION_TEXT "\r\n"));
}

TEST(CliTrack, KmlToANamedFile) {
    const test::SimProcess sim({"--igc", kFixture});
    QTemporaryDir folder;
    const QString path = folder.filePath("out.kml");
    const test::ProgramResult run = test::runProgram(
        "tdl-cli", {"--port", sim.port(), "track", "1", "--format", "kml", "-o", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QByteArray kml = readAll(path);
    EXPECT_TRUE(kml.contains("    006.20642,45.90535,01823\n")) << kml.left(1200).toStdString();
    EXPECT_TRUE(kml.endsWith("</kml>\n"));
}

// A track saved after a failed pilot data read has an empty pilot header,
// as the window's does; the command says so.
TEST(CliTrack, AFailedPilotDataReadIsReported) {
    const test::SimProcess sim(
        {"--igc", kFixture, "--pilot", "Test Pilot", "--pilot-chunks", "513/100:3"});
    QTemporaryDir folder;
    const QString path = folder.filePath("out.igc");
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "track", "1", "-o", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("did not send its pilot data"), std::string::npos) << run.err;
    EXPECT_TRUE(readAll(path).contains("\r\nHFPLTPILOTINCHARGE:\r\n"));
}

// The instrument's text is written as it comes; a text that is not 7-bit
// cannot be saved, and the file that was there stays as it was.
TEST(CliTrack, TextThatIsNotSevenBitIsRefused) {
    QTemporaryDir folder;
    QByteArray igc = readAll(kFixture);
    igc.replace("AXTRK7Q2", "AXTR\xC3\xA9K7Q2");
    const QString source = folder.filePath("accent.igc");
    QFile out(source);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(igc);
    out.close();
    const test::SimProcess sim({"--igc", source});
    const QString target = folder.filePath("kept.igc");
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old content\n");
    existing.close();
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "track", "1", "-o", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(test::contains(run.err, "cannot save")) << run.err;
    EXPECT_TRUE(test::contains(run.err, "7-bit")) << run.err;
    EXPECT_EQ(readAll(target), "old content\n");
}

TEST(CliTrack, FailuresAndUsage) {
    const test::SimProcess sim({"--flights", "1", "--fault-sector", "wrong-id:2"});
    QTemporaryDir folder;
    test::ProgramResult run = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(test::contains(run.err, "track download of flight 1")) << run.err;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    for (const QStringList& words :
         {QStringList{"track"}, QStringList{"track", "0"}, QStringList{"track", "65536"},
          QStringList{"track", "x"}, QStringList{"track", "1", "--format", "gpx"}}) {
        EXPECT_EQ(test::runProgram("tdl-cli", QStringList{"--port", sim.port()} + words).exitCode,
                  2)
            << words.join(' ').toStdString();
    }
}

// "-" is standard output: the file goes down a pipe as it would into a file.
TEST(CliTrack, DashWritesTheFileToStandardOutput) {
    const test::SimProcess sim({"--igc", kFixture});
    QTemporaryDir folder;
    const test::ProgramResult piped =
        runIn(folder.path(), {"--port", sim.port(), "track", "1", "-o", "-"});
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no file named -";
    EXPECT_TRUE(piped.out.starts_with("AXTRK7Q2\r\nHFDTE170819\r\n")) << piped.out.substr(0, 60);
    EXPECT_EQ(bRecords(QByteArray::fromStdString(piped.out)), bRecords(readAll(kFixture)));

    const std::optional<std::filesystem::path> gpsbabel = test::findProgram("gpsbabel");
    if (!gpsbabel) {
        GTEST_SKIP() << "gpsbabel is not installed";
    }
    const std::string pipeline = test::programPath("tdl-cli").string() + " --port " +
                                 sim.port().toStdString() +
                                 " track 1 -o - | gpsbabel -i igc -f - -o gpx -F -";
    const test::ProgramResult gpx =
        test::runProgram("/bin/bash", {"-o", "pipefail", "-c", pipeline});
    ASSERT_EQ(gpx.exitCode, 0) << gpx.err;
    // Two tracks (pressure and GNSS altitudes) of the 90 fixes.
    EXPECT_EQ(QString::fromStdString(gpx.out).count("<trkpt "), 180) << gpx.out.substr(0, 400);
    EXPECT_TRUE(test::contains(gpx.out, "<time>2019-08-17T")) << gpx.out.substr(0, 600);
}

TEST(CliTrack, NamesTheFlightsTheLogbookHolds) {
    struct Case {
        QStringList simulator;
        const char* flight;
        std::string message;
    };
    const Case cases[] = {
        {{"--flights", "12", "--flight-minutes", "1"},
         "99",
         "tdl-cli: there is no flight 99 (the logbook holds 1 to 12)\n"},
        {{"--flights", "3", "--first-flight", "40", "--flight-minutes", "1", "--fault-erased", "1"},
         "1",
         "tdl-cli: there is no flight 1 (the logbook holds 40 to 42)\n"},
        {{"--flights", "0"}, "1", "tdl-cli: there is no flight 1 (the logbook is empty)\n"},
    };
    for (const Case& c : cases) {
        const test::SimProcess sim(c.simulator);
        QTemporaryDir folder;
        const test::ProgramResult run =
            runIn(folder.path(), {"--port", sim.port(), "track", c.flight});
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    }
}

// Flights 1 and 101 of one day would share a name: the second track does
// not replace the first one's file unless told to.
TEST(CliTrack, AnExistingFileIsKeptUnlessForced) {
    const test::SimProcess sim({"--igc", kFixture});
    QTemporaryDir folder;
    const QString path = folder.filePath("2019-8-17-XTR-K7Q2-01.igc");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("flight 101\n");
    existing.close();
    const test::ProgramResult kept = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_TRUE(kept.err.ends_with("\ntdl-cli: 2019-8-17-XTR-K7Q2-01.igc exists, kept (--force "
                                   "overwrites it, -o names another file)\n"))
        << kept.err;
    EXPECT_TRUE(kept.out.empty());
    EXPECT_EQ(readAll(path), "flight 101\n");
    const test::ProgramResult forced =
        runIn(folder.path(), {"--port", sim.port(), "track", "1", "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_TRUE(readAll(path).startsWith("AXTRK7Q2\r\n"));
}

TEST(CliLogbook, FlightsAndCsvFromTheSimulatedLogbook) {
    const test::SimProcess sim({"--flights", "2", "--fault-erased", "1", "--units", "8"});
    const test::ProgramResult flights =
        test::runProgram("tdl-cli", {"--port", sim.port(), "flights"});
    ASSERT_EQ(flights.exitCode, 0) << flights.err;
    const QStringList titles = QString::fromStdString(flights.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(
        QRegularExpression(R"(^1: \d\d-\d\d-\d\d    \d\d:\d\d$)").match(titles[0]).hasMatch())
        << titles[0].toStdString();
    EXPECT_TRUE(titles[1].startsWith("2: "));

    const test::ProgramResult csv = test::runProgram("tdl-cli", {"--port", sim.port(), "logbook"});
    ASSERT_EQ(csv.exitCode, 0);
    const QStringList lines = QString::fromStdString(csv.out).split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two rows, and the empty rest after the last LF
    EXPECT_TRUE(lines[0].startsWith("flightnumber,date,time,duration,"));
    EXPECT_TRUE(lines[1].startsWith("1,7/")); // units bit 3: month first
    EXPECT_TRUE(lines[3].isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath("book.csv");
    ASSERT_EQ(test::runProgram("tdl-cli", {"--port", sim.port(), "logbook", "-o", path}).exitCode,
              0);
    EXPECT_EQ(readAll(path).toStdString(), csv.out);
    const test::ProgramResult dash =
        runIn(folder.path(), {"--port", sim.port(), "logbook", "-o", "-"});
    EXPECT_EQ(dash.exitCode, 0);
    EXPECT_EQ(dash.out, csv.out);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("-")));
}

TEST(CliLogbook, BrokenAnswerFails) {
    const test::SimProcess sim({"--flights", "2", "--fault-list", "short51:2"});
    for (const char* command : {"flights", "logbook"}) {
        const test::ProgramResult run =
            test::runProgram("tdl-cli", {"--port", sim.port(), command});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(test::contains(run.err, "logbook download")) << run.err;
    }
}

TEST(CliDownloadAll, SecondRunFetchesOnlyNewFlights) {
    QTemporaryDir folder;
    const QString dir = folder.filePath("tracks");
    {
        const test::SimProcess sim({"--flights", "2", "--flight-minutes", "3"});
        const test::ProgramResult run =
            test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(test::contains(run.err, "download-all: 2 saved, 0 already present, 0 failed"))
            << run.err;
    }
    const QStringList first = QDir(dir).entryList(QDir::Files);
    ASSERT_EQ(first.size(), 2);
    // A line at its end tells whether the file was written again.
    QFile marker(QDir(dir).filePath(first[1]));
    ASSERT_TRUE(marker.open(QIODevice::Append));
    marker.write("LXTRkept\r\n");
    marker.close();

    const test::SimProcess sim({"--flights", "3", "--flight-minutes", "3"});
    const test::ProgramResult again =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(test::contains(again.err, "download-all: 1 saved, 2 already present, 0 failed"))
        << again.err;
    EXPECT_EQ(QString::fromStdString(again.err).count("downloading"), 2) << again.err;
    EXPECT_TRUE(readAll(QDir(dir).filePath(first[1])).endsWith("\r\nLXTRkept\r\n"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);

    const test::ProgramResult forced = test::runProgram(
        "tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir, "--force"});
    ASSERT_EQ(forced.exitCode, 0);
    EXPECT_TRUE(test::contains(forced.err, "download-all: 3 saved")) << forced.err;
    EXPECT_TRUE(readAll(QDir(dir).filePath(first[1])).startsWith("AXTR1E240\r\n"));
    EXPECT_FALSE(readAll(QDir(dir).filePath(first[1])).contains("LXTRkept"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);
}

// Flights 7 and 107 of one day: generated flight 7 (seed 1, 2 July 2025)
// and a replayed flight 107 of that day from the same logger.
TEST(CliDownloadAll, FlightsOfOneNameAreToldApartByTheLogbook) {
    QTemporaryDir folder;
    const QString replay = folder.filePath("107.igc");
    QFile igc(replay);
    ASSERT_TRUE(igc.open(QIODevice::WriteOnly));
    igc.write("AXTR1E240\r\nHFDTE020725\r\n"
              "B1500004624000N00807000EA0150001520\r\n"
              "B1500304624100N00807100EA0151001530\r\n");
    igc.close();
    const QString dir = folder.filePath("tracks");
    const test::SimProcess sim({"--first-flight", "7", "--flights", "100", "--flight-minutes", "1",
                                "--sample-seconds", "30", "--igc", replay});
    const test::ProgramResult first =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(test::contains(first.err, "download-all: 101 saved, 0 already present, 0 failed"))
        << first.err.substr(first.err.size() - 300);
    EXPECT_TRUE(test::contains(first.err, "flight 107: saved " + dir.toStdString() +
                                              "/2025-7-2-XTR-1E240-07-2.igc (2 points), with -2 "
                                              "in its name: flight 7 of the same day has the "
                                              "plain name\n"))
        << first.err;
    EXPECT_TRUE(readAll(QDir(dir).filePath("2025-7-2-XTR-1E240-07-2.igc"))
                    .contains("\r\nB1500304624100N00807100EA"));
    EXPECT_FALSE(readAll(QDir(dir).filePath("2025-7-2-XTR-1E240-07.igc"))
                     .contains("\r\nB1500304624100N00807100EA"));

    const test::ProgramResult again =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_TRUE(test::contains(again.err, "download-all: 0 saved, 101 already present, 0 failed"))
        << again.err.substr(again.err.size() - 300);
}

// The IGC text without its line of the download's time.
QByteArray withoutDownloadTime(QByteArray igc) {
    static const QRegularExpression line("LXTR Downloaded [^\r]*\r\n");
    return QString::fromLatin1(igc).remove(line).toLatin1();
}

// Ctrl-C or TERM during `track` stops it once the instrument has sent the
// rest of its run: nothing is saved, the exit status says which signal, and
// the next run gets the whole flight, byte for byte. Two Ctrl-C leave at
// once; the next run still gets the whole flight (it finds the rest of the
// old run and asks again). Against an instrument that goes on where a
// stopped run ended and one that starts again.
TEST(CliTrack, AnInterruptedDownloadLeavesTheNextOneWhole) {
    struct Case {
        const char* name;
        std::vector<int> sent;
    };
    const std::vector<Case> cases{
        {"Ctrl-C", {SIGINT}}, {"TERM", {SIGTERM}}, {"Ctrl-C twice", {SIGINT, SIGINT}}};
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "starts again" : "goes on");
        QStringList simArguments{"--flights",          "2",    "--flight-minutes", "20",
                                 "--bytes-per-second", "20000"};
        if (restarts) {
            simArguments << "--restart-stopped-tracks";
        }
        const test::SimProcess sim(simArguments);
        ASSERT_FALSE(sim.port().isEmpty());
        QTemporaryDir folder;
        const auto track = [&](const QString& name) {
            return QStringList{"--port", sim.port(), "track", "2", "-o", folder.filePath(name)};
        };
        const test::ProgramResult reference = test::runProgram("tdl-cli", track("reference.igc"));
        ASSERT_EQ(reference.exitCode, 0) << reference.err;
        const QByteArray wanted = withoutDownloadTime(readAll(folder.filePath("reference.igc")));
        ASSERT_FALSE(wanted.isEmpty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            test::ChildProcess stopped(test::programPath("tdl-cli"),
                                       test::words(track("stopped.igc")));
            ASSERT_TRUE(
                stopped.waitUntil([&] { return test::contains(stopped.err(), "flight 2: "); },
                                  std::chrono::seconds(20)))
                << stopped.err();
            for (const int number : c.sent) {
                ::kill(stopped.pid(), number);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            ASSERT_TRUE(stopped.wait(std::chrono::seconds(20)));
            EXPECT_EQ(stopped.exitCode(), 128 + c.sent.front()) << stopped.err();
            if (c.sent.size() == 1) {
                EXPECT_TRUE(test::contains(stopped.err(), "interrupted, nothing saved"))
                    << stopped.err();
            }
            EXPECT_FALSE(QFileInfo::exists(folder.filePath("stopped.igc")));

            const test::ProgramResult next =
                test::runProgram("tdl-cli", QStringList{"--verbose"} + track("next.igc"));
            ASSERT_EQ(next.exitCode, 0) << next.err;
            // Stopped by one signal, the run was finished before the exit.
            EXPECT_EQ(test::contains(next.err, "does not begin as flight 2 does"),
                      c.sent.size() > 1 && !restarts);
            EXPECT_EQ(withoutDownloadTime(readAll(folder.filePath("next.igc"))), wanted);
        }
    }
}

// Ctrl-C during download-all stops the flight under way once the instrument
// has sent the rest of its run: no file of it, the exit status says so, and
// the next run saves every flight whole.
TEST(CliDownloadAll, AnInterruptedRunLeavesTheNextOneWhole) {
    const test::SimProcess sim(
        {"--flights", "2", "--flight-minutes", "20", "--bytes-per-second", "20000"});
    ASSERT_FALSE(sim.port().isEmpty());
    QTemporaryDir folder;
    const auto run = [&](const QString& dir) {
        return QStringList{"--port", sim.port(), "download-all", "--dir", folder.filePath(dir)};
    };
    const test::ProgramResult reference = test::runProgram("tdl-cli", run("reference"));
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    test::ChildProcess stopped(test::programPath("tdl-cli"), test::words(run("flights")));
    ASSERT_TRUE(stopped.waitUntil([&] { return test::contains(stopped.err(), "downloading"); },
                                  std::chrono::seconds(20)))
        << stopped.err();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(stopped.pid(), SIGINT);
    ASSERT_TRUE(stopped.wait(std::chrono::seconds(20)));
    EXPECT_EQ(stopped.exitCode(), 128 + SIGINT) << stopped.err();
    EXPECT_TRUE(test::contains(stopped.err(), "download-all was interrupted")) << stopped.err();
    EXPECT_EQ(QDir(folder.filePath("flights")).entryList(QDir::Files).size(), 0);

    const test::ProgramResult next = test::runProgram("tdl-cli", run("flights"));
    ASSERT_EQ(next.exitCode, 0) << next.err;
    const QStringList names = QDir(folder.filePath("reference")).entryList(QDir::Files);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(QDir(folder.filePath("flights")).entryList(QDir::Files), names);
    for (const QString& name : names) {
        EXPECT_EQ(withoutDownloadTime(readAll(folder.filePath("flights/" + name))),
                  withoutDownloadTime(readAll(folder.filePath("reference/" + name))))
            << name.toStdString();
    }
}

// A logger identifier that looks like a path still names a file inside the
// chosen folder.
TEST(CliDownloadAll, NamesFromTheInstrumentStayInTheFolder) {
    QTemporaryDir folder;
    const QString dir = folder.filePath("inside");
    const test::SimProcess sim(
        {"--flights", "1", "--flight-minutes", "2", "--logger-id", "XTR../../out"});
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QStringList files = QDir(dir).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].contains("-XTR-.._.._out-01.igc")) << files[0].toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

// The name the window proposes for the replayed fixture's flight.
constexpr const char* kProposed = "2019-8-17-XTR-K7Q2-01.igc";

// A link, a dangling one or one to a file outside, at the proposed name is
// reported and never followed, --force or not, by track and download-all;
// in a shared sticky folder as well. -o follows a link, as other tools do.
TEST(CliSaves, AProposedNameIsNeverWrittenThroughALink) {
    const test::SimProcess sim({"--igc", kFixture});
    struct Case {
        const char* what;
        QStringList arguments; // "F" stands for the folder
        bool targetExists;
        bool sticky;
    };
    const Case cases[] = {
        {"track, a dangling link", {"track", "1"}, false, false},
        {"track --force, a link to a file", {"track", "1", "--force"}, true, false},
        {"track --force, another's link in a sticky folder", {"track", "1", "--force"}, true, true},
        {"download-all, a dangling link", {"download-all", "--dir", "F"}, false, false},
        {"download-all --force, a link to a file",
         {"download-all", "--dir", "F", "--force"},
         true,
         false},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        QTemporaryDir outside;
        const QString target = outside.filePath("precious.txt");
        if (c.targetExists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("precious\n");
        }
        const QString link = folder.filePath(kProposed);
        ASSERT_TRUE(QFile::link(target, link));
        if (c.sticky) {
            ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 01777), 0);
            if (::geteuid() == 0) {
                ASSERT_EQ(::lchown(link.toLocal8Bit().constData(), 65534, 65534), 0);
            }
        }
        QStringList arguments = {"--port", sim.port()};
        for (const QString& word : c.arguments) {
            arguments << (word == "F" ? folder.path() : word);
        }
        const test::ProgramResult run = runIn(folder.path(), arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.err;
        EXPECT_TRUE(test::contains(run.err, "symbolic link")) << c.what << "\n" << run.err;
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), target) << c.what;
        EXPECT_EQ(readAll(target), c.targetExists ? "precious\n" : "") << c.what;
        EXPECT_EQ(QFileInfo::exists(target), c.targetExists) << c.what;
    }

    // A path the user names follows the link.
    QTemporaryDir folder;
    const QString link = folder.filePath("chosen.igc");
    ASSERT_TRUE(QFile::link(folder.filePath("real.igc"), link));
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "track", "1", "-o", link});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(readAll(folder.filePath("real.igc")).startsWith("AXTRK7Q2\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A folder at a flight's name is no saved flight: that flight fails with
// the reason; a file of other text there is not the flight either, which is
// saved beside it.
TEST(CliSaves, OnlyAFileOfTheFlightCountsAsPresent) {
    const test::SimProcess sim({"--igc", kFixture});
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(kProposed));
    const test::ProgramResult blocked =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", folder.path()});
    EXPECT_EQ(blocked.exitCode, 1) << blocked.err;
    EXPECT_TRUE(test::contains(blocked.err, "not saved: it is a folder")) << blocked.err;
    EXPECT_TRUE(test::contains(blocked.err, "0 saved, 0 already present, 1 failed")) << blocked.err;

    ASSERT_TRUE(QDir(folder.path()).rmdir(kProposed));
    QFile other(folder.filePath(kProposed));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("notes\n");
    other.close();
    for (const char* tally : {"1 saved, 0 already present", "0 saved, 1 already present"}) {
        const test::ProgramResult run = test::runProgram(
            "tdl-cli", {"--port", sim.port(), "download-all", "--dir", folder.path()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(test::contains(run.err, tally)) << run.err;
    }
    EXPECT_EQ(readAll(folder.filePath(kProposed)), "notes\n");
    EXPECT_TRUE(readAll(folder.filePath("2019-8-17-XTR-K7Q2-01-2.igc")).startsWith("AXTRK7Q2\r\n"));
}

// A folder that takes no file is found before any track is downloaded: a
// read-only file system (root), or a folder without write permission.
TEST(CliSaves, AFolderThatTakesNoFileIsFoundBeforeDownloading) {
    QTemporaryDir folder;
    const QString dir = folder.filePath("flights");
    ASSERT_TRUE(QDir().mkpath(dir));
    const test::UnwritableFolder unwritable(dir);
    if (!unwritable.unavailable().empty()) {
        GTEST_SKIP() << unwritable.unavailable();
    }
    const test::SimProcess sim({"--flights", "2", "--flight-minutes", "2"});
    const test::ProgramResult run =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(test::contains(run.err, "cannot save files in the folder " + dir.toStdString()))
        << run.err;
    EXPECT_TRUE(test::contains(run.err, "nothing was downloaded")) << run.err;
    EXPECT_FALSE(test::contains(run.err, "downloading")) << run.err;
}

// A line break in the instrument's pilot name would forge IGC lines: the
// save is refused naming the field, by track and by download-all; the KML
// file carries no pilot data and is saved.
TEST(CliSaves, AControlCharacterInAHeaderTextRefusesTheIgcFile) {
    const test::SimProcess sim(
        {"--igc", kFixture, "--pilot", "Jane\r\nB1100004624516N00807464EA0222002208"});
    QTemporaryDir folder;
    const test::ProgramResult track = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    EXPECT_EQ(track.exitCode, 1) << track.err;
    EXPECT_TRUE(test::contains(track.err, "flight 1 is not saved: the pilot data field \"Pilot\" "
                                          "holds a control character"))
        << track.err;
    const test::ProgramResult all =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", folder.path()});
    EXPECT_EQ(all.exitCode, 1) << all.err;
    EXPECT_TRUE(test::contains(all.err, "0 saved, 0 already present, 1 failed")) << all.err;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    const test::ProgramResult kml =
        runIn(folder.path(), {"--port", sim.port(), "track", "1", "--format", "kml"});
    EXPECT_EQ(kml.exitCode, 0) << kml.err;
}

// An instrument pulled out in the middle of a download is named as the
// cause.
TEST(CliTrack, AnInstrumentPulledOutDuringTheDownloadIsNamed) {
    const test::SimProcess sim({"--igc", kFixture, "--vanish-in", "track:500"});
    QTemporaryDir folder;
    const test::ProgramResult run = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_TRUE(test::contains(run.err, "failed (the instrument was disconnected)")) << run.err;
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
} // namespace tdl

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
