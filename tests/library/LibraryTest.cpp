// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Library.h"

#include "LibraryFixtures.h"
#include "ScoredTracks.h"
#include "common/ChildProcess.h"
#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFileReader.h"
#include "library/ContentHash.h"
#include "library/LibraryScore.h"
#include "library/LibraryTotals.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tdl {
namespace {

using test::TemporaryDirectory;
namespace fs = std::filesystem;

// Exercises the SQLite flight library from end to end: adding files and folders, listing flights,
// totals, sites and notes, scores, schema upgrades and the default location. The fixture gives a
// test its own temporary directory with the sample flights in it; most of the work is then to open
// a library there, add files and check the report and the flights read back. Some tests reopen the
// library, or look at its file through plain sqlite3 calls, to see what was really stored. A
// flight has to be added before its id or site id can be used.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A database made by hand, as another version of the program would leave it.
void makeDatabase(const fs::path& path, const std::string& sql) {
    // sqlite3_open creates the file if there is none and otherwise opens it, so this helper can
    // also alter a library that Library has already written. sqlite3_exec runs the statements of
    // the string one after another. A failed ASSERT returns from this helper alone, not from the
    // calling test.
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
}

// GoogleTest constructs a new fixture object for each test, so no library or moved file carries
// over from one test to the next.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.valid());
        test::writeStyles(dir_.path() / "flights");
    }

    // Hands the Library itself to the caller, whose scope then decides when it is destroyed; tests
    // that look at the file afterwards or reopen it call this in an inner block.
    Library openLibrary() {
        std::string error;
        std::optional<Library> library = Library::open(libraryPath().string(), error);
        EXPECT_TRUE(library) << error;
        return std::move(*library);
    }

    std::vector<LibraryFlight> flightsOf(Library& library) {
        std::string error;
        std::optional<std::vector<LibraryFlight>> flights = library.flights(error);
        EXPECT_TRUE(flights) << error;
        return flights.value_or(std::vector<LibraryFlight>{});
    }

    // Finds the first flight whose path ends in this file name, whatever its folder. The result
    // refers into the vector passed in, so that vector has to outlive it; with a temporary list,
    // use the result within the same expression, as the lookups that take just the id do.
    static const LibraryFlight& named(const std::vector<LibraryFlight>& flights,
                                      const std::string& fileName) {
        const auto it = std::find_if(flights.begin(), flights.end(), [&](const auto& flight) {
            return fs::path(flight.path).filename() == fileName;
        });
        static const LibraryFlight none;
        if (it == flights.end()) {
            ADD_FAILURE() << "no flight from " << fileName;
            return none;
        }
        return *it;
    }

    // The fixture does not create data/tdl, so opening the library has to cope with a missing
    // parent folder.
    fs::path libraryPath() const { return dir_.path() / "data" / "tdl" / "logbook.sqlite"; }
    fs::path flightsFolder() const { return dir_.path() / "flights"; }

    TemporaryDirectory dir_;
};

TEST_F(LibraryTest, AddsAFolderOfFilesInOtherLoggersStyles) {
    Library library = openLibrary();
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({flightsFolder().string()}, report, error)) << error;
    // Of the eight files written, five are new flights, one is a copy and one is refused.
    // notes.txt also holds the plain flight, so reading it would raise one of these counts.
    EXPECT_EQ(report.added, 5);
    EXPECT_EQ(report.known, 1); // the copy
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_EQ(fs::path(report.refused[0].first).filename(), "broken.igc");

    const std::vector<LibraryFlight> flights = flightsOf(library);
    ASSERT_EQ(flights.size(), 5u);
    struct Expected {
        const char* file;
        std::optional<std::int64_t> year;
        const char* glider;
        const char* site;
        std::int64_t seconds;
    };
    // extended.IGC and gliderless.igc name no site but start within about 55 m of plain.igc's
    // launch, so they share Col; undated.igc is far from the others and stays without a name.
    // Durations run from first to last fix: 12:00 to 13:30 is 5400 s, and 23:50 to 00:20 is 1800 s
    // because passing midnight adds a day. The Latin-1 byte FC in the site name must come back as
    // UTF-8.
    const Expected table[] = {
        {"plain.igc", 2019, "Alpha 5", "Col", 5400},
        {"extended.IGC", 2025, "Bravo 2", "Col", 3600},
        {"undated.igc", std::nullopt, "Alpha 5", "", 1200},
        {"gliderless.igc", 2025, "", "Col", 2700},
        {"midnight.igc", 2024, "Bravo 2", "S\u00fcd", 1800},
    };
    for (const Expected& expected : table) {
        SCOPED_TRACE(expected.file);
        const LibraryFlight& flight = named(flights, expected.file);
        EXPECT_EQ(flight.year(), expected.year);
        EXPECT_EQ(flight.gliderName(), expected.glider);
        EXPECT_EQ(flight.siteLabel(), expected.site);
        EXPECT_EQ(flight.duration(), expected.seconds);
    }
    // Newest first; the undated flight counts from 1970 and comes last.
    EXPECT_EQ(fs::path(flights.front().path).filename(), "gliderless.igc");
    EXPECT_EQ(fs::path(flights.back().path).filename(), "undated.igc");
    const LibraryFlight& plain = named(flights, "plain.igc");
    EXPECT_EQ(plain.pilot, "Ann Example");
    // The barometric column peaks at 1500 and the GPS column at 1600, so this value tells which
    // one is used.
    EXPECT_EQ(plain.highestAltitude, 1500);
    EXPECT_NEAR(plain.distance, 3706.5, 0.5);
    ASSERT_TRUE(plain.launch);
    // 4554000N is 45 degrees and 54.000 minutes: 45 + 54 / 60 = 45.9. South and west come out
    // negative in the midnight flight.
    EXPECT_DOUBLE_EQ(plain.launch->latitude, 45.9);
    const LibraryFlight& midnight = named(flights, "midnight.igc");
    ASSERT_TRUE(midnight.launch);
    EXPECT_DOUBLE_EQ(midnight.launch->latitude, -44.0);
    EXPECT_DOUBLE_EQ(midnight.launch->longitude, -5.0);
}

// A flight whose text is too long to be held whole (a day and a half at
// one fix a second, past midnight) is read in blocks: the same entry as its
// text read whole gives, known again by its hash.
TEST_F(LibraryTest, AddsALongFlightReadInBlocksAsItsWholeText) {
    std::string text = "AXTR1E240\r\nHFDTE140721\r\nHFPLTPILOT:Ann Example\r\n";
    constexpr int kFixes = 130000;
    for (int i = 0; i < kFixes; ++i) {
        // Starts at 10:00:00 and wraps at 86400, so fix 50400 falls on 00:00:00 and the last one
        // on 22:06:39 of the next day.
        const int second = (36000 + i) % 86400;
        char line[64];
        // The remainders keep the minute fields below 60.000: latitude runs from 12.000 to 51.999
        // and longitude from 30.000 to 48.571.
        std::snprintf(line, sizeof line, "B%02d%02d%02d46%05dN008%05dEA%05d%05d\r\n", second / 3600,
                      second / 60 % 60, second % 60, 12000 + i % 40000, 30000 + i / 7 % 29000,
                      1000 + i % 900, 1100 + i % 700);
        text += line;
    }
    // A fix line is 37 bytes with its line end, so 130000 of them make 4,810,000 bytes, above the
    // 4,194,304 checked here. With far fewer fixes the text could be short enough to be read
    // whole, and the reading in blocks would go untested.
    ASSERT_GT(text.size(), 4u << 20);
    const fs::path folder = dir_.path() / "long";
    fs::create_directories(folder);
    for (const char* name : {"long.igc", "copy.igc"}) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    Library library = openLibrary();
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({folder.string()}, report, error)) << error;
    EXPECT_EQ(report.added, 1);
    EXPECT_EQ(report.known, 1);
    EXPECT_TRUE(report.refused.empty());

    const std::optional<IgcFlight> whole = IgcFileReader::parse(text, error);
    ASSERT_TRUE(whole) << error;
    const FlightFigures figures = FlightFigures::of(*whole);
    const std::vector<LibraryFlight> flights = flightsOf(library);
    ASSERT_EQ(flights.size(), 1u);
    const LibraryFlight& flight = flights.front();
    EXPECT_EQ(flight.contentHash, ContentHash::of(text));
    EXPECT_EQ(flight.takeOff, whole->points.front().time);
    EXPECT_EQ(flight.landing, whole->points.back().time);
    EXPECT_EQ(flight.highestAltitude, figures.highestAltitude);
    EXPECT_DOUBLE_EQ(flight.distance, figures.trackLength);
    EXPECT_EQ(flight.pilot, "Ann Example");
}

// Paths named one by one that hold no flight file: each refused at once
// with its reason, a FIFO nobody writes to not waited on.
TEST_F(LibraryTest, RefusesNamedPathsThatAreNoFlightFile) {
    const fs::path fifo = dir_.path() / "fifo.igc";
    // Opening a FIFO for reading normally blocks until a writer appears, so an add that simply
    // opened this path would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = dir_.path() / "huge.igc";
    std::ofstream(huge, std::ios::binary) << "B1015004612345N00812345EA0123401250\r\n";
    // Grows the file with zeros to one byte over the limit. The fix line at its start leaves the
    // size as the reason for refusal.
    fs::resize_file(huge, IgcFileReader::kMaxFileSize + 1);
    const std::map<std::string, std::string> expected = {
        {fifo.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {huge.string(), "too large for a flight"},
    };
    Library library = openLibrary();
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({fifo.string(), "/dev/zero", huge.string()}, report, error)) << error;
    EXPECT_EQ(report.added, 0);
    const std::map<std::string, std::string> refused(report.refused.begin(), report.refused.end());
    EXPECT_EQ(refused, expected);
}

TEST_F(LibraryTest, TotalsMatchTheHandCountedAnswers) {
    Library library = openLibrary();
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({flightsFolder().string()}, report, error)) << error;
    const std::vector<LibraryFlight> flights = flightsOf(library);

    using Total = LibraryTotals::Total;
    const auto keys = [](const std::vector<Total>& totals) {
        std::vector<std::tuple<std::optional<std::string>, int, std::int64_t>> out;
        for (const Total& total : totals) {
            out.emplace_back(total.key, total.flights, total.seconds);
        }
        return out;
    };
    using Row = std::tuple<std::optional<std::string>, int, std::int64_t>;
    // 2025 joins extended.IGC and gliderless.igc, 3600 + 2700 = 6300 s. The years run from newest
    // to oldest, and the flight without a date goes into a row with no key at the end.
    EXPECT_EQ(
        keys(LibraryTotals::by(flights, LibraryTotals::By::year)),
        (std::vector<Row>{
            {"2025", 2, 6300}, {"2024", 1, 1800}, {"2019", 1, 5400}, {std::nullopt, 1, 1200}}));
    EXPECT_EQ(
        keys(LibraryTotals::by(flights, LibraryTotals::By::glider)),
        (std::vector<Row>{{"Alpha 5", 2, 6600}, {"Bravo 2", 2, 5400}, {std::nullopt, 1, 2700}}));
    // Col takes in the flights that share its launch as well as the one that names it: 5400 + 3600
    // + 2700 = 11700 s.
    EXPECT_EQ(
        keys(LibraryTotals::by(flights, LibraryTotals::By::site)),
        (std::vector<Row>{{"Col", 3, 11700}, {"S\u00fcd", 1, 1800}, {std::nullopt, 1, 1200}}));
    const Total all = LibraryTotals::of(flights);
    EXPECT_EQ(all.flights, 5);
    EXPECT_EQ(all.seconds, 14700);
    // The plain flight alone changes position between fixes, so the sum over the five equals its
    // distance.
    EXPECT_NEAR(all.distance, 3706.5, 0.5);
}

TEST_F(LibraryTest, AddingTwiceAddsNothingAndAMovedFileIsFoundAgain) {
    Library library = openLibrary();
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({flightsFolder().string()}, report, error)) << error;
    ASSERT_TRUE(library.add({flightsFolder().string()}, report, error)) << error;
    EXPECT_EQ(report.added, 0);
    // The five flights and the copy. Counts carried on from the first run would give 7, so add has
    // to start the report afresh.
    EXPECT_EQ(report.known, 6);
    EXPECT_EQ(report.moved, 0);
    const std::int64_t plainId = named(flightsOf(library), "plain.igc").id;

    // Another download of a flight: other bytes (the line of its download
    // time), the same logger and fixes.
    const fs::path again = dir_.path() / "again" / "plain-downloaded-again.igc";
    test::writeFile(again, test::kPlainFlight + "LXXXDOWNLOADED 2026-12-21\r\n");
    ASSERT_TRUE(library.add({again.string()}, report, error)) << error;
    EXPECT_EQ(report.added, 0);
    EXPECT_EQ(report.known, 1);

    // The copy stays behind; the original moves to a new folder.
    const fs::path moved = dir_.path() / "elsewhere" / "renamed.igc";
    fs::create_directories(moved.parent_path());
    fs::rename(flightsFolder() / "plain.igc", moved);
    // With the old path and the copy both gone, renamed.igc is the one file left with these exact
    // bytes.
    fs::remove_all(flightsFolder() / "twice");
    ASSERT_TRUE(library.add({moved.string()}, report, error)) << error;
    EXPECT_EQ(report.added, 0);
    EXPECT_EQ(report.moved, 1);
    const std::vector<LibraryFlight> flights = flightsOf(library);
    EXPECT_EQ(flights.size(), 5u);
    // The same id means that the entry was kept and given a new path, so what is set by id, such
    // as a comment or a star, still belongs to it.
    EXPECT_EQ(named(flights, "renamed.igc").id, plainId);
}

TEST_F(LibraryTest, NamingASiteNamesEveryFlightFromItAndTheAdditionsStay) {
    std::int64_t colId = 0;
    std::int64_t undatedId = 0;
    {
        // The inner scope ends this library before the next one is opened, so the checks below
        // read what reached the file.
        Library library = openLibrary();
        Library::AddReport report;
        std::string error;
        ASSERT_TRUE(library.add({flightsFolder().string()}, report, error)) << error;
        const std::vector<LibraryFlight> flights = flightsOf(library);
        colId = named(flights, "plain.igc").siteId.value_or(0);
        const LibraryFlight& undated = named(flights, "undated.igc");
        undatedId = undated.id;
        // The two flights need different sites, or the second name given below would overwrite the
        // first.
        ASSERT_NE(undated.siteId, named(flights, "plain.igc").siteId);
        ASSERT_TRUE(library.nameSite(colId, "Planfait", error)) << error;
        ASSERT_TRUE(library.nameSite(*undated.siteId, "Gipfel", error)) << error;
        ASSERT_TRUE(library.setComment(undatedId, "thermals, \"strong\"", error)) << error;
        ASSERT_TRUE(library.setStar(undatedId, true, error)) << error;
        ASSERT_TRUE(library.setGlider(named(flights, "gliderless.igc").id, "Charlie", error));
        // The file's own glider comes first.
        ASSERT_TRUE(library.setGlider(named(flights, "plain.igc").id, "Other", error));
        // No flight has this id, so the call has to report failure instead of silently changing
        // nothing.
        EXPECT_FALSE(library.setComment(9999, "x", error));
    }
    Library library = openLibrary();
    const std::vector<LibraryFlight> flights = flightsOf(library);
    for (const char* file : {"plain.igc", "extended.IGC", "gliderless.igc"}) {
        EXPECT_EQ(named(flights, file).siteLabel(), "Planfait") << file;
    }
    const LibraryFlight& undated = named(flights, "undated.igc");
    EXPECT_EQ(undated.siteLabel(), "Gipfel");
    EXPECT_EQ(undated.comment, "thermals, \"strong\"");
    EXPECT_TRUE(undated.star);
    EXPECT_EQ(named(flights, "gliderless.igc").gliderName(), "Charlie");
    EXPECT_EQ(named(flights, "plain.igc").gliderName(), "Alpha 5");
    // A flight added later from the same launch takes the name.
    const fs::path later = dir_.path() / "later.igc";
    // Both coordinates are 0.010 minute off the plain launch, about 23 m in all, and the file
    // names no site, so the label can come only from the stored site.
    test::writeFile(later, "AXXX\nHFDTE010825\nB1000004554010N00612010EA0100001100\n"
                           "B1010004554010N00612010EA0100001100\n");
    Library::AddReport report;
    std::string error;
    ASSERT_TRUE(library.add({later.string()}, report, error)) << error;
    EXPECT_EQ(named(flightsOf(library), "later.igc").siteLabel(), "Planfait");
}

TEST_F(LibraryTest, OpensInWriteAheadModeAndUpgradesAnEmptyFile) {
    fs::create_directories(libraryPath().parent_path());
    { std::ofstream touch(libraryPath()); }
    {
        // The zero-length file made above is an empty database to SQLite, with user_version 0, so
        // opening has to build the schema in it.
        Library library = openLibrary();
        Library::AddReport report;
        std::string error;
        ASSERT_TRUE(library.add({(flightsFolder() / "plain.igc").string()}, report, error));
    }
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(libraryPath().c_str(), &handle), SQLITE_OK);
    // Returns the first column of the first row as text, or an empty string without a row. The
    // text is copied before sqlite3_finalize, which ends the life of SQLite's pointer.
    const auto single = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        std::string value;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    };
    // Write-ahead mode is recorded in the database file, so this separate connection sees what the
    // library set.
    EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(single("PRAGMA user_version"), std::to_string(Library::kSchemaVersion));
    EXPECT_EQ(single("SELECT count(*) FROM flights"), "1");
    sqlite3_close(handle);
}

TEST_F(LibraryTest, RefusesANewerLibraryOrAnotherFileAndLeavesItAsItIs) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"newer",
         [](const fs::path& path) {
             makeDatabase(path, "CREATE TABLE flights(id INTEGER PRIMARY KEY, later TEXT);"
                                "INSERT INTO flights(later) VALUES('kept');"
                                "PRAGMA user_version = 7;");
         },
         "newer TDL (schema version 7, this one knows up to 2)"},
        {"not a database",
         [](const fs::path& path) { test::writeFile(path, std::string(4096, 'x')); },
         "not a database"},
        {"a table of the same name, version 0",
         [](const fs::path& path) { makeDatabase(path, "CREATE TABLE sites(x);"); },
         "already exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir_.path() / (std::string(c.name) + ".sqlite");
        c.make(path);
        // Taken before the attempt, to compare the bytes after it. In the case with a sites table
        // the schema meets a name already in use, so whatever was created before that point has to
        // be undone.
        const std::string before = readAll(path);
        std::string error;
        EXPECT_FALSE(Library::open(path.string(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_EQ(readAll(path), before);
    }
}

// Scores are kept by the file's content and the league, across a reopening
// and across the upgrade of a library that had no scores yet.
TEST_F(LibraryTest, KeepsScoresByContentAndLeague) {
    const LibraryScore triangle{"FAI triangle", 31.25, 1.6, 50.0, true};
    const LibraryScore free{"free flight", 12.5, 1.0, 12.5, false};
    {
        Library library = openLibrary();
        std::string error;
        // This library holds no flights, so a score does not need one with its hash. The second
        // store for aaaa and xcontest replaces the first; the same hash under ffvl is a separate
        // entry.
        ASSERT_TRUE(library.storeScore("aaaa", "xcontest", free, error)) << error;
        ASSERT_TRUE(library.storeScore("aaaa", "xcontest", triangle, error)) << error;
        ASSERT_TRUE(library.storeScore("bbbb", "xcontest", free, error)) << error;
        ASSERT_TRUE(library.storeScore("aaaa", "ffvl", free, error)) << error;
    }
    Library library = openLibrary();
    std::string error;
    const auto xcontest = library.scores("xcontest", error);
    ASSERT_TRUE(xcontest) << error;
    ASSERT_EQ(xcontest->size(), 2u);
    const LibraryScore& kept = xcontest->at("aaaa");
    EXPECT_EQ(kept.course, "FAI triangle");
    EXPECT_DOUBLE_EQ(kept.distanceKm, 31.25);
    EXPECT_DOUBLE_EQ(kept.multiplier, 1.6);
    EXPECT_DOUBLE_EQ(kept.score, 50.0);
    EXPECT_TRUE(kept.optimal);
    EXPECT_FALSE(xcontest->at("bbbb").optimal);
    EXPECT_EQ(library.scores("ffvl", error)->size(), 1u);
    EXPECT_TRUE(library.scores("fai", error)->empty());

    // A library of the first schema: its flights stay, scores can be kept.
    const fs::path older = dir_.path() / "older.sqlite";
    {
        std::optional<Library> made = Library::open(older.string(), error);
        ASSERT_TRUE(made) << error;
        Library::AddReport report;
        ASSERT_TRUE(made->add({(flightsFolder() / "plain.igc").string()}, report, error));
    }
    // Turns the current library back into one of version 1 by taking away the scores table and
    // lowering the number; the next open has to add the table and keep the flight. The block above
    // has already closed the library.
    makeDatabase(older, "DROP TABLE scores; PRAGMA user_version = 1;");
    std::optional<Library> upgraded = Library::open(older.string(), error);
    ASSERT_TRUE(upgraded) << error;
    EXPECT_EQ(flightsOf(*upgraded).size(), 1u);
    EXPECT_TRUE(upgraded->scores("xcontest", error)->empty());
    EXPECT_TRUE(upgraded->storeScore("cccc", "xcontest", free, error)) << error;
}

// A file is scored as the scorer scores its fixes, known by the hash of
// the bytes read; a file that is gone or is no IGC says why.
TEST_F(LibraryTest, ScoresAFileAsTheScorerScoresItsFixes) {
    const fs::path file = dir_.path() / "triangle.igc";
    const std::string text = test::igcTextOf(test::triangleFlight());
    test::writeFile(file, text);
    std::string error;
    const std::optional<IgcFlight> flight = IgcFileReader::parse(text, error);
    ASSERT_TRUE(flight) << error;
    const scoring::ScoringRules& rules = *scoring::ScoringRules::named("xcontest");
    // Scoring the parsed points directly gives the expected values, so the test needs no fixed
    // numbers and shows whether going through the file changes the result.
    const std::optional<scoring::FlightScore> expected =
        scoring::FlightScorer::score(flight->points, rules);
    ASSERT_TRUE(expected && expected->course);
    const LongOperation operation;
    std::string hash;
    const std::optional<LibraryScore> score =
        LibraryScore::ofFile(file.string(), rules, {}, operation, hash, error);
    ASSERT_TRUE(score) << error;
    EXPECT_EQ(score->course, expected->course->name);
    EXPECT_DOUBLE_EQ(score->score, expected->score);
    EXPECT_DOUBLE_EQ(score->distanceKm, expected->distanceKm);
    EXPECT_DOUBLE_EQ(score->multiplier, expected->multiplier);
    // courseIn has to lead from the stored score back to the course in the rules that the scorer
    // chose.
    EXPECT_EQ(score->courseIn(rules), expected->course);
    EXPECT_EQ(hash, ContentHash::of(text));

    const struct {
        fs::path path;
        const char* reason;
    } refused[] = {{dir_.path() / "gone.igc", "No such file"},
                   {flightsFolder() / "broken.igc", "line"}};
    for (const auto& c : refused) {
        // Cleared so that a reason left by the previous pass cannot satisfy the check.
        error.clear();
        EXPECT_FALSE(LibraryScore::ofFile(c.path.string(), rules, {}, operation, hash, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(LibraryTest, TheDefaultFileFollowsXdgDataHome) {
    // Copies the value at once, since a later setenv may invalidate the pointer from getenv, and
    // records separately whether the variable was set at all.
    const auto restore = [](const char* name) {
        const char* value = std::getenv(name);
        return std::pair<std::string, bool>(value ? value : "", value != nullptr);
    };
    const auto [savedData, hadData] = restore("XDG_DATA_HOME");
    const auto [savedHome, hadHome] = restore("HOME");
    setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(Library::defaultPath(), "/data/home/tdl/logbook.sqlite");
    setenv("XDG_DATA_HOME", "relative", 1); // not absolute: ignored
    setenv("HOME", "/home/pilot", 1);
    EXPECT_EQ(Library::defaultPath(), "/home/pilot/.local/share/tdl/logbook.sqlite");
    // Puts both variables back for the tests that follow in this process; the flag tells an empty
    // variable from an unset one. The checks above are EXPECT and not ASSERT, so a failed one
    // still reaches this loop.
    for (const auto& [name, value, had] : {std::tuple{"XDG_DATA_HOME", savedData, hadData},
                                           std::tuple{"HOME", savedHome, hadHome}}) {
        if (had) {
            setenv(name, value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
}

} // namespace
} // namespace tdl
