// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli library run as a pilot runs it: totals read back as JSON, a kill in
// the middle of an add, and a library on a full disk.
#include "BuiltPrograms.h"
#include "library/LibraryFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace tdl {
namespace {

namespace fs = std::filesystem;
using test::runProgram;

// Runs the built tdl-cli as a child process on SQLite library files in a temporary folder, then
// checks its exit status, its messages, its JSON and the rows read straight from the database. The
// library of each test starts with the style files of writeStyles, which give five flights;
// writeManyFlights makes the large second batch that the kill and full-disk tests try to add.
// Those two tests hold an add to be one unit: afterwards the library has its old five flights or,
// if the add got through before the kill, the whole batch as well. Runs name their library with
// --library, so they work on the test's own file.
QStringList libraryCommand(const fs::path& library, const QStringList& words) {
    return QStringList{"library", "--library", QString::fromStdString(library.string())} + words;
}

// The answers of a query, one text per row.
std::vector<std::string> query(const fs::path& database, const char* sql) {
    // A failure comes back as a row of text too, so a caller that compares rows fails and shows
    // the reason.
    std::vector<std::string> rows;
    sqlite3* handle = nullptr;
    // Opened read-only and without the create flag, so a missing library is an error here and not
    // a new empty database.
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed on
        // this path as well.
        sqlite3_close(handle);
        return {"cannot open"};
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            // SQLite gives a null pointer for an SQL NULL, which a std::string cannot be built
            // from. The text is copied because the next step invalidates it.
            rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
    } else {
        // The message belongs to the connection, so it is copied before the handle is closed.
        rows.emplace_back(sqlite3_errmsg(handle));
    }
    // Finalizing comes before closing, since sqlite3_close refuses a connection with open
    // statements. After a failed prepare the statement is null, and finalizing it does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return rows;
}

// `count` different flights (the A record tells them apart).
void writeManyFlights(const fs::path& folder, int count) {
    for (int i = 0; i < count; ++i) {
        // The first line of the plain flight is cut off after its line feed and replaced: for i =
        // 7 the text is "AXXX7", a line feed and the unchanged rest.
        const std::string text = "AXXX" + std::to_string(i) + "\n" +
                                 test::kPlainFlight.substr(test::kPlainFlight.find('\n') + 1);
        test::writeFile(folder / ("flight-" + std::to_string(i) + ".igc"), text);
    }
}

// The three groupings divide the same five flights, so the rows of each add up to 5 flights, 14700
// seconds and 3.706 km; by year that is 6300 + 1800 + 5400 + 1200 seconds. A change to the style
// files must keep all three tables in step.
TEST(CliLibrary, TotalsAsJsonMatchTheHandCountedAnswers) {
    test::TemporaryDirectory dir;
    test::writeStyles(dir.path() / "flights");
    const fs::path library = dir.path() / "logbook.sqlite";
    const test::ProgramResult added = runProgram(
        "tdl-cli",
        libraryCommand(library,
                       {"add", QString::fromStdString((dir.path() / "flights").string())}));
    // One file is not IGC: said, and the status says so; the others are in.
    EXPECT_EQ(added.exitCode, 1);
    EXPECT_TRUE(test::contains(added.err, "broken.igc")) << added.err;
    EXPECT_TRUE(test::contains(added.err, "added 5, already in the library 1")) << added.err;

    struct Case {
        const char* by;
        QJsonArray expected;
    };
    // A default QJsonValue as the key is JSON null, the group of flights without that value.
    // Numbers are compared without tolerance, so the program has to print 3.706 already rounded.
    const auto row = [](const QJsonValue& key, int flights, int seconds, double km) {
        return QJsonObject{
            {"key", key}, {"flights", flights}, {"seconds", seconds}, {"distanceKm", km}};
    };
    const Case cases[] = {
        {"year",
         {row(2025, 2, 6300, 0), row(2024, 1, 1800, 0), row(2019, 1, 5400, 3.706),
          row(QJsonValue(), 1, 1200, 0)}},
        {"glider",
         {row("Alpha 5", 2, 6600, 3.706), row("Bravo 2", 2, 5400, 0),
          row(QJsonValue(), 1, 2700, 0)}},
        {"site",
         {row("Col", 3, 11700, 3.706), row(QString::fromUtf8("S\u00fcd"), 1, 1800, 0),
          row(QJsonValue(), 1, 1200, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        const test::ProgramResult run =
            runProgram("tdl-cli", libraryCommand(library, {"totals", "--by", c.by, "--json"}));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The order of the rows counts, the order of the keys in a row does not. Output that is
        // not JSON parses to an empty array and fails here.
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array(), c.expected)
            << run.out;
    }
    const test::ProgramResult list =
        runProgram("tdl-cli", libraryCommand(library, {"list", "--json"}));
    const QJsonArray flights = QJsonDocument::fromJson(QByteArray::fromStdString(list.out)).array();
    ASSERT_EQ(flights.size(), 5);
    // The newest flight comes first and the undated one last, the same flight that makes up the
    // null row of the totals by year.
    EXPECT_EQ(flights[0].toObject()["date"].toString(), "2025-07-03");
    EXPECT_EQ(flights[0].toObject()["takeOff"].toString(), "2025-07-03T14:00:00Z");
    EXPECT_TRUE(flights[4].toObject()["date"].isNull());
    // A grouping that does not exist is a usage error with status 2, apart from the 1 of an add
    // that met a bad file.
    EXPECT_EQ(runProgram("tdl-cli", libraryCommand(library, {"totals", "--by", "pilot"})).exitCode,
              2);
}

TEST(CliLibrary, AKillDuringAnAddLeavesASoundLibraryOfWholeBatches) {
    test::TemporaryDirectory dir;
    test::writeStyles(dir.path() / "first");
    constexpr int kMany = 2000;
    writeManyFlights(dir.path() / "many", kMany);
    const fs::path library = dir.path() / "logbook.sqlite";
    const QString first = QString::fromStdString((dir.path() / "first").string());
    const QString many = QString::fromStdString((dir.path() / "many").string());
    // Status 1 is expected here: the style files include the one that is not IGC, and the other
    // flights are added all the same.
    ASSERT_EQ(runProgram("tdl-cli", libraryCommand(library, {"add", first})).exitCode, 1);
    const std::vector<std::string> before = {"5"};
    ASSERT_EQ(query(library, "SELECT count(*) FROM flights"), before);

    const auto freshCopy = [&] {
        const fs::path copy = dir.path() / "copy.sqlite";
        // Side files left from the round before belong to another database and must not lie beside
        // the new copy. The old copy has to go too, as copy_file throws when its target exists;
        // removing a file that is not there is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(fs::path(copy.string() + suffix));
        }
        fs::copy_file(library, copy);
        return copy;
    };
    // An add run to its end gives the span the kills are spread over, from
    // the reading of the files to the writing of the batch.
    const auto start = std::chrono::steady_clock::now();
    const test::ProgramResult whole =
        runProgram("tdl-cli", libraryCommand(freshCopy(), {"add", many}));
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    const std::string all = std::to_string(5 + kMany);
    bool sawKept = false;
    // With a span of 1000 ms the rounds allow 100, 200 and so on up to 1200 ms, so the last two
    // reach past the length of the measured run.
    for (int tenth = 1; tenth <= 12; ++tenth) {
        SCOPED_TRACE(tenth);
        const fs::path copy = freshCopy();
        test::ChildProcess child(test::programPath("tdl-cli"),
                                 test::words(libraryCommand(copy, {"add", many})));
        ASSERT_TRUE(child.started());
        // Multiplied before it is divided, to lose less to whole milliseconds: 1234 ms gives 370
        // for the third round, not 369.
        const bool ended = child.wait(span * tenth / 10);
        EXPECT_EQ(query(copy, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        const std::vector<std::string> count = query(copy, "SELECT count(*) FROM flights");
        ASSERT_EQ(count.size(), 1u);
        EXPECT_TRUE(count[0] == "5" || count[0] == all) << count[0];
        // At least one round must have cut an add short and found the old five flights. If every
        // add had finished in time, the checks above would pass without testing a kill.
        sawKept = sawKept || (!ended && count[0] == "5");
        // Whatever is left opens, and a second add completes it.
        const test::ProgramResult again =
            runProgram("tdl-cli", libraryCommand(copy, {"add", many}));
        EXPECT_EQ(again.exitCode, 0) << again.err;
        EXPECT_EQ(query(copy, "SELECT count(*) FROM flights"), std::vector<std::string>{all});
    }
    EXPECT_TRUE(sawKept);
}

TEST(CliLibrary, AFullDiskFailsWithTheReasonAndKeepsWhatTheLibraryHad) {
    if (geteuid() != 0 || !test::findProgram("unshare")) {
        GTEST_SKIP() << "needs root and unshare for a small file system of its own";
    }
    test::TemporaryDirectory dir;
    test::writeStyles(dir.path() / "first");
    // 3000 flights in 192 KB would leave about 65 bytes for each, so this batch runs out of room
    // while the five flights before it fit.
    writeManyFlights(dir.path() / "many", 3000);
    const fs::path mount = dir.path() / "small";
    fs::create_directories(mount);
    // In a mount namespace of its own: a 192 KB file system that nothing
    // outside sees, gone with the shell.
    const std::string script = R"(
        mount -t tmpfs -o size=192k tmpfs "$1" || exit 99
        "$2" library --library "$1/logbook.sqlite" add "$3" >/dev/null 2>&1
        "$2" library --library "$1/logbook.sqlite" add "$4" 2>&1
        echo "status $?"
        "$2" library --library "$1/logbook.sqlite" list | wc -l
    )";
    // The word after the script becomes $0, so the mount point is $1, tdl-cli $2, the first folder
    // $3 and the large one $4. Private propagation keeps the mount from reaching the parent
    // namespace.
    const test::ProgramResult run =
        test::runProgram(*test::findProgram("unshare"),
                         {"-m", "--propagation", "private", "sh", "-c", script, "sh",
                          mount.string(), test::programPath("tdl-cli").string(),
                          (dir.path() / "first").string(), (dir.path() / "many").string()});
    // The script exits with 99 where the mount fails; otherwise its status is that of the closing
    // pipeline, and the status of the add is read from the echoed line.
    if (run.exitCode == 99) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << run.err;
    }
    EXPECT_TRUE(test::contains(run.out, "database or disk is full")) << run.out << run.err;
    EXPECT_TRUE(test::contains(run.out, "nothing was added")) << run.out;
    EXPECT_TRUE(test::contains(run.out, "status 1")) << run.out;
    // The line feed in front makes this the whole count of wc: 15 or 3005 would not match.
    EXPECT_TRUE(test::contains(run.out, "\n5\n")) << run.out;
}

} // namespace
} // namespace tdl
