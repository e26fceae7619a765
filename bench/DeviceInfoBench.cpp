// SPDX-License-Identifier: GPL-3.0-or-later
// Device information exchanges against the simulated instrument over a
// pseudo-terminal, beside the pseudo-terminal's own round trip for the same
// bytes (1 byte out, 18 back), so that any waiting the transport adds shows.
#include "device/SerialPort.h"
#include "protocol/TovrinDevice.h"
#include "sim/SimulatedInstrument.h"
#include "support/Log.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Measures one request and its answer in two ways, each over its own pseudo-terminal: through
// TovrinDevice and a running SimulatedInstrument, and through bare descriptors with a thread
// answering on the master side. The device has to be matched to the slave path and then
// initialized before the loop may ask it for information. Both benchmarks count one item per
// exchange and use wall-clock time, so their rates compare directly. The delegate does nothing on
// connection events, since neither loop depends on them.
class NoDelegate final : public tdl::TovrinDeviceDelegate {
public:
    void deviceConnected() override {}
    void deviceDisconnected() override {}
};

void BM_GetDeviceInfo(benchmark::State& state) {
    tdl::sim::SimulatedInstrument instrument;
    instrument.start();
    // Declared before the device, which holds its address, so that it is destroyed after it.
    NoDelegate delegate;
    tdl::TovrinDevice device(&delegate);
    device.tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
    if (!device.initializeDevice()) {
        state.SkipWithError("cannot configure the simulated port");
        return;
    }
    for (auto _ : state) {
        auto info = device.getDeviceInfo();
        if (!info) {
            state.SkipWithError("no answer");
            return;
        }
        benchmark::DoNotOptimize(info);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetDeviceInfo)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The same exchange with nothing but read(2) and write(2) on both ends.
void BM_PseudoTerminalRoundTrip(benchmark::State& state) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(master);
    unlockpt(master);
    const int slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    termios t{};
    tcgetattr(slave, &t);
    cfmakeraw(&t);
    // With VMIN 0 and VTIME 1 a read returns what has arrived, or 0 after a tenth of a second, so
    // a missing answer ends the inner loop instead of blocking it.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 1;
    tcsetattr(slave, TCSANOW, &t);
    std::atomic<bool> stop{false};
    std::thread echo([&] {
        unsigned char answer[18] = {0x02};
        while (!stop.load()) {
            // The 20 ms limit lets the thread look at the stop flag even when no request comes.
            pollfd watch{master, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0) {
                continue;
            }
            unsigned char request = 0;
            if (::read(master, &request, 1) == 1) {
                [[maybe_unused]] const ssize_t put = ::write(master, answer, sizeof answer);
            }
        }
    });
    unsigned char buffer[18];
    for (auto _ : state) {
        const unsigned char request = 0x01;
        [[maybe_unused]] const ssize_t put = ::write(slave, &request, 1);
        std::size_t got = 0;
        // The answer may come in pieces, say 10 bytes and then 8, so reading goes on until 18 are
        // there.
        while (got < sizeof buffer) {
            pollfd watch{slave, POLLIN, 0};
            ::poll(&watch, 1, 100);
            const ssize_t n = ::read(slave, buffer + got, sizeof buffer - got);
            if (n <= 0) {
                break;
            }
            got += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(buffer);
    }
    stop = true;
    // The thread still polls the master until it is joined, so the descriptors are closed only
    // afterwards.
    echo.join();
    ::close(slave);
    ::close(master);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PseudoTerminalRoundTrip)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
