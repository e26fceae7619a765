// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"
#include "support/WindowText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tdl {

// Why an image was refused.
struct FirmwareImageRefusal {
    enum class Reason {
        Empty,                  // no bytes at all (an empty file or body)
        NotSevenBit,            // a byte above 127
        NoLines,                // no line begins with S
        MalformedLine,          // a kept line is not a well-formed S-record
        NoDataRecord,           // no S1, S2 or S3 record
        NoTermination,          // no S7, S8 or S9 record
        SecondTermination,      // a termination record after the first one
        RecordAfterTermination, // any other record after the termination
        CountMismatch,          // an S5 or S6 count that differs from the data records
    };
    Reason reason = Reason::Empty;
    // For the reasons about one line: its line number in the file (from 1,
    // as an editor shows it) and its text.
    std::size_t lineNumber = 0;
    std::string line;
    // One sentence for a command line or a log.
    std::string description() const;
    // The same with "%1" for the line number: the text the window's
    // catalogues translate (context "FirmwareImageRefusal").
    const char* descriptionText() const;
};

// A firmware image made ready for programming: the S-record lines in file
// order, trimmed, each one checked. An image that would program nothing,
// carries a broken record or is not complete (data records, then exactly one
// termination record at the end, any record counts agreeing) is refused
// before anything reaches the instrument: an image cut in transit at a line
// boundary reads like a complete one line by line, and would leave the
// instrument half-programmed.
class FirmwareImage {
public:
    // The largest image accepted, from a file or a download. This
    // instrument's images are a few hundred kilobytes of S-record text (a
    // 64 KiB program is about 180 KiB); 16 MiB is far above any of them and
    // a small part of any desktop's memory.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // The bytes of an image file: a regular file of at most kMaxBytes,
    // judged before it is read (a FIFO or a device is refused at once, never
    // read without end). None with a one-line reason in `reason`.
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path,
                                                             std::string* reason = nullptr);

    // The alert title for every refused image that has bytes.
    static constexpr std::string_view kNotCorrectTitle =
        TDL_TRANSLATE_NOOP("FirmwareImage", "The firmware file is not correct");

    // The image, or none with the reason in `refusal` (when given).
    static std::optional<FirmwareImage> prepare(ByteView bytes,
                                                FirmwareImageRefusal* refusal = nullptr);

    // A kept line and where it stands in the file.
    struct NumberedLine {
        std::string text;
        std::size_t lineNumber; // from 1; LF, CR LF and a lone CR end a line
    };

    // The pieces of `text` split at LF, CR, VT and FF whose first character
    // is 'S', trimmed of blanks and line ends at both ends.
    static std::vector<std::string> sRecordLines(std::string_view text);
    static std::vector<NumberedLine> numberedSRecordLines(std::string_view text);

    // 'S', a type digit, pairs of hexadecimal digits, a byte count that
    // matches the line and a checksum that matches the bytes.
    static bool isWellFormedSRecord(std::string_view line);

    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }

private:
    explicit FirmwareImage(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    std::vector<std::string> lines_;
};

} // namespace tdl
