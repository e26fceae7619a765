// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionProblem.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tdl::sim {
// Declares the option group that configures a FirmwareResponder. None of its options carries a
// default value, so applyTo acts just on those present on the command line.
class FirmwareResponder;
} // namespace tdl::sim

namespace tdl::simtool {

// How firmware lines are answered (--firmware-reject,
// --firmware-silent-from) and what the restart after the closing record does
// (--new-firmware, --restart-ms).
class FirmwareOptions {
public:
    void addTo(QCommandLineParser& parser) const;
    std::optional<OptionProblem> applyTo(const QCommandLineParser& parser,
                                         sim::FirmwareResponder& firmware) const;

private:
    // The default status 5 is filled in by applyTo when the text has no colon, not by the option
    // itself.
    const QCommandLineOption reject_{
        "firmware-reject",
        "Reject firmware line LINE (counted from 0 since the last restart) with STATUS "
        "(default 5). Lines with a wrong checksum are always rejected with status 2.",
        "LINE[:STATUS]"};
    const QCommandLineOption silentFrom_{
        "firmware-silent-from", "Stop answering firmware lines from line LINE on.", "LINE"};
    const QCommandLineOption newFirmware_{
        "new-firmware",
        "Firmware version times 1000 reported after a restart that followed a complete "
        "programming (default: unchanged).",
        "N"};
    // The 500 in the help text is not set from here: without the option no duration is passed on,
    // so the text must be kept in step with the responder's own default.
    const QCommandLineOption restartMs_{
        "restart-ms", "Milliseconds without answers after the closing record (default 500).", "MS"};
};

} // namespace tdl::simtool
