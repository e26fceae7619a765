// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FirmwareImage.h"

#include "support/BoundedFile.h"
#include "support/CFormat.h"
#include "support/Log.h"
#include "support/SevenBitText.h"

namespace tdl {
namespace {

// Turns the raw bytes of an image file into a list of checked S-record lines, or into one refusal
// with its reason. prepare() goes from coarse to fine: no bytes, 7-bit text, kept lines, the form
// of each line, then the order and counts across lines; the first failure ends it. The order
// matters, because incompleteness() and recordCount() index into a line and use its hex digits
// untested, which holds only after isWellFormedSRecord() has accepted every line. Line numbers
// travel with the lines for the refusals and are dropped once all checks pass.
constexpr std::string_view kLineBreaks = "\n\r\v\f";
// A kept piece starts with S and holds no line break, so in practice this strips trailing blanks
// and tabs.
constexpr std::string_view kTrimmed = " \t\n\r\v\f";

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view piece) {
    const std::size_t first = piece.find_first_not_of(kTrimmed);
    // substr() throws when its start lies past the end, so a piece of nothing but blanks must
    // leave here.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = piece.find_last_not_of(kTrimmed);
    return piece.substr(first, last - first + 1);
}

std::optional<FirmwareImage> refuse(FirmwareImageRefusal* out, FirmwareImageRefusal refusal) {
    // An empty image is returned to the caller like any other refusal but leaves no log entry.
    if (refusal.reason != FirmwareImageRefusal::Reason::Empty) {
        Log::writef("Firmware image refused: %s", refusal.description().c_str());
    }
    // The refusal is moved out only now, since the log call above still reads it.
    if (out) {
        *out = std::move(refusal);
    }
    return std::nullopt;
}

} // namespace

const char* FirmwareImageRefusal::descriptionText() const {
    switch (reason) {
    // Leaves the switch for the return at the end, which words the empty case.
    case Reason::Empty:
        break;
    case Reason::NotSevenBit:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal", "the image holds a byte above 127");
    case Reason::NoLines:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "the image holds no line beginning with S");
    case Reason::MalformedLine:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "line number %1 is not a well-formed S-record");
    case Reason::NoDataRecord:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "the image holds no data record (S1, S2 or S3)");
    case Reason::NoTermination:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "the image ends without a termination record (S7, S8 or S9): it "
                                  "may be cut short");
    case Reason::SecondTermination:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "line number %1 is a second termination record");
    case Reason::RecordAfterTermination:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "line number %1 comes after the termination record");
    case Reason::CountMismatch:
        return TDL_TRANSLATE_NOOP("FirmwareImageRefusal",
                                  "line number %1 counts other data records than the image holds");
    }
    return TDL_TRANSLATE_NOOP("FirmwareImageRefusal", "the image is empty");
}

std::string FirmwareImageRefusal::description() const {
    std::string text = descriptionText();
    // Only the reasons about a single line carry the marker; the others pass through unchanged.
    // With lineNumber 12, a malformed line reads "line number 12 is not a well-formed S-record".
    if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(lineNumber));
    }
    return text;
}

std::vector<FirmwareImage::NumberedLine>
FirmwareImage::numberedSRecordLines(std::string_view text) {
    std::vector<NumberedLine> lines;
    std::size_t start = 0;
    std::size_t lineNumber = 1;
    // The test includes start == size, where the piece is empty and is skipped; start then becomes
    // size + 1 and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(kLineBreaks, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        // Tested before trimming, so a line indented by a blank is not kept, nor is one with a
        // lower-case s.
        if (!piece.empty() && piece.front() == 'S') {
            lines.push_back({std::string(trimmed(piece)), lineNumber});
        }
        // VT and FF split pieces but do not end a line; CR LF ends one.
        const bool endsLine =
            end < text.size() &&
            (text[end] == '\n' ||
             (text[end] == '\r' && (end + 1 >= text.size() || text[end + 1] != '\n')));
        // In CR LF the CR does not count, as LF follows it; the empty piece between them is
        // skipped and the LF counts, so the next line is 2, not 3. A piece after VT or FF keeps
        // the number of the piece before it.
        lineNumber += endsLine ? 1 : 0;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> FirmwareImage::sRecordLines(std::string_view text) {
    std::vector<std::string> lines;
    // The returned vector lives until the loop ends, so its strings can be moved out rather than
    // copied.
    for (NumberedLine& line : numberedSRecordLines(text)) {
        lines.push_back(std::move(line.text));
    }
    return lines;
}

// "S9030000FC" passes: the count 03 matches the three pairs after it, and 03 + 00 + 00 + FC is FF.
// The even length required first is what keeps line[i + 1] inside the line.
bool FirmwareImage::isWellFormedSRecord(std::string_view line) {
    // 'S', the type, the count byte and at least the checksum byte.
    if (line.size() < 6 || line.size() % 2 != 0 || line[0] != 'S' || line[1] < '0' ||
        line[1] > '9') {
        return false;
    }
    unsigned sum = 0;
    std::size_t count = 0;
    // Starts at the count byte, so the count enters the sum while the S and the type digit do not.
    for (std::size_t i = 2; i < line.size(); i += 2) {
        const std::optional<int> high = hexDigit(line[i]);
        const std::optional<int> low = hexDigit(line[i + 1]);
        if (!high || !low) {
            return false;
        }
        const unsigned byte = static_cast<unsigned>(*high * 16 + *low);
        if (i == 2) {
            count = byte;
        }
        sum += byte;
    }
    // The count covers address, data and checksum: every pair after itself.
    const std::size_t pairsAfterCount = (line.size() - 4) / 2;
    if (count != pairsAfterCount) {
        return false;
    }
    // The checksum is the ones' complement of the low byte of the sum of
    // the other bytes, so all of them together sum to FF.
    return (sum & 0xFF) == 0xFF;
}

namespace {

bool isDataRecord(char type) {
    return type == '1' || type == '2' || type == '3';
}

bool isTerminationRecord(char type) {
    return type == '7' || type == '8' || type == '9';
}

// The record count an S5 (16-bit) or S6 (24-bit) line carries; none when
// the line holds anything but the count.
std::optional<std::size_t> recordCount(std::string_view line) {
    const std::size_t digits = line[1] == '5' ? 4 : 6;
    // Four leading characters, the count's digits and a two-digit checksum: an S5 must be 10 long
    // and an S6 12. "S5030003F9" gives 3.
    if (line.size() != 4 + digits + 2) {
        return std::nullopt;
    }
    std::size_t count = 0;
    for (std::size_t i = 4; i < 4 + digits; ++i) {
        count = count * 16 + static_cast<std::size_t>(*hexDigit(line[i]));
    }
    return count;
}

// Data records first, then exactly one termination record and nothing after
// it; an S5 or S6 counts the data records before it.
std::optional<FirmwareImageRefusal>
incompleteness(const std::vector<FirmwareImage::NumberedLine>& lines) {
    using Reason = FirmwareImageRefusal::Reason;
    std::size_t dataRecords = 0;
    const FirmwareImage::NumberedLine* termination = nullptr;
    for (const FirmwareImage::NumberedLine& line : lines) {
        const char type = line.text[1];
        if (termination != nullptr) {
            const Reason reason = isTerminationRecord(type) ? Reason::SecondTermination
                                                            : Reason::RecordAfterTermination;
            return FirmwareImageRefusal{reason, line.lineNumber, line.text};
        }
        // Types 0 and 4 match no branch, so they may stand anywhere before the termination and are
        // not counted.
        if (isDataRecord(type)) {
            ++dataRecords;
        } else if (isTerminationRecord(type)) {
            termination = &line;
        } else if ((type == '5' || type == '6') &&
                   recordCount(line.text) != std::optional(dataRecords)) {
            // Reached also when recordCount() gives none, because an empty optional never equals
            // one that holds a number.
            return FirmwareImageRefusal{Reason::CountMismatch, line.lineNumber, line.text};
        }
    }
    // Checked before the termination, so an image with neither is reported as having no data
    // record.
    if (dataRecords == 0) {
        return FirmwareImageRefusal{Reason::NoDataRecord, 0, {}};
    }
    if (termination == nullptr) {
        return FirmwareImageRefusal{Reason::NoTermination, 0, {}};
    }
    return std::nullopt;
}

} // namespace

std::optional<FirmwareImage> FirmwareImage::prepare(ByteView bytes, FirmwareImageRefusal* refusal) {
    using Reason = FirmwareImageRefusal::Reason;
    if (bytes.empty()) {
        return refuse(refusal, {Reason::Empty, 0, {}});
    }
    if (!SevenBitText::isSevenBit(bytes)) {
        return refuse(refusal, {Reason::NotSevenBit, 0, {}});
    }
    // A view into the caller's bytes; the kept lines are copied out of it as strings of their own.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<NumberedLine> lines = numberedSRecordLines(text);
    if (lines.empty()) {
        return refuse(refusal, {Reason::NoLines, 0, {}});
    }
    for (const NumberedLine& line : lines) {
        if (!isWellFormedSRecord(line.text)) {
            return refuse(refusal, {Reason::MalformedLine, line.lineNumber, line.text});
        }
    }
    if (std::optional<FirmwareImageRefusal> incomplete = incompleteness(lines)) {
        return refuse(refusal, std::move(*incomplete));
    }
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    // No refusal can follow, so the texts may be moved and the numbers let go.
    for (NumberedLine& line : lines) {
        texts.push_back(std::move(line.text));
    }
    return FirmwareImage(std::move(texts));
}

// Judges nothing about the content; that is left to prepare().
std::optional<std::string> FirmwareImage::readFile(const std::string& path, std::string* reason) {
    return BoundedFile::read(path, kMaxBytes, BoundedFile::Links::Follow, reason);
}

} // namespace tdl
