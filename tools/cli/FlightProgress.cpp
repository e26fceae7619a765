// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlightProgress.h"

#include "protocol/TovrinDevice.h"

namespace tdl::cli {

FlightProgress::FlightProgress(TovrinDevice& device, ProgressReport& report, QString label,
                               double durationSeconds)
    : device_(device), report_(report), label_(std::move(label)), progress_(durationSeconds) {
    report_.begin();
    if (report_.style() == ProgressReport::Style::Quiet) {
        return;
    }
    device_.setSectorDataCallback([this](ByteView dataSoFar) {
        progress_.advance(dataSoFar);
        show(progress_.bytes(), progress_.percentDone());
    });
}

FlightProgress::~FlightProgress() {
    device_.setSectorDataCallback({});
    report_.end();
}

void FlightProgress::finish() {
    show(progress_.bytes(), 100);
    report_.end();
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
