// SPDX-License-Identifier: GPL-3.0-or-later
// The track download: splitting the track data of 36,000 and 1,000,000
// location records, and the whole download of a flight at one point a second
// through the simulated instrument over a pseudo-terminal, at full speed and
// paced at the line rate of 115,200 baud, each beside the minimal client of
// the protocol (the lower bound) on the same simulator. The flight lasts
// TDL_BENCH_FLIGHT_HOURS hours (default 1; 10 for a 10-hour flight).
#include "MinimalClient.h"
#include "protocol/TovrinDevice.h"
#include "protocol/TrackDataSplitter.h"
#include "protocol/UploadSectorMessage.h"
#include "sim/FlightGenerator.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>
namespace {

using tdl::Bytes;

class NoDelegate final : public tdl::TovrinDeviceDelegate {
public:
    void deviceConnected() override {}
    void deviceDisconnected() override {}
};

constexpr double kLineRate = 11520; // bytes a second at 115,200 baud, 8N1
// The read of a sector that brings fewer bytes than 255 ends a short guard
// after its announced bytes: once per flight, on its last sector (the lower
// bound reads the announced bytes alone).
constexpr double kGuard =
    std::chrono::duration<double>(tdl::DeviceConnection::kTrailingGuard).count();
// Both sides start timing this long after the port was opened, with the
// simulator's thread running and idle.
constexpr std::chrono::milliseconds kSettle{100};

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

std::size_t flightSamples() {
    const char* hours = std::getenv("TDL_BENCH_FLIGHT_HOURS");
    const double value = hours ? std::atof(hours) : 1.0;
    return static_cast<std::size_t>((value > 0 ? value : 1.0) * 3600);
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One download by TDL's exchange through a fresh simulator; negative when it
// failed.
double tdlDownload(const tdl::sim::SimFlight& flight, double bytesPerSecond, std::size_t samples) {
    tdl::sim::SimulatedInstrument instrument;
    instrument.logbook().setFlights({flight});
    instrument.setBytesPerSecond(bytesPerSecond);
    instrument.start();
    NoDelegate delegate;
    tdl::TovrinDevice device(&delegate);
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    if (!device.initializeDevice()) {
        return -1;
    }
    std::this_thread::sleep_for(kSettle);
    tdl::HRecord h;
    tdl::GRecord g;
    const auto start = Clock::now();
    const auto result = device.downloadLocationSamplesForFlightNumber(1, h, g);
    const double seconds = secondsSince(start);
    return result && result->size() == samples ? seconds : -1;
}

// The same download by the minimal client; negative when it failed.
double lowerBoundDownload(const tdl::sim::SimFlight& flight, double bytesPerSecond) {
    tdl::sim::SimulatedInstrument instrument;
    instrument.logbook().setFlights({flight});
    instrument.setBytesPerSecond(bytesPerSecond);
    instrument.start();
    tdl::bench::MinimalClient client(instrument.slavePath());
    if (!client.isOpen()) {
        return -1;
    }
    std::this_thread::sleep_for(kSettle);
    const auto start = Clock::now();
    const auto data = client.downloadTrack(1);
    const double seconds = secondsSince(start);
    return data && data->size() == flight.trackData.size() ? seconds : -1;
}

// Request, head and payload of every sector.
double wireBytes(const tdl::sim::SimFlight& flight) {
    const std::size_t size = flight.trackData.size();
    const std::size_t sectors = (size + 254) / 255;
    return static_cast<double>(size + sectors * (tdl::UploadSectorMessage::kRequestLength +
                                                 tdl::UploadSectorMessage::kHeadLength));
}

// TDL and the lower bound, each iteration one of each; an even number of
// iterations lets each side go first as often.
void downloadTrack(benchmark::State& state, double bytesPerSecond) {
    const std::size_t samples = flightSamples();
    const tdl::sim::SimFlight& flight = flightOf(samples);
    const std::size_t sectors = (flight.trackData.size() + 254) / 255;
    double ours = 0;
    double lowerBound = 0;
    bool tdlFirst = true;
    for (auto _ : state) {
        // Turn by turn, each side goes first.
        double a = tdlFirst ? tdlDownload(flight, bytesPerSecond, samples) : 0;
        const double b = lowerBoundDownload(flight, bytesPerSecond);
        if (!tdlFirst) {
            a = tdlDownload(flight, bytesPerSecond, samples);
        }
        tdlFirst = !tdlFirst;
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "TDL's download failed" : "the minimal client failed");
            return;
        }
        ours += a;
        lowerBound += b;
        state.SetIterationTime(a);
    }
    const double n = static_cast<double>(state.iterations());
    ours /= n;
    lowerBound /= n;
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["sectors"] = static_cast<double>(sectors);
    state.counters["tdl_s"] = ours;
    state.counters["lower_bound_s"] = lowerBound;
    state.counters["tdl_over_lower_bound"] = ours / lowerBound;
    if (bytesPerSecond > 0) {
        const double wire = wireBytes(flight) / bytesPerSecond;
        state.counters["wire_s"] = wire;
        state.counters["tdl_over_wire"] = ours / wire;
        state.counters["lower_bound_over_wire"] = lowerBound / wire;
    } else {
        // What each sector costs beyond the one guard.
        state.counters["tdl_us_per_sector"] = (ours - kGuard) / static_cast<double>(sectors) * 1e6;
        state.counters["lower_bound_us_per_sector"] =
            lowerBound / static_cast<double>(sectors) * 1e6;
    }
}

void BM_DownloadTrackFullSpeed(benchmark::State& state) {
    downloadTrack(state, 0);
}
BENCHMARK(BM_DownloadTrackFullSpeed)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

void BM_DownloadTrackAtLineRate(benchmark::State& state) {
    downloadTrack(state, kLineRate);
}
BENCHMARK(BM_DownloadTrackAtLineRate)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace

BENCHMARK_MAIN();
