// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightProgress.h"

#include "protocol/TovrinDevice.h"

#include <algorithm>
#include <cmath>

namespace tdl::cli {

FlightProgress::FlightProgress(TovrinDevice& device, ProgressReport& report, QString label,
                               double durationSeconds)
    : device_(device), report_(report), label_(std::move(label)),
      durationSeconds_(durationSeconds) {
    report_.begin();
    if (report_.style() == ProgressReport::Style::Quiet) {
        return;
    }
    device_.setSectorDataCallback([this](ByteView dataSoFar) {
        scanner_.advance(dataSoFar);
        bytes_ = dataSoFar.size();
        show(bytes_, percentDone());
    });
}

FlightProgress::~FlightProgress() {
    device_.setSectorDataCallback({});
    report_.end();
}

void FlightProgress::finish() {
    show(bytes_, 100);
    report_.end();
}

std::optional<int> FlightProgress::percentDone() const {
    const std::optional<std::int64_t> first = scanner_.firstSampleTime();
    const std::optional<std::int64_t> latest = scanner_.latestSampleTime();
    if (!first || !latest || durationSeconds_ <= 0) {
        return std::nullopt;
    }
    const double share = static_cast<double>(*latest - *first) / durationSeconds_;
    // The last sample may fall short of the logbook's duration; 100 % is
    // shown once the download is complete.
    return std::clamp(static_cast<int>(std::floor(share * 100)), 0, 99);
}

void FlightProgress::show(std::size_t bytes, std::optional<int> percent) {
    QString text = label_ + ": ";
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
