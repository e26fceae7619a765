// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressReport.h"
#include "protocol/TrackDownloadProgress.h"

#include <QString>

namespace tdl {
class TovrinDevice;
}

namespace tdl::cli {

// Shows a track download progressing for as long as it lives: the share of
// the flight's logbook duration that the latest sample so far has reached,
// the bytes received and the time left.
class FlightProgress {
public:
    FlightProgress(TovrinDevice& device, ProgressReport& report, QString label,
                   double durationSeconds);
    ~FlightProgress();
    FlightProgress(const FlightProgress&) = delete;
    FlightProgress& operator=(const FlightProgress&) = delete;

    // Shows the download complete.
    void finish();

private:
    void show(std::size_t bytes, std::optional<int> percent);

    TovrinDevice& device_;
    ProgressReport& report_;
    QString label_;
    TrackDownloadProgress progress_;
};

} // namespace tdl::cli
