// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressReport.h"

#include "protocol/TrackDownloadProgress.h"

#include <cstdio>
#include <unistd.h>

namespace tdl::cli {
namespace {

// Shows progress on standard error in the style chosen by styleFor(). update() either redraws one
// line, limited by lastDraw_, or prints a new line when lastTenth_ rises. begin() resets both and
// the start time that timeLeft() measures from, so it belongs before each piece of work. note()
// closes a line being redrawn through end() before printing its own.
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
        // With lastTenth_ at 0, 9 percent prints nothing, 10 prints, 35 prints next and 39 does
        // not.
        if (!percent || *percent / 10 <= lastTenth_) {
            return;
        }
        lastTenth_ = *percent / 10;
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    const Clock::time_point now = Clock::now();
    // The last state is drawn even inside the redraw interval, so the line does not stop at an
    // older percentage.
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
    // lastTenth_ is left alone, so a note() in mid-work does not make a tenth print twice.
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
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_);
    const std::optional<std::int64_t> left = TrackDownloadProgress::secondsLeft(percent, elapsed);
    return left ? QString::fromStdString(TrackDownloadProgress::timeLeftText(*left)) : QString();
}

} // namespace tdl::cli
