// SPDX-License-Identifier: GPL-3.0-or-later
// The run saving the new flights of the simulated instrument's logbook into
// a folder held in memory.
#include "export/NewFlightsRun.h"

#include "RecordingOperation.h"
#include "SimConnection.h"
#include "export/DownloadedFlight.h"
#include "export/FlightFileSaver.h"
#include "export/FlightFolder.h"
#include "export/NewFlightsObserver.h"
#include "sim/FlightGenerator.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "support/UtcTime.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace tdl {
namespace {

using sim::LogbookResponder;

// Runs NewFlightsRun against a simulated logbook and checks the steps it reports, its tally and
// the files it leaves. The fixture's run() connects on first use, lists the logbook, builds a
// FlightFolder from the names in memory, and lets the run write to MemoryFolder and report to
// StepLog. The files outlast a run, so a second run in the same test meets what the first one
// saved. Each expected step starts with the number of the flight it belongs to.
constexpr const char* kName7 = "2025-7-2-XTR-1E240-07.igc";
constexpr const char* kName8 = "2025-7-3-XTR-1E240-08.igc";
constexpr const char* kName9 = "2025-7-4-XTR-1E240-09.igc";

// Flight `number` of `minutes` launched on `day` July 2025; its HRecord
// dated `headerDay` (the logbook's day when 0).
sim::SimFlight flightOf(std::uint16_t number, int day, int minutes, int headerDay = 0) {
    sim::FlightGenerator::Settings settings;
    settings.minutes = minutes;
    settings.launchTime = *UtcTime::fromComponents(2025, 7, day, 11, 0, 0);
    sim::SimFlightHeader header;
    // Zero is no day of a month, so it can mean that the header keeps its default date.
    if (headerDay != 0) {
        header.date = *UtcTime::fromComponents(2025, 7, headerDay, 11, 0, 0);
    }
    return sim::SimFlight::fromPoints(number, sim::FlightGenerator::generate(settings), header);
}

// Keeps files as a map from name to text, so tests can plant, read and compare them directly. A
// name in `refused` makes save() fail as a full disk would.
class MemoryFolder final : public FlightFileSaver {
public:
    Entry entry(const std::string& fileName) const override {
        const auto file = files.find(fileName);
        // A default Entry stands for a name that is not there.
        if (file == files.end()) {
            return {};
        }
        return {Entry::Kind::File, file->second, {}};
    }
    // The overwrite flag is ignored and any existing file replaced, so a run that saves where it
    // should have kept a file shows up in the map.
    bool save(const std::string& fileName, const std::string& text, bool,
              std::string& reason) override {
        // Checked before anything is stored, so a refused name leaves the map as it was.
        if (refused.count(fileName) != 0) {
            reason = "No space left on device";
            return false;
        }
        files[fileName] = text;
        return true;
    }

    std::map<std::string, std::string> files;
    std::set<std::string> refused;
};

// Every step as a line, with the flight it belongs to.
class StepLog final : public NewFlightsObserver {
public:
    void flightBegins(const FlightRecord& flight, std::size_t index,
                      std::size_t orderSize) override {
        // Must come before add(), which puts the current flight's number in front of each line.
        // The index counts from zero, hence the + 1.
        current = flight.flightNumber;
        add("begin " + std::to_string(index + 1) + "/" + std::to_string(orderSize));
    }
    // "held" means skipped without a download; "kept" below means downloaded first and then found
    // to be in the folder already.
    void alreadySaved(const std::string& fileName) override { add("held " + fileName); }
    void downloading(const NewFlightsTally& tally) override {
        add("download " + std::to_string(tally.fetched) + "/" + std::to_string(tally.count));
    }
    void pilotDataRead(const PilotDataRead&) override { ++pilotDataReads; }
    void trackProgressed(const TrackDownloadProgress& progress,
                         const NewFlightsTally& tally) override {
        const int percent = tally.percentDone(progress.share());
        // Progress must not run backwards, neither within a flight nor from one flight to the
        // next.
        EXPECT_GE(percent, lastPercent);
        lastPercent = percent;
        ++sectors;
    }
    void downloadEnded(bool downloaded, const NewFlightsTally& tally) override {
        // An ended download counts as a whole share even when it failed, so the next flight's
        // progress is measured from there.
        lastPercent = tally.percentDone(1);
        add(downloaded ? "came" : "did not come");
    }
    void downloadFailed() override { add("failed"); }
    void downloaded(const DownloadedFlight& track) override {
        // The track handed over must belong to the flight announced by flightBegins().
        EXPECT_EQ(track.flightNumber, current);
    }
    void nameTaken(const std::string& fileName) override { add("taken " + fileName); }
    void kept(const std::string& fileName) override { add("kept " + fileName); }
    void saveFailed(const std::string& fileName, const std::string& reason) override {
        add("not written " + fileName + ": " + reason);
    }
    void saved(const DownloadedFlight&, const std::string& fileName) override {
        add("saved " + fileName);
        // Calling an empty std::function throws, so onSaved has to be set before a run that saves
        // anything.
        onSaved();
    }

    std::function<void()> onSaved;
    std::vector<std::string> steps;
    int pilotDataReads = 0;
    int sectors = 0;
    int lastPercent = 0;

private:
    void add(const std::string& step) { steps.push_back(std::to_string(current) + ": " + step); }

    std::int64_t current = 0;
};

// What a test needs after run() returns, copied out because the log itself is local to that call.
struct Outcome {
    NewFlightsTally tally;
    std::vector<std::string> steps;
    int pilotDataReads = 0;
};

// Flights 7, 8 and 9 on three days; 8 is the shortest and goes first.
class NewFlightsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lengths are 4, 2 and 3 minutes. Only the shortest flight is moved to the front, so
        // the order is 8, 7, 9, although 9 is shorter than 7.
        link.instrument.logbook().setFlights(
            {flightOf(7, 2, 4), flightOf(8, 3, 2), flightOf(9, 4, 3)});
        link.instrument.emplaceHandler<sim::PilotDataResponder>();
    }

    // One run over the logbook into `files`, whose names the folder rule is
    // told unless `unlisted`.
    // A stop is asked for once a flight is saved when `stopAfterASave`.
    Outcome run(bool overwrite = false, const std::set<std::string>& unlisted = {},
                bool stopAfterASave = false) {
        // Some tests call run() several times, but the link is connected once per test.
        if (!connected) {
            link.connect();
            connected = true;
        }
        const std::optional<std::vector<FlightRecord>> logbook = link.device.listFlights();
        if (!logbook) {
            ADD_FAILURE() << "no logbook";
            return {};
        }
        std::set<std::string> listed;
        for (const auto& [name, text] : files.files) {
            // A name left out here is unknown to the folder rule but still found through
            // MemoryFolder::entry(), like a file the listing missed.
            if (unlisted.count(name) == 0) {
                listed.insert(name);
            }
        }
        FlightFolder folder(*logbook, TrackFormat::Igc, listed);
        StepLog log;
        test::RecordingOperation operation;
        // Cancels from within the saved() callback, while the run is still going. Both captured
        // variables live until run() returns.
        log.onSaved = [&] { operation.cancel = stopAfterASave; };
        // The environment has a fixed version and time, so the same flight gives the same text in
        // each run.
        NewFlightsRun newFlights(link.device, folder, files,
                                 {TrackFormat::Igc, overwrite, [] {
                                      return IgcFileWriter::Environment{"9.8.7", 0};
                                  }});
        const NewFlightsTally tally = newFlights.run(log, operation);
        // The log has checked that the percentage never falls; this bounds where it ends.
        EXPECT_LE(log.lastPercent, 100);
        return {tally, log.steps, log.pilotDataReads};
    }

    test::SimConnection link;
    MemoryFolder files;
    bool connected = false;
};

TEST_F(NewFlightsRunTest, SavesEveryFlightOfAnEmptyFolderShortestFirst) {
    const Outcome first = run();
    EXPECT_EQ(first.steps, (std::vector<std::string>{
                               "8: begin 1/3", "8: download 1/3", "8: came",
                               "8: saved " + std::string(kName8), "7: begin 2/3", "7: download 2/3",
                               "7: came", "7: saved " + std::string(kName7), "9: begin 3/3",
                               "9: download 3/3", "9: came", "9: saved " + std::string(kName9)}));
    // The pilot data is read once for the whole run, not once per flight.
    EXPECT_EQ(first.pilotDataReads, 1);
    EXPECT_EQ(first.tally.saved, 3);
    EXPECT_EQ(first.tally.present, 0);
    EXPECT_EQ(first.tally.failed, 0);
    EXPECT_FALSE(first.tally.stopped);
    ASSERT_EQ(files.files.size(), 3u);
    EXPECT_TRUE(files.files.at(kName7).starts_with("AXTR1E240\r\nHFDTE020725\r\n"));
    EXPECT_NE(files.files.at(kName7).find("\r\nLXTR TDL version Mac 9.8.7\r\n"), std::string::npos);

    // A second run downloads the shortest flight again to learn the names,
    // finds its file and skips the others.
    const Outcome second = run();
    EXPECT_EQ(second.steps,
              (std::vector<std::string>{"8: begin 1/3", "8: download 1/3", "8: came",
                                        "8: kept " + std::string(kName8), "7: begin 2/3",
                                        "7: held " + std::string(kName7), "9: begin 3/3",
                                        "9: held " + std::string(kName9)}));
    // Flight 8, kept after its download, and the two held ones: 1 + 2 = 3.
    EXPECT_EQ(second.tally.present, 3);
    EXPECT_EQ(second.tally.saved, 0);
    EXPECT_EQ(second.tally.fetched, 1);
    // The count stays at the 3 it had when flight 8 was fetched, since no later download began. In
    // the first case of the next test it does drop to 2.
    EXPECT_EQ(second.tally.count, 3);
}

// What the folder holds, what it refuses and what a run is told to do.
TEST_F(NewFlightsRunTest, HeldKeptRefusedAndOverwritten) {
    struct Case {
        const char* name;
        std::set<std::string> present;  // files before the run
        std::set<std::string> unlisted; // of those, unknown to the folder rule
        std::set<std::string> refused;
        bool overwrite;
        std::vector<std::string> steps; // after flight 8's download
        int saved, present_, failed, count;
    };
    const std::string n7 = kName7, n8 = kName8, n9 = kName9;
    // Flight 8 is downloaded in each case and left out of the lists. In the first, flight 7 is
    // held, so flight 9 becomes download 2 of 2. In the second, the rule does not know of flight
    // 9's file, so the flight is fetched and then kept. When overwriting, nothing is held or kept,
    // so present is 0 and the count stays 3.
    const Case cases[] = {
        {"a held flight is not downloaded once the names are known",
         {n7},
         {},
         {},
         false,
         {"8: saved " + n8, "7: begin 2/3", "7: held " + n7, "9: begin 3/3", "9: download 2/2",
          "9: came", "9: saved " + n9},
         2,
         1,
         0,
         2},
        {"a file the rule did not list is found once named and kept",
         {n9},
         {n9},
         {},
         false,
         {"8: saved " + n8, "7: begin 2/3", "7: download 2/3", "7: came", "7: saved " + n7,
          "9: begin 3/3", "9: download 3/3", "9: came", "9: kept " + n9},
         2,
         1,
         0,
         3},
        {"overwriting downloads and writes every flight",
         {n7, n8},
         {},
         {},
         true,
         {"8: saved " + n8, "7: begin 2/3", "7: download 2/3", "7: came", "7: saved " + n7,
          "9: begin 3/3", "9: download 3/3", "9: came", "9: saved " + n9},
         3,
         0,
         0,
         3},
        {"a refused file fails and the run goes on",
         {},
         {},
         {n7},
         false,
         {"8: saved " + n8, "7: begin 2/3", "7: download 2/3", "7: came",
          "7: not written " + n7 + ": No space left on device", "9: begin 3/3", "9: download 3/3",
          "9: came", "9: saved " + n9},
         2,
         0,
         1,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files present are the flights' own, as an earlier run wrote
        // them, with a line that tells whether they were written again.
        files.files.clear();
        // Cleared before the preparing run below, which has to be able to write all the files.
        files.refused.clear();
        std::map<std::string, std::string> earlier;
        if (!c.present.empty()) {
            // A full run into the empty folder yields real files of all three flights, from which
            // the case picks its own.
            run();
            earlier = files.files;
            files.files.clear();
        }
        for (const std::string& name : c.present) {
            // The extra line leaves the header and fixes alone, so the file still counts as the
            // flight's own. Writing the flight again would lose the line.
            files.files[name] = earlier.at(name) + "LXTRbefore\r\n";
        }
        const std::map<std::string, std::string> before = files.files;
        files.refused = c.refused;
        const Outcome outcome = run(c.overwrite, c.unlisted);
        // The names are unknown until one flight has been downloaded, so each case starts by
        // fetching flight 8, whatever the folder holds.
        std::vector<std::string> expected = {"8: begin 1/3", "8: download 1/3", "8: came"};
        expected.insert(expected.end(), c.steps.begin(), c.steps.end());
        EXPECT_EQ(outcome.steps, expected);
        EXPECT_EQ(outcome.tally.saved, c.saved);
        EXPECT_EQ(outcome.tally.present, c.present_);
        EXPECT_EQ(outcome.tally.failed, c.failed);
        EXPECT_EQ(outcome.tally.count, c.count);
        for (const std::string& name : c.present) {
            // The text is unchanged exactly when the run was not told to overwrite.
            EXPECT_EQ(files.files.at(name) == before.at(name), !c.overwrite) << name;
        }
    }
}

TEST_F(NewFlightsRunTest, AFailedDownloadIsCountedAndTheRunGoesOn) {
    // The fault stays in place for the whole run, so all three downloads fail and not just the
    // first.
    link.instrument.logbook().setSectorFault(LogbookResponder::SectorFault::WrongHeadId, 0);
    const Outcome outcome = run();
    EXPECT_EQ(outcome.steps,
              (std::vector<std::string>{"8: begin 1/3", "8: download 1/3", "8: did not come",
                                        "8: failed", "7: begin 2/3", "7: download 2/3",
                                        "7: did not come", "7: failed", "9: begin 3/3",
                                        "9: download 3/3", "9: did not come", "9: failed"}));
    // Failed tracks do not cause the pilot data to be read again.
    EXPECT_EQ(outcome.pilotDataReads, 1);
    EXPECT_EQ(outcome.tally.failed, 3);
    EXPECT_TRUE(files.files.empty());
}

// Flight 108's track is dated the day of flight 8: it is named as 8 is, and
// saved under the next free name; a later run finds both. A file of the
// name that holds no flight of it is kept, and the flight saved beside it.
TEST_F(NewFlightsRunTest, AFlightWhoseNameHoldsAnotherFileIsSavedUnderTheNextName) {
    // Flight 108 is launched on the 5th but its header says the 3rd. The name follows the header,
    // so it ends up as 2025-7-3 with 08, the name of flight 8.
    link.instrument.logbook().setFlights({flightOf(8, 3, 2), flightOf(108, 5, 3, 3)});
    const std::string second = "2025-7-3-XTR-1E240-08-2.igc";
    const Outcome outcome = run();
    EXPECT_EQ(outcome.steps,
              (std::vector<std::string>{"8: begin 1/2", "8: download 1/2", "8: came",
                                        "8: saved " + std::string(kName8), "108: begin 2/2",
                                        "108: download 2/2", "108: came", "108: saved " + second}));
    EXPECT_EQ(outcome.tally.failed, 0);
    ASSERT_EQ(files.files.size(), 2u);
    // The second run must recognise both files, including the one whose -2 name the logbook's
    // dates would not lead to.
    EXPECT_EQ(run().tally.present, 2);

    files.files.clear();
    // A file of other text now takes the plain name, so flight 8 moves to -2 and flight 108 to -3.
    files.files[kName8] = "notes\n";
    const Outcome beside = run();
    EXPECT_EQ(beside.tally.saved, 2);
    EXPECT_EQ(files.files.at(kName8), "notes\n");
    EXPECT_EQ(files.files.count("2025-7-3-XTR-1E240-08-3.igc"), 1u) << "108 after 8's -2";
}

// A stop is taken between flights: the flight under way is finished.
TEST_F(NewFlightsRunTest, AStopEndsTheRunBetweenFlights) {
    const Outcome outcome = run(false, {}, true);
    // Flight 7 is still announced, but the stop is taken before its download starts.
    EXPECT_EQ(outcome.steps,
              (std::vector<std::string>{"8: begin 1/3", "8: download 1/3", "8: came",
                                        "8: saved " + std::string(kName8), "7: begin 2/3"}));
    EXPECT_TRUE(outcome.tally.stopped);
    // Only flight 8 was fetched; the count still includes the flights the stop left out.
    EXPECT_EQ(outcome.tally.fetched, 1);
    EXPECT_EQ(outcome.tally.count, 3);
    EXPECT_EQ(outcome.tally.saved, 1);
}

TEST(NewFlightsTally, PercentDoneCountsTheFlightsBeforeWhole) {
    struct Case {
        int fetched, count;
        double share;
        int percent;
    };
    // The flight under way is included in `fetched` but counts only by its share: (fetched - 1 +
    // share) / count, cut down to a whole percent. So 1 of 4 at half is 0.5 / 4 = 12.5, shown as
    // 12, and 4 of 4 at 0.99 is 99.75, shown as 99. With no flights at all the result is 0.
    const Case cases[] = {
        {1, 4, 0, 0},   {1, 4, 0.5, 12}, {2, 4, 0, 25}, {4, 4, 0.99, 99},
        {4, 4, 1, 100}, {1, 3, 1, 33},   {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        NewFlightsTally tally;
        tally.fetched = c.fetched;
        tally.count = c.count;
        EXPECT_EQ(tally.percentDone(c.share), c.percent) << c.fetched << "/" << c.count;
    }
}

} // namespace
} // namespace tdl
