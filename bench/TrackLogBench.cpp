// The track download: splitting the track data of 36,000 and 1,000,000
// location records, and the whole download of a 10-hour flight at one point
// a second through the simulated instrument over a pseudo-terminal, once at
// full speed and once paced at the line rate of 115,200 baud.
#include "protocol/TovrinDevice.h"
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"
#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace {

using tdl::Bytes;

class NoDelegate final : public tdl::TovrinDeviceDelegate {
public:
    void deviceConnected() override {}
    void deviceDisconnected() override {}
};

constexpr double kLineRate = 11520; // bytes a second at 115,200 baud, 8N1
// The read of a sector that brings fewer bytes than asked for ends on the
// transport's 0.1 s of silence: once per flight, on its last sector.
constexpr double kSilence = 0.1;

std::vector<tdl::sim::SimTrackPoint> pointsOf(std::size_t count) {
    tdl::sim::FlightGenerator::Settings settings;
    settings.minutes = static_cast<int>((count + 59) / 60);
    settings.seed = 11;
    std::vector<tdl::sim::SimTrackPoint> points = tdl::sim::FlightGenerator::generate(settings);
    points.resize(count);
    return points;
}

const tdl::sim::SimFlight& flightOf(std::size_t count) {
    static std::map<std::size_t, tdl::sim::SimFlight> flights;
    auto found = flights.find(count);
    if (found == flights.end()) {
        found =
            flights.emplace(count, tdl::sim::SimFlight::fromPoints(1, pointsOf(count), {})).first;
    }
    return found->second;
}

void BM_SplitTrackData(benchmark::State& state) {
    const Bytes& data = flightOf(static_cast<std::size_t>(state.range(0))).trackData;
    for (auto _ : state) {
        tdl::HRecord h;
        tdl::GRecord g;
        auto samples = tdl::TrackDataSplitter::split(data, h, g);
        if (!samples || samples->size() != static_cast<std::size_t>(state.range(0))) {
            state.SkipWithError("the split lost samples");
            return;
        }
        benchmark::DoNotOptimize(samples);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SplitTrackData)->Arg(36000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// bytesPerSecond 0: full speed.
void downloadTrack(benchmark::State& state, double bytesPerSecond) {
    const tdl::sim::SimFlight& flight = flightOf(36000);
    tdl::sim::SimulatedInstrument instrument;
    instrument.logbook().setFlights({flight});
    instrument.setBytesPerSecond(bytesPerSecond);
    instrument.start();
    NoDelegate delegate;
    tdl::TovrinDevice device(&delegate);
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    if (!device.initializeDevice()) {
        state.SkipWithError("cannot configure the simulated port");
        return;
    }
    const std::size_t size = flight.trackData.size();
    const std::size_t sectors = (size + 254) / 255;
    double seconds = 0;
    for (auto _ : state) {
        tdl::HRecord h;
        tdl::GRecord g;
        const auto start = std::chrono::steady_clock::now();
        auto samples = device.downloadLocationSamplesForFlightNumber(1, h, g);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!samples || samples->size() != 36000) {
            state.SkipWithError("the download failed");
            return;
        }
        benchmark::DoNotOptimize(samples);
    }
    seconds /= static_cast<double>(state.iterations());
    // Request, head and payload of every sector.
    const double wireBytes =
        static_cast<double>(size + sectors * (tdl::UploadSectorMessage::kRequestLength +
                                              tdl::UploadSectorMessage::kHeadLength));
    state.counters["sectors"] = static_cast<double>(sectors);
    state.counters["trackBytes"] = static_cast<double>(size);
    state.counters["seconds"] = seconds;
    if (bytesPerSecond > 0) {
        const double expected = wireBytes / bytesPerSecond + kSilence;
        state.counters["expectedSeconds"] = expected;
        state.counters["ratioToExpected"] = seconds / expected;
    } else {
        // What each sector costs beyond the one wait for silence.
        state.counters["overheadUsPerSector"] =
            (seconds - kSilence) / static_cast<double>(sectors) * 1e6;
    }
}

void BM_DownloadTenHourTrackFullSpeed(benchmark::State& state) {
    downloadTrack(state, 0);
}
BENCHMARK(BM_DownloadTenHourTrackFullSpeed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_DownloadTenHourTrackAtLineRate(benchmark::State& state) {
    downloadTrack(state, kLineRate);
}
BENCHMARK(BM_DownloadTenHourTrackAtLineRate)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
