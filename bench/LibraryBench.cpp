// SPDX-License-Identifier: GPL-3.0-or-later
// The library with 10,000 flights: adding them (copies of a few files, each
// made different by its first line) and the totals over them. The lower
// bounds, measured in the same run: reading and parsing the same files
// without a library, and the sums as one SQL query over the same database.
#include "SyntheticTrack.h"
#include "flightdata/IgcFileReader.h"
#include "flightdata/IgcFileWriter.h"
#include "library/Library.h"
#include "library/LibraryTotals.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
// Builds one scratch folder of flight files and one library from it, which both benchmarks share
// through flights(). The add benchmark deletes the library in each iteration and has filled()
// rebuild it. The totals benchmark calls filled() as well, so it reuses the library that is there
// or makes one when run alone. Each loop times our work and its lower bound separately, and the
// counters give both averages and their ratio.
constexpr int kFlights = 10000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A folder of kFlights files from four flights of 5 to 20 minutes, made once.
class Flights {
public:
    Flights() {
        char pattern[] = "/tmp/tdl-bench-library-XXXXXX";
        // On failure root_ stays empty, which valid() reports and which keeps the destructor from
        // removing anything.
        if (!::mkdtemp(pattern)) {
            return;
        }
        root_ = pattern;
        std::vector<std::string> bases;
        for (const std::size_t fixes : {300, 600, 900, 1200}) {
            const tdl::bench::SyntheticTrack track = tdl::bench::makeSyntheticTrack(fixes);
            tdl::PilotData pilot;
            pilot.setFieldText(tdl::PilotData::kPilot, "Bench Pilot");
            const std::string text = tdl::IgcFileWriter::generateIgcFileForSamples(
                track.samples, pilot, track.hRecord, track.gRecord, {"0.1.0", 1367686989});
            // Drops the first line with its newline, so that each copy can be given one of its
            // own.
            bases.push_back(text.substr(text.find('\n') + 1));
        }
        for (int i = 0; i < kFlights; ++i) {
            // A thousand files go to each folder: flight 2345 becomes flights/2/2345.igc.
            const fs::path folder = root_ / "flights" / std::to_string(i / 1000);
            fs::create_directories(folder);
            // Flight 5 starts with AXXX5 and goes on with base 5 % 4 = 1, the one of 600 fixes.
            std::ofstream(folder / (std::to_string(i) + ".igc"), std::ios::binary)
                << "AXXX" << i << "\r\n"
                << bases[static_cast<std::size_t>(i) % bases.size()];
        }
    }
    ~Flights() {
        // With an error code remove_all reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        if (!root_.empty()) {
            fs::remove_all(root_, ignored);
        }
    }

    bool valid() const { return !root_.empty(); }
    fs::path folder() const { return root_ / "flights"; }
    fs::path library() const { return root_ / "logbook.sqlite"; }

    // The library of every flight, added once.
    bool filled() {
        if (!filled_) {
            std::string error;
            // The Library object lives only inside this block, so it is gone before a caller opens
            // or deletes the database.
            std::optional<tdl::Library> opened = tdl::Library::open(library().string(), error);
            tdl::Library::AddReport report;
            // One file that is not added makes the whole fill fail, and the next call tries again.
            filled_ = opened && opened->add({folder().string()}, report, error) &&
                      report.added == kFlights;
        }
        return filled_;
    }

    void removeLibrary() {
        // SQLite can keep a write-ahead log and its shared-memory index beside the database, and
        // these must not outlive it. Removing a file that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(fs::path(library().string() + suffix));
        }
        // Without this reset filled() would return at once and the add benchmark would time
        // nothing.
        filled_ = false;
    }

private:
    fs::path root_;
    bool filled_ = false;
};

Flights& flights() {
    // Made on the first call, so the files are written before a timed loop begins, and destroyed
    // with the folder at program exit.
    static Flights made;
    return made;
}

void BM_LibraryAdd10000(benchmark::State& state) {
    Flights& files = flights();
    if (!files.valid()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    double addSeconds = 0;
    double boundSeconds = 0;
    // The benchmark's own time per iteration covers the deletion and both sides together; only the
    // counters tell them apart.
    for (auto _ : state) {
        files.removeLibrary();
        // The lower bound: every file read and parsed, nothing kept.
        auto start = std::chrono::steady_clock::now();
        for (const auto& entry : fs::recursive_directory_iterator(files.folder())) {
            std::string error;
            if (entry.is_regular_file()) {
                benchmark::DoNotOptimize(tdl::IgcFileReader::readFile(entry.path(), error));
            }
        }
        boundSeconds += secondsSince(start);
        start = std::chrono::steady_clock::now();
        if (!files.filled()) {
            state.SkipWithError("the add failed");
            return;
        }
        addSeconds += secondsSince(start);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["add_s"] = addSeconds / runs;
    state.counters["read_parse_s"] = boundSeconds / runs;
    state.counters["add_over_read_parse"] = addSeconds / boundSeconds;
    // An add of 20 s gives 20 / 10,000 * 1e6 = 2,000 microseconds a flight.
    state.counters["add_us_per_flight"] = addSeconds / runs / kFlights * 1e6;
}
BENCHMARK(BM_LibraryAdd10000)->Iterations(2)->Unit(benchmark::kMillisecond);

// The flights read from the library and summed by year, glider and site,
// as `tdl-cli library totals` does, against one SQL query of the sums.
void BM_LibraryTotals10000(benchmark::State& state) {
    Flights& files = flights();
    if (!files.valid() || !files.filled()) {
        state.SkipWithError("no library");
        return;
    }
    std::string error;
    std::optional<tdl::Library> library = tdl::Library::open(files.library().string(), error);
    sqlite3* handle = nullptr;
    if (!library || sqlite3_open(files.library().c_str(), &handle) != SQLITE_OK) {
        // A failed sqlite3_open can still leave a handle to be closed, and closing a null one does
        // nothing.
        sqlite3_close(handle);
        state.SkipWithError("cannot open the library");
        return;
    }
    double totalsSeconds = 0;
    double boundSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // Reading the flights is part of the measured total, but it happens once for all three
        // groupings.
        const std::optional<std::vector<tdl::LibraryFlight>> all = library->flights(error);
        for (const auto by : {tdl::LibraryTotals::By::year, tdl::LibraryTotals::By::glider,
                              tdl::LibraryTotals::By::site}) {
            benchmark::DoNotOptimize(tdl::LibraryTotals::by(*all, by));
        }
        totalsSeconds += secondsSince(start);
        start = std::chrono::steady_clock::now();
        // The query groups by site only. Without a callback SQLite still computes the rows and
        // drops them.
        sqlite3_exec(handle,
                     "SELECT site_id, count(*), sum(landing - take_off), sum(distance) "
                     "FROM flights GROUP BY site_id",
                     nullptr, nullptr, nullptr);
        boundSeconds += secondsSince(start);
    }
    sqlite3_close(handle);
    const auto runs = static_cast<double>(state.iterations());
    state.counters["totals_ms"] = totalsSeconds / runs * 1000;
    state.counters["sql_sums_ms"] = boundSeconds / runs * 1000;
    state.counters["totals_over_sql_sums"] = totalsSeconds / boundSeconds;
}
BENCHMARK(BM_LibraryTotals10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
