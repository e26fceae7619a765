// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-bench-app: times the window's first paint after launch (no
// instrument, a manifest server that refuses at once) and the connection
// set-up against the simulated instrument with 100 flights at full speed.
#include "BenchTiming.h"
#include "PaintCounter.h"
#include "RefusingUrl.h"
#include "ScriptedPrompt.h"
#include "WindowPage.h"
#include "app/AppDelegate.h"
#include "app/widgets/BackgroundView.h"
#include "sim/FlightGenerator.h"
#include "sim/LogbookResponder.h"
#include "sim/PilotDataResponder.h"
#include "sim/SimFlight.h"
#include "sim/SimulatedInstrument.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tdl::bench::Clock;
using tdl::bench::millisecondsSince;

// Seconds since this process was started (10 ms resolution): field 22 of
// /proc/self/stat against the boot clock.
double secondsSinceProcessStart() {
    // Returns -1 when the text has no closing parenthesis, for instance because the file could not
    // be read.
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself contain spaces or parentheses, so
    // fields can be counted reliably only after the last one.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The text now begins at field 3. The empty body is intended: each pass overwrites field,
    // which ends up holding field 22.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    // The start time counts from boot with suspended time included, and so does this clock;
    // CLOCK_MONOTONIC would leave suspends out.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The field is in clock ticks: at 100 ticks a second, 123,456 means 1,234.56 s after boot.
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started;
}

// Numbers and seeds both run from 1, so each flight has its own number and the logbook is the same
// on every launch.
std::vector<tdl::sim::SimFlight> logbook(int count) {
    std::vector<tdl::sim::SimFlight> flights;
    for (int i = 0; i < count; ++i) {
        tdl::sim::FlightGenerator::Settings settings;
        settings.minutes = 2;
        settings.sampleSeconds = 10;
        settings.seed = static_cast<std::uint32_t>(i + 1);
        flights.push_back(tdl::sim::SimFlight::fromPoints(
            static_cast<std::uint16_t>(i + 1), tdl::sim::FlightGenerator::generate(settings),
            tdl::sim::SimFlightHeader{}));
    }
    return flights;
}

} // namespace

int main(int argc, char** argv) {
    // Taken before anything else so that constructing QApplication counts towards the first paint.
    const Clock::time_point mainStart = Clock::now();
    // Must run before QApplication is constructed, which is when Qt picks its platform. A platform
    // or display already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);

    // First paint: the launch as the program runs it.
    double firstPaintSinceMain = 0;
    // Both times are filled in by the paint callback and would print as 0 if it never ran.
    double firstPaintSinceExec = 0;
    tdl::AppDelegate delegate;
    const tdl::test::WindowPage page(delegate.window());
    auto prompt = std::make_unique<tdl::test::ScriptedPrompt>();
    prompt->echo = true;
    delegate.setPrompt(std::move(prompt));
    // Set before the launch sequence runs, so that the timing does not depend on an outside
    // server.
    delegate.updateWC().setManifestUrl(tdl::test::refusingUrl());
    // Installed before show() so that the first paint cannot be missed.
    const tdl::test::PaintCounter firstPaint(page.backgroundView(), [&] {
        firstPaintSinceMain = millisecondsSince(mainStart);
        firstPaintSinceExec = secondsSinceProcessStart() * 1000;
    });
    delegate.window()->show();
    Clock::time_point launchEnd;
    // The zero timer fires only inside exec(), so the launch sequence runs in a live event loop
    // and quit() has a loop to end.
    QTimer::singleShot(0, &delegate, [&] {
        delegate.applicationDidFinishLaunching();
        launchEnd = Clock::now();
        QCoreApplication::quit();
    });
    QApplication::exec();
    std::printf("first paint: %.1f ms after main(), %.0f ms after the process started "
                "(10 ms resolution); launch sequence done %.1f ms after main()\n",
                firstPaintSinceMain, firstPaintSinceExec,
                std::chrono::duration<double, std::milli>(launchEnd - mainStart).count());

    // Connection set-up with 100 flights, full speed.
    constexpr int kFlights = 100;
    // Must be at least 1, since the summary reads the first and last times. With 20 runs the
    // median is times[10], the upper of the two middle values.
    constexpr int kRuns = 20;
    tdl::sim::SimulatedInstrument instrument;
    if (instrument.slavePath().empty()) {
        std::fprintf(stderr, "no pseudo-terminal: %s\n", instrument.error().c_str());
        return 1;
    }
    tdl::PilotData pilot;
    pilot.setFieldText(tdl::PilotData::kPilot, "Bench Pilot");
    // The pilot record and the flights are in place before start(), so the first timed set-up
    // already finds them.
    instrument.emplaceHandler<tdl::sim::PilotDataResponder>().setRecord(pilot);
    instrument.logbook().setFlights(logbook(kFlights));
    instrument.start();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::time_point start = Clock::now();
        delegate.device()->tovrinDeviceMatchedAtBsdPath(instrument.slavePath(), {});
        times.push_back(millisecondsSince(start));
        // Checked outside the timed span. The list must be complete as soon as the call returns,
        // and a set-up that listed too few flights would otherwise pass as a fast one.
        if (page.logEntriesCombo()->count() != kFlights) {
            std::fprintf(stderr, "set-up listed %d flights\n", page.logEntriesCombo()->count());
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "connection set-up, %d flights, %d runs: median %.1f ms, min %.1f ms, max %.1f ms\n",
        kFlights, kRuns, times[times.size() / 2], times.front(), times.back());
    return 0;
}
