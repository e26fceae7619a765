// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressReport.h"
#include "ReportedOperation.h"
#include "protocol/TrackDownloadProgress.h"

#include <QString>

namespace tdl::cli {

// Shows a track download progressing: the share of the flight's logbook
// duration that the latest sample so far has reached, the bytes received
// and the time left. The download is given operation(), or the progress is
// shown from elsewhere.
class FlightProgress {
public:
    FlightProgress(ProgressReport& report, QString label, double durationSeconds);
    ~FlightProgress();
    FlightProgress(const FlightProgress&) = delete;
    FlightProgress& operator=(const FlightProgress&) = delete;

    LongOperation& operation() { return operation_; }
    void show(const TrackDownloadProgress& progress);
    // Shows the download complete.
    void finish();

private:
    void advance(const OperationProgress& progress);
    void show(std::size_t bytes, std::optional<int> percent);

    ProgressReport& report_;
    QString label_;
    TrackDownloadProgress progress_;
    std::size_t bytes_ = 0; // as last shown
    ReportedOperation operation_;
};

} // namespace tdl::cli
