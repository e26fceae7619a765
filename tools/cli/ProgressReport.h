// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <optional>

namespace tdl::cli {

// Progress of long work on standard error. On a terminal one line is
// redrawn in place, at most ten times a second; otherwise a line is
// printed at most for every tenth of the work, so that a redirected file
// gets a few lines and no carriage returns; with --quiet nothing.
class ProgressReport {
public:
    enum class Style { Terminal, Lines, Quiet };

    // Terminal when standard error is one, Quiet when asked.
    static Style styleFor(bool quiet);

    explicit ProgressReport(Style style) : style_(style) {}
    ~ProgressReport() { end(); }
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    Style style() const { return style_; }

    // Starts a piece of work; the time left is measured from here.
    void begin();
    // `text` describes the state; `percent` (0 to 100) decides when a line
    // is printed outside a terminal (none: never).
    void update(std::optional<int> percent, const QString& text);
    // Ends the line being redrawn.
    void end();
    // A line that stays (not with --quiet).
    void note(const QString& text);

    // "0:14 left" from the time since begin() and the share done; empty
    // before there is anything to go by.
    QString timeLeft(int percent) const;

private:
    using Clock = std::chrono::steady_clock;

    Style style_;
    Clock::time_point started_ = Clock::now();
    std::optional<Clock::time_point> lastDraw_;
    int drawnLength_ = 0;
    int lastTenth_ = 0;
};

} // namespace tdl::cli
