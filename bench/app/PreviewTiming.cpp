// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-bench-preview: a ten-hour flight (36,000 fixes) read from its IGC
// file and drawn in the preview pane (barogram, plan view, figures),
// offscreen unless a display is set. Reports the first run and the median
// and slowest of the following ones, stage by stage. --runs N (default 30).
#include "BenchTiming.h"
#include "SyntheticTrack.h"
#include "app/preview/FlightPreviewPane.h"
#include "flightdata/IgcFileReader.h"
#include "flightdata/IgcFileWriter.h"

#include <QApplication>
#include <QPixmap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using tdl::bench::Clock;
using tdl::bench::median;
using tdl::bench::millisecondsBetween;
using tdl::bench::runsFrom;

// The stages of one run in milliseconds. They follow one another without a gap, so their sum is
// the time from the start of the read to the finished picture.
struct Run {
    double read = 0;
    double show = 0;
    double draw = 0;
    double total() const { return read + show + draw; }
};

} // namespace

int main(int argc, char** argv) {
    // Offscreen is chosen only if neither a platform nor an X11 or Wayland display is set, and
    // before QApplication reads the variable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // QApplication has by now taken its own options out of argc and argv, so only the rest is
    // searched for the run count.
    const int runs = runsFrom(argc, argv, 30);
    constexpr std::size_t kFixes = 36000;

    // A writable array, because mkstemp replaces the six X characters in place with the name it
    // has made.
    char path[] = "/tmp/tdl-bench-preview-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        return 1;
    }
    ::close(fd);
    {
        // The block frees the synthetic track before the timing begins. The temporary stream in
        // the next statement is closed at that statement's end, so the file is complete before the
        // first read.
        const tdl::bench::SyntheticTrack track = tdl::bench::makeSyntheticTrack(kFixes);
        std::ofstream(path, std::ios::binary) << tdl::IgcFileWriter::generateIgcFileForSamples(
            track.samples, tdl::PilotData{}, track.hRecord, track.gRecord, {"0.1.0", 1367686989});
    }

    // The pane is sized, shown and settled first, so that window creation is not counted in the
    // first run.
    tdl::FlightPreviewPane pane;
    pane.resize(1000, 360);
    pane.show();
    QCoreApplication::processEvents();

    std::vector<Run> measured;
    // One pass more than asked for: with the default of 30 there are 31, the first of which is
    // reported apart.
    for (int i = 0; i <= runs; ++i) {
        Run run;
        const Clock::time_point start = Clock::now();
        std::string error;
        const std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::readFile(path, error);
        const Clock::time_point read = Clock::now();
        if (!flight) {
            std::fprintf(stderr, "tdl-bench-preview: %s\n", error.c_str());
            ::unlink(path);
            return 1;
        }
        pane.showFlight(*flight, "bench.igc");
        const Clock::time_point shown = Clock::now();
        // grab renders the pane into a pixmap before it returns, so the draw can be timed without
        // waiting for a paint event.
        const QPixmap picture = pane.grab();
        const Clock::time_point drawn = Clock::now();
        run.read = millisecondsBetween(start, read);
        run.show = millisecondsBetween(read, shown);
        run.draw = millisecondsBetween(shown, drawn);
        measured.push_back(run);
    }
    ::unlink(path);

    const Run& first = measured.front();
    std::vector<double> read, show, draw, total;
    // Starts at 1 to leave out the first run, whose one-time costs would otherwise count towards
    // the medians and the slowest figure.
    for (std::size_t i = 1; i < measured.size(); ++i) {
        read.push_back(measured[i].read);
        show.push_back(measured[i].show);
        draw.push_back(measured[i].draw);
        total.push_back(measured[i].total());
    }
    // The size is in logical pixels. At a scale of 200 % the picture drawn is 2000 x 720 device
    // pixels.
    std::printf("preview of %zu fixes (1000 x 360 px, scale %.0f %%): read + show + draw\n", kFixes,
                pane.devicePixelRatioF() * 100);
    std::printf("  first run:  %.1f ms (read %.1f, show %.1f, draw %.1f)\n", first.total(),
                first.read, first.show, first.draw);
    // Medians are taken per column. Runs of 1 + 5 + 1, 2 + 1 + 6 and 9 + 2 + 3 ms have a median
    // total of 9, but stage medians of 2, 2 and 3.
    std::printf("  median of %d: %.1f ms (read %.1f, show %.1f, draw %.1f), slowest %.1f ms\n",
                runs, median(total), median(read), median(show), median(draw),
                *std::max_element(total.begin(), total.end()));
    return 0;
}
