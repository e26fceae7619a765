// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "update/FirmwareImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tdl {

class LongOperation;
class TovrinDevice;

// How a programming run ended.
struct FirmwareProgrammingResult {
    std::size_t total = 0; // lines in the image
    // The first line that was not accepted (its index, which is also the
    // number it was sent with), and the status it got: the instrument's
    // non-zero status byte, or 1 when no complete answer came.
    std::optional<std::size_t> failedLine;
    std::int64_t failedStatus = 0;
    // The number that went with the closing record: `total` on success,
    // the failed line's index otherwise.
    std::uint64_t closingNumber = 0;

    bool succeeded() const { return !failedLine.has_value(); }
};

// Programs an image into the instrument line by line, then sends the
// closing record on which the instrument restarts. Blocks until done.
class FirmwareProgrammer {
public:
    explicit FirmwareProgrammer(TovrinDevice& device) : device_(device) {}

    // Sends every line with its index as number and stops at the first
    // line not accepted. The closing record goes in every case: a
    // programming once begun is not stopped halfway, so `operation` is told
    // the lines accepted of the image's lines and never asked to stop.
    FirmwareProgrammingResult program(const FirmwareImage& image, LongOperation& operation);
    FirmwareProgrammingResult program(const FirmwareImage& image);

    // Progress is reported after every `progressStep(total)` lines:
    // total / 100, and every line for images of fewer than 100 lines.
    static std::size_t progressStep(std::size_t total);
    // The percentage after `done` of `total` lines, truncated (0 to 100).
    static int progressPercent(std::size_t done, std::size_t total);

private:
    TovrinDevice& device_;
};

} // namespace tdl
