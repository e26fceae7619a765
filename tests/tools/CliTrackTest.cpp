#include "ProgramRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(test::programPath("tdl-cli"), arguments);
    test::ProgramResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "tdl-cli did not finish";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// A recorded flight travels through the simulated instrument and comes back
// as the same B records, under the proposed name.
TEST(CliTrack, ReplayedFlightComesBackWithTheSameBRecords) {
    const test::SimProcess sim({"--igc", kFixture});
    ASSERT_FALSE(sim.port().isEmpty());
    QTemporaryDir folder;
    const test::ProgramResult run = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.toStdString(), "2019-8-17-XTR-K7Q2-01.igc\n");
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
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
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
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("did not send its pilot data")) << run.err.toStdString();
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
    EXPECT_TRUE(run.err.contains("cannot save")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("7-bit")) << run.err.toStdString();
    EXPECT_EQ(readAll(target), "old content\n");
}

TEST(CliTrack, FailuresAndUsage) {
    const test::SimProcess sim({"--flights", "1", "--fault-sector", "wrong-id:2"});
    QTemporaryDir folder;
    test::ProgramResult run = runIn(folder.path(), {"--port", sim.port(), "track", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("track download of flight 1")) << run.err.toStdString();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    for (const QStringList& words :
         {QStringList{"track"}, QStringList{"track", "0"}, QStringList{"track", "65536"},
          QStringList{"track", "x"}, QStringList{"track", "1", "--format", "gpx"}}) {
        EXPECT_EQ(test::runProgram("tdl-cli", QStringList{"--port", sim.port()} + words).exitCode,
                  2)
            << words.join(' ').toStdString();
    }
}

TEST(CliLogbook, FlightsAndCsvFromTheSimulatedLogbook) {
    const test::SimProcess sim({"--flights", "2", "--fault-erased", "1", "--units", "8"});
    const test::ProgramResult flights =
        test::runProgram("tdl-cli", {"--port", sim.port(), "flights"});
    ASSERT_EQ(flights.exitCode, 0) << flights.err.toStdString();
    const QStringList titles = flights.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_TRUE(
        QRegularExpression(R"(^1: \d\d-\d\d-\d\d    \d\d:\d\d$)").match(titles[0]).hasMatch())
        << titles[0].toStdString();
    EXPECT_TRUE(titles[1].startsWith("2: "));

    const test::ProgramResult csv = test::runProgram("tdl-cli", {"--port", sim.port(), "logbook"});
    ASSERT_EQ(csv.exitCode, 0);
    const QStringList lines = csv.out.split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two rows, and the empty rest after the last LF
    EXPECT_TRUE(lines[0].startsWith("flightnumber,date,time,duration,"));
    EXPECT_TRUE(lines[1].startsWith("1,7/")); // units bit 3: month first
    EXPECT_TRUE(lines[3].isEmpty());

    QTemporaryDir folder;
    const QString path = folder.filePath("book.csv");
    ASSERT_EQ(test::runProgram("tdl-cli", {"--port", sim.port(), "logbook", "-o", path}).exitCode,
              0);
    EXPECT_EQ(QString::fromLatin1(readAll(path)), csv.out);
}

TEST(CliLogbook, BrokenAnswerFails) {
    const test::SimProcess sim({"--flights", "2", "--fault-list", "short51:2"});
    for (const char* command : {"flights", "logbook"}) {
        const test::ProgramResult run =
            test::runProgram("tdl-cli", {"--port", sim.port(), command});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains("logbook download")) << run.err.toStdString();
    }
}

TEST(CliDownloadAll, SecondRunFetchesOnlyNewFlights) {
    QTemporaryDir folder;
    const QString dir = folder.filePath("tracks");
    {
        const test::SimProcess sim({"--flights", "2", "--flight-minutes", "3"});
        const test::ProgramResult run =
            test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("download-all: 2 saved, 0 already present, 0 failed"))
            << run.err.toStdString();
    }
    const QStringList first = QDir(dir).entryList(QDir::Files);
    ASSERT_EQ(first.size(), 2);
    QFile marker(QDir(dir).filePath(first[1]));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write("kept\n");
    marker.close();

    const test::SimProcess sim({"--flights", "3", "--flight-minutes", "3"});
    const test::ProgramResult again =
        test::runProgram("tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains("download-all: 1 saved, 2 already present, 0 failed"))
        << again.err.toStdString();
    EXPECT_EQ(again.err.count("downloading"), 2) << again.err.toStdString();
    EXPECT_EQ(readAll(QDir(dir).filePath(first[1])), "kept\n");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 3);

    const test::ProgramResult forced = test::runProgram(
        "tdl-cli", {"--port", sim.port(), "download-all", "--dir", dir, "--force"});
    ASSERT_EQ(forced.exitCode, 0);
    EXPECT_TRUE(forced.err.contains("download-all: 3 saved")) << forced.err.toStdString();
    EXPECT_TRUE(readAll(QDir(dir).filePath(first[1])).startsWith("AXTR1E240\r\n"));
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
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList files = QDir(dir).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].contains("-XTR-.._.._out-01.igc")) << files[0].toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0);
}

} // namespace
} // namespace tdl

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
