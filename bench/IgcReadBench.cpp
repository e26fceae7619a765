// SPDX-License-Identifier: GPL-3.0-or-later
// Reading IGC files back: the text of a synthetic flight at one fix a
// second (36,000 fixes: ten hours), parsed from memory and from its file,
// and the flight's figures.
#include "SyntheticTrack.h"
#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFileReader.h"
#include "flightdata/IgcFileWriter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// Times the IGC reader on texts that the program's own writer makes from synthetic tracks, then
// the figures computed from a parsed flight. The text for a given number of fixes is made on first
// request and kept in a map, so benchmarks of the same size share it, and they fetch it before
// their loops to keep its making out of the timing. References into the map stay good when another
// size is added, because std::map does not move its elements.
const std::string& igcText(std::size_t fixes) {
    static std::map<std::size_t, std::string> texts;
    auto found = texts.find(fixes);
    if (found == texts.end()) {
        const tdl::bench::SyntheticTrack track = tdl::bench::makeSyntheticTrack(fixes);
        tdl::PilotData pilot;
        pilot.setFieldText(tdl::PilotData::kPilot, "Bench Pilot");
        found = texts
                    .emplace(fixes, tdl::IgcFileWriter::generateIgcFileForSamples(
                                        track.samples, pilot, track.hRecord, track.gRecord,
                                        {"0.1.0", 1367686989}))
                    .first;
    }
    return found->second;
}

void BM_IgcParse(benchmark::State& state) {
    const std::string& text = igcText(static_cast<std::size_t>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        // The flight is also destroyed within the iteration, so freeing it counts towards the
        // time.
        std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::parse(text, error);
        benchmark::DoNotOptimize(flight);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    // Items are fixes, not files: one pass over the smaller text counts 36,000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IgcParse)->Arg(36000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_IgcReadFile(benchmark::State& state) {
    char path[] = "/tmp/tdl-bench-igc-XXXXXX";
    // mkstemp writes the final name into the array, which therefore has to be writable.
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no scratch file");
        return;
    }
    ::close(fd);
    // The temporary stream is destroyed at the end of this statement, so the text is flushed and
    // the file closed before the first read.
    std::ofstream(path, std::ios::binary) << igcText(static_cast<std::size_t>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::readFile(path, error);
        benchmark::DoNotOptimize(flight);
    }
    ::unlink(path);
}
BENCHMARK(BM_IgcReadFile)->Arg(36000)->Unit(benchmark::kMillisecond);

void BM_FlightFigures(benchmark::State& state) {
    std::string error;
    const std::optional<tdl::IgcFlight> flight =
        tdl::IgcFileReader::parse(igcText(static_cast<std::size_t>(state.range(0))), error);
    for (auto _ : state) {
        tdl::FlightFigures figures = tdl::FlightFigures::of(*flight);
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(BM_FlightFigures)->Arg(36000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
