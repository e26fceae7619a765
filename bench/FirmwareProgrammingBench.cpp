// Programming a 10,000-line firmware image into the simulated instrument
// over a pseudo-terminal: at full speed, and with the instrument pacing the
// line at 115,200 baud (11,520 bytes a second), where the total time is set
// against the time the bytes themselves take on the wire.
#include "protocol/FirmwareLineMessage.h"
#include "protocol/TovrinDevice.h"
#include "sim/FirmwareResponder.h"
#include "sim/SimulatedInstrument.h"
#include "update/FirmwareProgrammer.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr std::size_t kLines = 10000;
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
        for (std::size_t i = 0; i < kLines; ++i) {
            text += s1Record(static_cast<std::uint16_t>(i * 16), static_cast<std::uint8_t>(i));
            text += "\r\n";
        }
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

void programThroughSimulator(benchmark::State& state, double bytesPerSecond) {
    const tdl::FirmwareImage& programmed = image();
    double seconds = 0;
    for (auto _ : state) {
        tdl::sim::SimulatedInstrument instrument;
        auto& firmware =
            instrument.emplaceHandler<tdl::sim::FirmwareResponder>(instrument.deviceInfo());
        firmware.setRestartDuration(std::chrono::milliseconds(0));
        instrument.setBytesPerSecond(bytesPerSecond);
        instrument.start();
        Delegate delegate;
        tdl::TovrinDevice device(&delegate);
        device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
        if (!device.initializeDevice()) {
            state.SkipWithError("cannot open the simulator's port");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        const tdl::FirmwareProgrammingResult result =
            tdl::FirmwareProgrammer(device).program(programmed);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!result.succeeded()) {
            state.SkipWithError("a line was not accepted");
            return;
        }
        state.SetIterationTime(elapsed.count());
        seconds += elapsed.count();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["lines_per_second"] = static_cast<double>(kLines) * iterations / seconds;
    state.counters["total_s"] = seconds / iterations;
    if (bytesPerSecond > 0) {
        const double wire = wireBytes(programmed) / bytesPerSecond;
        state.counters["wire_s"] = wire;
        state.counters["total_over_wire_percent"] = (seconds / iterations / wire - 1) * 100;
        state.counters["extra_us_per_line"] =
            (seconds / iterations - wire) / static_cast<double>(kLines) * 1e6;
    }
}

void BM_ProgramFullSpeed(benchmark::State& state) {
    programThroughSimulator(state, 0);
}
void BM_ProgramAtLineRate(benchmark::State& state) {
    programThroughSimulator(state, kLineRate);
}

} // namespace

BENCHMARK(BM_ProgramFullSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProgramAtLineRate)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
