// SPDX-License-Identifier: GPL-3.0-or-later
// Programming a firmware image into the simulated instrument over a
// pseudo-terminal: at full speed, and with the instrument pacing the line at
// 115,200 baud (11,520 bytes a second), where the total time is set against
// the time the bytes themselves take on the wire and against the minimal
// client of the protocol (the lower bound) on the same simulator. The image
// has TDL_BENCH_FIRMWARE_LINES lines (default 2,000; 10,000 for a full one).
#include "MinimalClient.h"
#include "protocol/FirmwareLineMessage.h"
#include "protocol/TovrinDevice.h"
#include "sim/FirmwareResponder.h"
#include "sim/SimulatedInstrument.h"
#include "update/FirmwareProgrammer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::size_t imageLines() {
    const char* lines = std::getenv("TDL_BENCH_FIRMWARE_LINES");
    const long value = lines ? std::atol(lines) : 0;
    return value > 0 ? static_cast<std::size_t>(value) : 2000;
}
constexpr double kLineRate = 11520;

class Delegate final : public tdl::TovrinDeviceDelegate {
public:
    void deviceConnected() override {}
    void deviceDisconnected() override {}
};

std::string s1Record(std::uint16_t address, std::uint8_t seed) {
    std::uint8_t bytes[19] = {19, static_cast<std::uint8_t>(address >> 8),
                              static_cast<std::uint8_t>(address)};
    for (int i = 0; i < 16; ++i) {
        bytes[3 + i] = static_cast<std::uint8_t>(seed + i);
    }
    unsigned sum = 0;
    std::string line = "S1";
    char pair[3];
    for (const std::uint8_t b : bytes) {
        sum += b;
        std::snprintf(pair, sizeof pair, "%02X", b);
        line += pair;
    }
    std::snprintf(pair, sizeof pair, "%02X", static_cast<std::uint8_t>(~sum));
    return line + pair;
}

const tdl::FirmwareImage& image() {
    static const tdl::FirmwareImage prepared = [] {
        std::string text;
        for (std::size_t i = 0; i < imageLines(); ++i) {
            text += s1Record(static_cast<std::uint16_t>(i * 16), static_cast<std::uint8_t>(i));
            text += "\r\n";
        }
        // A complete image ends with its termination record.
        text += "S9030000FC\r\n";
        return *tdl::FirmwareImage::prepare(
            tdl::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }();
    return prepared;
}

// Bytes on the wire in both directions: every line's request and 4-byte
// answer, and the closing record.
double wireBytes(const tdl::FirmwareImage& programmed) {
    double bytes = 0;
    for (const std::string& line : programmed.lines()) {
        bytes += static_cast<double>(line.size() + 4 + tdl::FirmwareLineMessage::kStatusLength);
    }
    return bytes + static_cast<double>(tdl::FirmwareLineMessage::kClosingRecord.size() + 4);
}

using Clock = std::chrono::steady_clock;
// Both sides start timing this long after the port was opened, with the
// simulator's thread running and idle.
constexpr std::chrono::milliseconds kSettle{100};

// One programming by TDL's programmer through a fresh simulator, or by the
// minimal client; negative when it failed.
double programOnce(const tdl::FirmwareImage& programmed, double bytesPerSecond, bool lowerBound) {
    tdl::sim::SimulatedInstrument instrument;
    auto& firmware =
        instrument.emplaceHandler<tdl::sim::FirmwareResponder>(instrument.deviceInfo());
    firmware.setRestartDuration(std::chrono::milliseconds(0));
    instrument.setBytesPerSecond(bytesPerSecond);
    instrument.start();
    if (lowerBound) {
        tdl::bench::MinimalClient client(instrument.slavePath());
        std::this_thread::sleep_for(kSettle);
        const auto start = Clock::now();
        const bool done = client.isOpen() && client.programFirmware(programmed.lines());
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        return done ? elapsed.count() : -1;
    }
    Delegate delegate;
    tdl::TovrinDevice device(&delegate);
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    if (!device.initializeDevice()) {
        return -1;
    }
    std::this_thread::sleep_for(kSettle);
    const auto start = Clock::now();
    const tdl::FirmwareProgrammingResult result =
        tdl::FirmwareProgrammer(device).program(programmed);
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    return result.succeeded() ? elapsed.count() : -1;
}

// TDL and the lower bound, each iteration one of each; an even number of
// iterations lets each side go first as often.
void programThroughSimulator(benchmark::State& state, double bytesPerSecond) {
    const tdl::FirmwareImage& programmed = image();
    const double lines = static_cast<double>(programmed.lines().size());
    double ours = 0;
    double lowerBound = 0;
    bool tdlFirst = true;
    for (auto _ : state) {
        // Turn by turn, each side goes first.
        double a = tdlFirst ? programOnce(programmed, bytesPerSecond, false) : 0;
        const double b = programOnce(programmed, bytesPerSecond, true);
        if (!tdlFirst) {
            a = programOnce(programmed, bytesPerSecond, false);
        }
        tdlFirst = !tdlFirst;
        if (a < 0 || b < 0) {
            state.SkipWithError(a < 0 ? "TDL: a line was not accepted"
                                      : "the minimal client: a line was not accepted");
            return;
        }
        state.SetIterationTime(a);
        ours += a;
        lowerBound += b;
    }
    const double n = static_cast<double>(state.iterations());
    ours /= n;
    lowerBound /= n;
    state.counters["lines"] = lines;
    state.counters["lines_per_second"] = lines / ours;
    state.counters["tdl_s"] = ours;
    state.counters["lower_bound_s"] = lowerBound;
    state.counters["tdl_over_lower_bound"] = ours / lowerBound;
    if (bytesPerSecond > 0) {
        const double wire = wireBytes(programmed) / bytesPerSecond;
        state.counters["wire_s"] = wire;
        state.counters["tdl_over_wire"] = ours / wire;
        state.counters["lower_bound_over_wire"] = lowerBound / wire;
        state.counters["extra_us_per_line"] = (ours - wire) / lines * 1e6;
    }
}

void BM_ProgramFullSpeed(benchmark::State& state) {
    programThroughSimulator(state, 0);
}
void BM_ProgramAtLineRate(benchmark::State& state) {
    programThroughSimulator(state, kLineRate);
}

} // namespace

BENCHMARK(BM_ProgramFullSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_ProgramAtLineRate)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(2);

BENCHMARK_MAIN();
