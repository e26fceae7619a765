// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightProgress.h"

namespace tdl::cli {

// Turns the data of a running track download into progress texts on a ProgressReport owned by the
// caller. Data arriving through operation_ goes to advance, which feeds progress_, and every show
// ends in one report_.update. The report is begun here and ended by the destructor, so it has to
// outlive this object.
FlightProgress::FlightProgress(ProgressReport& report, QString label, double durationSeconds)
    : report_(report), label_(std::move(label)), progress_(durationSeconds),
      operation_(report, [this](const OperationProgress& progress, ProgressReport&) {
          advance(progress);
      }) {
    report_.begin();
}

FlightProgress::~FlightProgress() {
    report_.end();
}

void FlightProgress::finish() {
    // No final count is passed in, so the bytes last shown are repeated; in Quiet style that is
    // still 0.
    show(bytes_, 100);
    report_.end();
}

void FlightProgress::advance(const OperationProgress& progress) {
    if (report_.style() == ProgressReport::Style::Quiet) {
        return;
    }
    progress_.advance(progress.data);
    show(progress_);
}

void FlightProgress::show(const TrackDownloadProgress& progress) {
    if (report_.style() == ProgressReport::Style::Quiet) {
        return;
    }
    show(progress.bytes(), progress.percentDone());
}

void FlightProgress::show(std::size_t bytes, std::optional<int> percent) {
    bytes_ = bytes;
    QString text = label_ + ": ";
    // Without a percentage the text is just "label: 2048 bytes"; with one it may also carry the
    // time left.
    if (percent) {
        text += QString("%1 %, ").arg(*percent, 3);
    }
    text += QString("%1 bytes").arg(bytes);
    if (percent) {
        const QString left = report_.timeLeft(*percent);
        if (!left.isEmpty()) {
            text += ", " + left;
        }
    }
    report_.update(percent, text);
}

} // namespace tdl::cli
