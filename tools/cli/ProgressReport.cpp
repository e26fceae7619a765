// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressReport.h"

#include <cstdio>
#include <unistd.h>

namespace tdl::cli {
namespace {

constexpr std::chrono::milliseconds kRedrawInterval{100};

} // namespace

ProgressReport::Style ProgressReport::styleFor(bool quiet) {
    if (quiet) {
        return Style::Quiet;
    }
    return ::isatty(STDERR_FILENO) ? Style::Terminal : Style::Lines;
}

void ProgressReport::begin() {
    end();
    started_ = Clock::now();
    lastDraw_.reset();
    lastTenth_ = 0;
}

void ProgressReport::update(std::optional<int> percent, const QString& text) {
    if (style_ == Style::Quiet) {
        return;
    }
    if (style_ == Style::Lines) {
        if (!percent || *percent / 10 <= lastTenth_) {
            return;
        }
        lastTenth_ = *percent / 10;
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    const Clock::time_point now = Clock::now();
    const bool done = percent && *percent >= 100;
    if (lastDraw_ && now - *lastDraw_ < kRedrawInterval && !done) {
        return;
    }
    lastDraw_ = now;
    // Spaces over what a longer line before left behind.
    const int padding = std::max(0, drawnLength_ - static_cast<int>(text.size()));
    std::fprintf(stderr, "\r%s%s", qPrintable(text), std::string(padding, ' ').c_str());
    std::fflush(stderr);
    drawnLength_ = static_cast<int>(text.size());
}

void ProgressReport::end() {
    if (style_ == Style::Terminal && lastDraw_) {
        std::fputc('\n', stderr);
    }
    lastDraw_.reset();
    drawnLength_ = 0;
}

void ProgressReport::note(const QString& text) {
    if (style_ == Style::Quiet) {
        return;
    }
    end();
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

QString ProgressReport::timeLeft(int percent) const {
    if (percent <= 0 || percent >= 100) {
        return {};
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count();
    const long long left = elapsed * (100 - percent) / percent / 1000;
    if (left >= 3600) {
        return QString("%1:%2:%3 left")
            .arg(left / 3600)
            .arg(left / 60 % 60, 2, 10, QChar('0'))
            .arg(left % 60, 2, 10, QChar('0'));
    }
    return QString("%1:%2 left").arg(left / 60).arg(left % 60, 2, 10, QChar('0'));
}

} // namespace tdl::cli
