// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-bench-logbook: times filling the window's logbook pane from a library
// of 10,000 flights, offscreen: the flights read from the library file, the
// model with its filter choices and totals, and the table's first paint.
// Reports the median, the fastest and the slowest of 20 fills, and each
// stage's median.
#include "BenchTiming.h"
#include "app/logbook/LogbookModel.h"
#include "app/logbook/LogbookPane.h"
#include "library/Library.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using tdl::bench::Clock;
using tdl::bench::median;
using tdl::bench::millisecondsBetween;

// Flights over ten years, from 40 sites, on 12 gliders.
QByteArray flightFile(int i) {
    const int site = i % 40;
    const int hour = 9 + i % 8;
    char text[512];
    // For i = 45 the file is AXXX45, dated 18 02 21, with glider 9 and site 5. Its two fixes are
    // at 14:00 and 14:15, both at 4505000N 00605000E. The index in the first line keeps every
    // file's text different, even where the other fields repeat.
    std::snprintf(text, sizeof text,
                  "AXXX%d\nHFDTE%02d%02d%02d\nHFGTYGLIDERTYPE:Glider %d\nHFSITSITE:Site %d\n"
                  "B%02d0000%07dN00%03d000EA0100001200\nB%02d%02d00%07dN00%03d000EA0100001200\n",
                  i, 1 + i % 28, 1 + i / 28 % 12, 16 + i % 10, i % 12, site, hour,
                  4500000 + site * 1000, 600 + site, hour, 10 + i % 40, 4500000 + site * 1000,
                  600 + site);
    return QByteArray(text);
}

// Notes that a paint event has arrived. The flag stays set until main clears it, so one object
// serves all the runs.
class PaintWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        // Returning false lets the event go on to the viewport, which still has to paint itself.
        return false;
    }
    bool painted = false;
};

} // namespace

int main(int argc, char** argv) {
    // This has to come before QApplication, which loads the platform plugin as it is constructed.
    // A platform chosen by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    constexpr int kFlights = 10000;
    constexpr int kRuns = 20;

    const QTemporaryDir folder;
    const QDir files(folder.path());
    for (int i = 0; i < kFlights; ++i) {
        // The file object ends with each pass, which flushes and closes the file before the
        // library reads the folder.
        QFile file(files.filePath(QString("%1.igc").arg(i)));
        if (!file.open(QIODevice::WriteOnly) || file.write(flightFile(i)) < 0) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(folder.path()));
            return 1;
        }
    }
    std::string error;
    // The database lies in the same temporary folder as the flight files and goes with it. The
    // library is declared after the folder, so it is destroyed before the folder is removed.
    std::optional<tdl::Library> library =
        tdl::Library::open(files.filePath("logbook.sqlite").toStdString(), error);
    tdl::Library::AddReport report;
    // The tests run from left to right: add is called only on a library that opened. The count
    // must be exactly 10,000, or the timings would describe a smaller logbook than the report
    // says.
    if (!library || !library->add({folder.path().toStdString()}, report, error) ||
        report.added != kFlights) {
        std::fprintf(stderr, "the library was not made: %s (%d added)\n", error.c_str(),
                     report.added);
        return 1;
    }

    QMainWindow window;
    window.resize(1100, 600);
    auto* pane = new tdl::LogbookPane(&window);
    window.addDockWidget(Qt::BottomDockWidgetArea, pane);
    // The first show and its events are dealt with before the watch is installed, so the cost of
    // making the window stays out of the runs.
    window.show();
    QCoreApplication::processEvents();
    PaintWatch watch;
    pane->table()->viewport()->installEventFilter(&watch);

    std::vector<double> totals;
    std::vector<double> readTimes;
    std::vector<double> fillTimes;
    std::vector<double> paintTimes;
    for (int run = 0; run < kRuns; ++run) {
        // The order matters: empty the pane, let the paint of the empty table happen, then clear
        // the flag. Were the flag cleared first, that paint would set it again and the wait below
        // would end at once.
        pane->setFlights({});
        QCoreApplication::processEvents();
        watch.painted = false;
        const Clock::time_point start = Clock::now();
        // The flights are read anew in each run, since the library read is one of the stages
        // measured.
        std::optional<std::vector<tdl::LibraryFlight>> flights = library->flights(error);
        const Clock::time_point read = Clock::now();
        if (!flights) {
            std::fprintf(stderr, "cannot read the library: %s\n", error.c_str());
            return 1;
        }
        // The vector is moved because this run has no further use for it; the next run reads its
        // own.
        pane->setFlights(std::move(*flights));
        const Clock::time_point filled = Clock::now();
        // setFlights returns before the table is drawn, so the event loop is turned until the
        // viewport gets its paint event.
        while (!watch.painted) {
            QCoreApplication::processEvents();
        }
        const Clock::time_point painted = Clock::now();
        // Checked once the clock has been read for the last time, so the check is not part of any
        // stage. A fill with rows missing ends the program instead of entering the figures.
        if (pane->model()->rowCount() != kFlights) {
            std::fprintf(stderr, "the rows are missing\n");
            return 1;
        }
        totals.push_back(millisecondsBetween(start, painted));
        readTimes.push_back(millisecondsBetween(start, read));
        fillTimes.push_back(millisecondsBetween(read, filled));
        paintTimes.push_back(millisecondsBetween(filled, painted));
    }
    // The fastest and slowest figures are taken from the totals, while each stage is given by its
    // own median alone.
    std::printf("logbook pane, %d flights, %d fills: median %.1f ms, min %.1f ms, max %.1f ms "
                "(library read %.1f ms, model, choices and totals %.1f ms, first paint "
                "%.1f ms)\n",
                kFlights, kRuns, median(totals), *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()), median(readTimes),
                median(fillTimes), median(paintTimes));
    return 0;
}
