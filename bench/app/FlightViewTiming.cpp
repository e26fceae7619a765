// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-bench-flightview: the flight view's timings, offscreen unless a
// display is set.
//  - A ten-hour flight (36,000 fixes) opened from its IGC file until its
//    map is ready and drawn, the map's tiles in the disk cache (a first
//    view of a loopback tile server fills it).
//  - The cursor stepped fix by fix, the charts and the map drawn again
//    each step.
//  - A million-fix IGC file read and shown, in a process of its own for
//    its peak memory.
// --runs N (default 20).
#include "BenchTiming.h"
#include "LoopbackHttpServer.h"
#include "SyntheticTrack.h"
#include "app/flightview/FlightChartsView.h"
#include "app/flightview/FlightCursor.h"
#include "app/flightview/FlightView.h"
#include "app/flightview/MapTiles.h"
#include "app/flightview/MapView.h"
#include "flightdata/IgcFileReader.h"
#include "flightdata/IgcFileWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using tdl::bench::Clock;
using tdl::bench::median;
using tdl::bench::millisecondsSince;
using tdl::bench::runsFrom;

std::string writeFlightFile(std::size_t fixes) {
    char path[] = "/tmp/tdl-bench-flightview-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) {
        std::perror("mkstemp");
        std::exit(1);
    }
    ::close(fd);
    const tdl::bench::SyntheticTrack track = tdl::bench::makeSyntheticTrack(fixes);
    std::ofstream(path, std::ios::binary) << tdl::IgcFileWriter::generateIgcFileForSamples(
        track.samples, tdl::PilotData{}, track.hRecord, track.gRecord, {"0.1.0", 1367686989});
    return path;
}

QByteArray tilePng() {
    QImage image(256, 256, QImage::Format_RGB32);
    image.fill(QColor(230, 225, 210));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Every path of the tile server answers with one tile, cacheable for a day.
void serveEveryTile(tdl::test::LoopbackHttpServer& server, const tdl::MapView& map) {
    const QByteArray body = tilePng();
    for (const tdl::TileKey& key : map.shownTiles()) {
        const QByteArray path =
            QString("/tiles/%1/%2/%3.png").arg(key.zoom).arg(key.x).arg(key.y).toUtf8();
        server.serve(path, {tdl::test::LoopbackHttpServer::response(
                               200, body,
                               {"Content-Type: image/png", "Cache-Control: max-age=86400",
                                "Content-Length: " + QByteArray::number(body.size())})});
    }
}

bool mapReady(const tdl::MapView& map) {
    const std::vector<tdl::TileKey> shown = map.shownTiles();
    return std::all_of(shown.begin(), shown.end(),
                       [&](tdl::TileKey key) { return map.tiles()->tile(key) != nullptr; });
}

struct Opened {
    std::unique_ptr<tdl::FlightView> view;
    double milliseconds = 0;
    bool ready = false;
};

// From the file to the view drawn with every tile it shows.
Opened openFlight(const std::string& path, const tdl::TileSource& source, const QString& cache) {
    Opened opened;
    const Clock::time_point start = Clock::now();
    std::string error;
    std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::readFile(path, error);
    if (!flight) {
        std::fprintf(stderr, "tdl-bench-flightview: %s\n", error.c_str());
        std::exit(1);
    }
    opened.view = std::make_unique<tdl::FlightView>();
    opened.view->resize(1000, 760);
    opened.view->setTileSource(source, cache);
    opened.view->showFlight(std::move(*flight), "bench.igc");
    opened.view->show();
    QElapsedTimer waited;
    waited.start();
    while (!mapReady(*opened.view->map()) && waited.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    opened.ready = mapReady(*opened.view->map());
    opened.view->repaint();
    opened.milliseconds = millisecondsSince(start);
    return opened;
}

// The million-fix file, read and shown; prints the time and the peak
// memory of this process.
int previewOnly(const char* path) {
    const Clock::time_point start = Clock::now();
    std::string error;
    std::optional<tdl::IgcFlight> flight = tdl::IgcFileReader::readFile(path, error);
    if (!flight) {
        std::fprintf(stderr, "tdl-bench-flightview: %s\n", error.c_str());
        return 1;
    }
    const double read = millisecondsSince(start);
    const std::size_t fixes = flight->points.size();
    tdl::FlightView view;
    view.resize(1000, 760);
    view.showFlight(std::move(*flight), "million.igc");
    view.show();
    view.repaint();
    const double total = millisecondsSince(start);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("preview of %zu fixes from the file: %.0f ms (read %.0f ms), peak memory %.1f MB\n",
                fixes, total, read, static_cast<double>(usage.ru_maxrss) / 1024);
    return 0;
}

// The same in a child process, so that its peak memory is its own.
void previewInAChild(const char* self, const std::string& path) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(self, self, "--preview", path.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("preview of a million fixes: the child failed\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
        return previewOnly(argv[2]);
    }
    const int runs = runsFrom(argc, argv, 20);

    const std::string tenHours = writeFlightFile(36000);
    tdl::test::LoopbackHttpServer server;
    const QTemporaryDir cache;
    const tdl::TileSource source =
        tdl::TileSource::server(server.url("/tiles/").toString() + "{z}/{x}/{y}.png", "bench");
    {
        // The first view asks the server and fills the disk cache.
        tdl::FlightView probe;
        probe.resize(1000, 760);
        std::string error;
        probe.showFlight(std::move(*tdl::IgcFileReader::readFile(tenHours, error)), "bench.igc");
        probe.setTileSource(source, cache.path());
        probe.show();
        QCoreApplication::processEvents();
        serveEveryTile(server, *probe.map());
        const Opened first = openFlight(tenHours, source, cache.path());
        std::printf("10-hour flight, tiles from the loopback server: %.1f ms, %d tiles%s\n",
                    first.milliseconds, server.requests(), first.ready ? "" : " (map not ready)");
    }
    std::vector<double> opening;
    bool allReady = true;
    std::unique_ptr<tdl::FlightView> last;
    for (int i = 0; i < runs; ++i) {
        Opened opened = openFlight(tenHours, source, cache.path());
        allReady = allReady && opened.ready;
        opening.push_back(opened.milliseconds);
        last = std::move(opened.view);
    }
    std::printf("10-hour flight opened with its map ready, tiles cached: median of %d %.1f ms, "
                "slowest %.1f ms%s\n",
                runs, median(opening), *std::max_element(opening.begin(), opening.end()),
                allReady ? "" : " (a map not ready)");

    // The cursor stepped along the flight, both charts and map drawn again.
    std::vector<double> steps;
    tdl::FlightCursor* cursor = last->cursor();
    cursor->setIndex(1000);
    for (int i = 0; i < 500; ++i) {
        const Clock::time_point start = Clock::now();
        cursor->step(1);
        last->charts()->repaint();
        last->map()->repaint();
        steps.push_back(millisecondsSince(start));
    }
    std::printf("cursor step, charts and map drawn: median %.2f ms, slowest %.2f ms\n",
                median(steps), *std::max_element(steps.begin(), steps.end()));
    last.reset();
    ::unlink(tenHours.c_str());

    const std::string million = writeFlightFile(1'000'000);
    previewInAChild(argv[0], million);
    ::unlink(million.c_str());
    return 0;
}
