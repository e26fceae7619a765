// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionProblem.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tdl::sim {
class SimulatedInstrument;
} // namespace tdl::sim

namespace tdl::simtool {

// The line itself: bytes sent before the first request (--stray) and the
// pace of every byte (--line-rate, --bytes-per-second).
class LineOptions {
public:
    void addTo(QCommandLineParser& parser) const;
    std::optional<OptionProblem> applyTo(const QCommandLineParser& parser,
                                         sim::SimulatedInstrument& instrument) const;

private:
    const QCommandLineOption stray_{"stray", "Bytes sent before the first request, hexadecimal.",
                                    "HEX"};
    const QCommandLineOption lineRate_{"line-rate",
                                       "Pace every byte at 115,200 baud (11,520 bytes a second)."};
    const QCommandLineOption bytesPerSecond_{"bytes-per-second",
                                             "Pace every byte at N bytes a second.", "N"};
};

} // namespace tdl::simtool
