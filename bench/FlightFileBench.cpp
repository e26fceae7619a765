// SPDX-License-Identifier: GPL-3.0-or-later
// The IGC and KML texts of long flights, their peak memory, and our whole
// IGC-to-KML process side by side with gpsbabel's, both writing one KML
// LineString of the same flight.
#include "SyntheticTrack.h"
#include "flightdata/IgcFileWriter.h"
#include "flightdata/KmlFileWriter.h"
#include "protocol/TrackDataSplitter.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <new>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Heap accounting for peak memory: every allocation of the program passes
// through these, so the peak of one call is measured exactly.
namespace {
std::atomic<std::size_t> gHeapInUse{0};
std::atomic<std::size_t> gHeapPeak{0};

void* countedAllocate(std::size_t size, std::size_t alignment = 0) {
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size == 0 ? 1 : size);
    if (!p) {
        throw std::bad_alloc();
    }
    const std::size_t now = gHeapInUse += malloc_usable_size(p);
    std::size_t peak = gHeapPeak.load(std::memory_order_relaxed);
    while (now > peak && !gHeapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void countedFree(void* p) {
    if (p) {
        gHeapInUse -= malloc_usable_size(p);
        std::free(p);
    }
}
} // namespace

void* operator new(std::size_t size) {
    return countedAllocate(size);
}
void* operator new[](std::size_t size) {
    return countedAllocate(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
    return countedAllocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return countedAllocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
    countedFree(p);
}
void operator delete[](void* p) noexcept {
    countedFree(p);
}
void operator delete(void* p, std::size_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    countedFree(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    countedFree(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    countedFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    countedFree(p);
}

namespace tdl::bench {
namespace {

const IgcFileWriter::Environment kEnvironment{TDL_VERSION_TEXT, 1367686989};

const SyntheticTrack& trackOf(std::size_t samples) {
    static std::map<std::size_t, SyntheticTrack> tracks;
    auto found = tracks.find(samples);
    if (found == tracks.end()) {
        found = tracks.emplace(samples, makeSyntheticTrack(samples)).first;
    }
    return found->second;
}

// Peak heap growth above what was in use when the scope began.
class HeapPeakScope {
public:
    HeapPeakScope() : base_(gHeapInUse.load()) { gHeapPeak = base_; }
    std::size_t growth() const { return gHeapPeak.load() - base_; }

private:
    std::size_t base_;
};

double maxResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <class Generate> void runTextBenchmark(benchmark::State& state, Generate generate) {
    const SyntheticTrack& track = trackOf(static_cast<std::size_t>(state.range(0)));
    std::size_t textSize = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const HeapPeakScope scope;
        std::string text = generate(track);
        benchmark::DoNotOptimize(text.data());
        textSize = text.size();
        peak = std::max(peak, scope.growth());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * textSize));
    state.counters["text_MB"] = static_cast<double>(textSize) / 1e6;
    state.counters["peak_heap_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_over_text"] = static_cast<double>(peak) / static_cast<double>(textSize);
    state.counters["process_maxrss_MB"] = maxResidentMegabytes();
}

void BM_IgcText(benchmark::State& state) {
    runTextBenchmark(state, [](const SyntheticTrack& track) {
        return IgcFileWriter::generateIgcFileForSamples(track.samples, PilotData{}, track.hRecord,
                                                        track.gRecord, kEnvironment);
    });
}
BENCHMARK(BM_IgcText)->Arg(36'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_KmlText(benchmark::State& state) {
    runTextBenchmark(state, [](const SyntheticTrack& track) {
        return KmlFileWriter::generateKmlFileForSamples(track.samples, PilotData{}, track.hRecord,
                                                        track.gRecord);
    });
}
BENCHMARK(BM_KmlText)->Arg(36'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Our path from a downloaded track to both file texts, one stage after the
// other. A stage reads what the stages before it left in the pipeline; the
// samples start as the ones the synthetic track was built with, and a stage
// that splits `track->trackData` itself replaces them.
struct Pipeline {
    const SyntheticTrack* track = nullptr;
    const std::vector<LocationSample>* samples = nullptr;
    std::vector<LocationSample> splitSamples;
    HRecord hRecord;
    GRecord gRecord;
    std::string igc;
    std::string kml;
};

struct Stage {
    const char* name;
    void (*run)(Pipeline&);
};

const Stage kOurStages[] = {
    {"split",
     [](Pipeline& p) {
         p.splitSamples = TrackDataSplitter::split(p.track->trackData, p.hRecord, p.gRecord)
                              .value_or(std::vector<LocationSample>{});
         p.samples = &p.splitSamples;
     }},
    {"igc",
     [](Pipeline& p) {
         p.igc = IgcFileWriter::generateIgcFileForSamples(*p.samples, PilotData{}, p.hRecord,
                                                          p.gRecord, kEnvironment);
     }},
    {"kml",
     [](Pipeline& p) {
         p.kml = KmlFileWriter::generateKmlFileForSamples(*p.samples, PilotData{}, p.hRecord,
                                                          p.gRecord);
     }},
};

// Runs a program without a shell; true when it exited with status 0.
bool runProgram(const std::string& program, std::vector<std::string> args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return error == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// bench-flight-file, beside this program.
std::string flightFileProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench-flight-file")
        .string();
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t occurrences(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Whole process against whole process, from the same IGC file to a KML file
// of one LineString each. Ours (bench-flight-file kml) reads the file, turns
// its B records into the instrument's track data, splits that as a download
// does and writes the KML; gpsbabel reads the file, keeps its pressure
// altitude track and writes it without a Placemark per point. The in-process
// stages of our download-to-files path are shown beside, for reference.
void BM_OursVersusGpsbabel(benchmark::State& state) {
    const SyntheticTrack& track = trackOf(static_cast<std::size_t>(state.range(0)));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tdl-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string igcFile = (folder / "flight.igc").string();
    const std::string ourKml = (folder / "ours.kml").string();
    const std::string theirKml = (folder / "theirs.kml").string();
    std::ofstream(igcFile, std::ios::binary) << IgcFileWriter::generateIgcFileForSamples(
        track.samples, PilotData{}, track.hRecord, track.gRecord, kEnvironment);
    const std::string ours = flightFileProgram();
    const std::vector<std::string> ourArgs{"kml", igcFile, ourKml};
    const std::vector<std::string> theirArgs{
        "-i", "igc",          "-f", igcFile, "-x", "track,name=PRESALTTRK",
        "-o", "kml,points=0", "-F", theirKml};
    if (!runProgram("gpsbabel", theirArgs)) {
        state.SkipWithError("gpsbabel is not available");
        std::filesystem::remove_all(folder);
        return;
    }
    if (!runProgram(ours, ourArgs)) {
        state.SkipWithError("bench-flight-file failed");
        std::filesystem::remove_all(folder);
        return;
    }
    const std::string ourText = fileText(ourKml);
    const std::string theirText = fileText(theirKml);
    if (occurrences(ourText, "<LineString>") != 1 || occurrences(theirText, "<LineString>") != 1) {
        state.SkipWithError("the outputs are not one LineString each");
        std::filesystem::remove_all(folder);
        return;
    }

    std::map<std::string, double> stageSeconds;
    double ourSeconds = 0;
    double theirSeconds = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        Pipeline pipeline;
        pipeline.track = &track;
        pipeline.samples = &track.samples;
        pipeline.hRecord = track.hRecord;
        pipeline.gRecord = track.gRecord;
        for (const Stage& stage : kOurStages) {
            const auto stageStart = Clock::now();
            stage.run(pipeline);
            stageSeconds[stage.name] += secondsSince(stageStart);
        }
        benchmark::DoNotOptimize(pipeline.kml.data());

        // Turn by turn, each side goes first.
        for (int side = 0; side < 2; ++side) {
            const bool ourTurn = (side == 0) == oursFirst;
            const auto start = Clock::now();
            runProgram(ourTurn ? ours : std::string("gpsbabel"), ourTurn ? ourArgs : theirArgs);
            (ourTurn ? ourSeconds : theirSeconds) += secondsSince(start);
        }
        oursFirst = !oursFirst;
    }
    std::filesystem::remove_all(folder);

    const double n = static_cast<double>(state.iterations());
    for (const auto& [name, seconds] : stageSeconds) {
        state.counters["inprocess_" + name + "_ms"] = 1e3 * seconds / n;
    }
    state.counters["ours_process_ms"] = 1e3 * ourSeconds / n;
    state.counters["gpsbabel_process_ms"] = 1e3 * theirSeconds / n;
    state.counters["ours_kml_MB"] = static_cast<double>(ourText.size()) / 1e6;
    state.counters["gpsbabel_kml_MB"] = static_cast<double>(theirText.size()) / 1e6;
    state.counters["gpsbabel_over_ours"] = theirSeconds / ourSeconds;
}
BENCHMARK(BM_OursVersusGpsbabel)
    ->Arg(36'000)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tdl::bench

BENCHMARK_MAIN();
