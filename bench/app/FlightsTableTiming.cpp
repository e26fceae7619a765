// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-bench-flightstable: times filling the flights table with a logbook of
// 1,000 flights, offscreen: the model and its sorted view, the saved marks
// against a folder that holds every flight's file, and the table's first
// paint. Reports the median, the fastest and the slowest of 20 fills, and
// each stage's median.
#include "BenchTiming.h"
#include "PaintCounter.h"
#include "app/flights/FlightsPane.h"
#include "app/flights/FlightsTableModel.h"
#include "app/flights/SavedFlightFiles.h"
#include "export/FlightFolder.h"
#include "protocol/MeasurementUnits.h"
#include "records/FlightRecord.h"
#include "records/HRecord.h"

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

// Three flights a day on most days, from 2016 on, with varied figures.
std::vector<tdl::FlightRecord> logbook(int count) {
    // Each field comes from the index by plain arithmetic, with nothing random, so that every run
    // of the program fills the table with the same flights.
    std::vector<tdl::FlightRecord> flights;
    for (int i = 0; i < count; ++i) {
        tdl::FlightRecord flight;
        // Three flights share a day. The last of 1,000 has i = 999, so day = 333, which becomes
        // month 1 + 11 = 12 and day 1 + 25 = 26, still in year 16.
        const int day = i / 3;
        flight.flightNumber = i + 1;
        // 336 is 12 months of 28 days. With no day above 28, every date exists in every month and
        // needs no calendar check.
        flight.year = 16 + day / 336;
        flight.month = 1 + day / 28 % 12;
        flight.day = 1 + day % 28;
        // The three flights of a day start in the hours 9, 12 and 15, so their times rise with the
        // index within the day.
        flight.hour = 9 + i % 3 * 3;
        flight.minute = i * 7 % 60;
        flight.duration = 600 + i * 37 % 14000;
        flight.maxAltitude = 900 + i * 53 % 3000;
        flight.maxLift = 10 + i * 3 % 60;
        // Sink is kept negative, from -10 down to -85, while lift above is positive.
        flight.maxSink = -(10 + i * 5 % 80);
        tdl::MeasurementUnits::apply(0, flight);
        flights.push_back(flight);
    }
    return flights;
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. A value that the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    constexpr int kFlights = 1000;
    constexpr int kRuns = 20;
    const std::vector<tdl::FlightRecord> flights = logbook(kFlights);

    // One logger identity serves three places: the folder rule that names the files, the first
    // line of each file, and the search for saved files in the timed part. They have to agree for
    // the marks to appear.
    tdl::HRecord loggerId;
    loggerId.bytes()[tdl::HRecord::kRecordTypeOffset] = tdl::HRecord::kRecordType;
    loggerId.setFieldText(tdl::HRecord::kLoggerIdText, "XTR1E240");
    // The folder and its files are removed when this object goes out of scope, on the early
    // returns as well.
    const QTemporaryDir folder;
    tdl::FlightFolder rule(flights, tdl::TrackFormat::Igc, {});
    // The rule is given the logger before the loop below asks it for file names.
    rule.learnSerialPart(loggerId);
    for (const tdl::FlightRecord& flight : flights) {
        QFile file(
            QDir(folder.path()).filePath(QString::fromStdString(*rule.predictedFileName(flight))));
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write into %s\n", qPrintable(folder.path()));
            return 1;
        }
        // The head the folder rule reads to know the flight's file: the
        // logger and the first fix at the flight's start.
        file.write(QString("A%1\r\nB%2%3004612345N00812345EA0123401250\r\n")
                       .arg(QString::fromStdString(loggerId.loggerIdText()))
                       .arg(flight.hour, 2, 10, QChar('0'))
                       .arg(flight.minute, 2, 10, QChar('0'))
                       .toLatin1());
    }

    QMainWindow window;
    window.resize(720, 580);
    auto* pane = new tdl::FlightsPane(&window);
    window.addDockWidget(Qt::BottomDockWidgetArea, pane);
    // Showing the window and handling its events here keeps its creation, layout and first paint
    // out of the first timed run.
    window.show();
    QCoreApplication::processEvents();
    // A table view paints its cells on its viewport, not on the view widget itself, so the
    // viewport is the widget to watch.
    const tdl::test::PaintCounter watch(pane->table()->viewport());

    std::vector<double> totals;
    std::vector<double> modelTimes;
    std::vector<double> markTimes;
    std::vector<double> paintTimes;
    for (int run = 0; run < kRuns; ++run) {
        // Each run starts from an empty table. The events are handled before the paint count is
        // taken, as a late paint of the empty table would otherwise end the wait below too early.
        pane->model()->clear();
        QCoreApplication::processEvents();
        const int paintsBefore = watch.paints;
        const Clock::time_point start = Clock::now();
        pane->model()->setLogbook(flights, 0);
        const Clock::time_point modelled = Clock::now();
        // This stage covers both the search of the folder and the handing of its result to the
        // model.
        pane->model()->setSavedFiles(
            tdl::SavedFlightFiles::find(flights, tdl::TrackFormat::Igc, folder.path(), loggerId));
        const Clock::time_point marked = Clock::now();
        // Painting happens from the event loop, so the loop is turned until the count moves past
        // the value noted before the fill.
        while (watch.paints == paintsBefore) {
            QCoreApplication::processEvents();
        }
        const Clock::time_point painted = Clock::now();
        // Flight numbers run from 1, so kFlights is also the number of the last flight. The check
        // comes after the last time point and adds nothing to the figures.
        if (!pane->model()->isSaved(kFlights)) {
            std::fprintf(stderr, "the marks are missing\n");
            return 1;
        }
        // The stages share their time points, so within one run the three add up to the total.
        totals.push_back(millisecondsBetween(start, painted));
        modelTimes.push_back(millisecondsBetween(start, modelled));
        markTimes.push_back(millisecondsBetween(modelled, marked));
        paintTimes.push_back(millisecondsBetween(marked, painted));
    }
    // The smallest and largest figures are those of whole fills. Each median is taken over its own
    // list, so the stage medians need not add up to the median total.
    std::printf("flights table, %d flights, %d fills: median %.1f ms, min %.1f ms, max %.1f ms "
                "(model, sort and column widths %.1f ms, saved marks %.1f ms, first paint "
                "%.1f ms)\n",
                kFlights, kRuns, median(totals), *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()), median(modelTimes),
                median(markTimes), median(paintTimes));
    return 0;
}
