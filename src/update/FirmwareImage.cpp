#include "update/FirmwareImage.h"

#include "support/CFormat.h"
#include "support/Log.h"
#include "support/SevenBitText.h"

namespace tdl {
namespace {

constexpr std::string_view kLineBreaks = "\n\r\v\f";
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
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = piece.find_last_not_of(kTrimmed);
    return piece.substr(first, last - first + 1);
}

std::optional<FirmwareImage> refuse(FirmwareImageRefusal* out, FirmwareImageRefusal refusal) {
    if (refusal.reason != FirmwareImageRefusal::Reason::Empty) {
        Log::writef("Firmware image refused: %s", refusal.description().c_str());
    }
    if (out) {
        *out = std::move(refusal);
    }
    return std::nullopt;
}

} // namespace

std::string FirmwareImageRefusal::description() const {
    switch (reason) {
    case Reason::Empty:
        return "the image is empty";
    case Reason::NotSevenBit:
        return "the image holds a byte above 127";
    case Reason::NoLines:
        return "the image holds no line beginning with S";
    case Reason::MalformedLine:
        return cformat("line number %zu is not a well-formed S-record", lineIndex);
    }
    return {};
}

std::vector<std::string> FirmwareImage::sRecordLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(kLineBreaks, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty() && piece.front() == 'S') {
            lines.emplace_back(trimmed(piece));
        }
        start = end + 1;
    }
    return lines;
}

bool FirmwareImage::isWellFormedSRecord(std::string_view line) {
    // 'S', the type, the count byte and at least the checksum byte.
    if (line.size() < 6 || line.size() % 2 != 0 || line[0] != 'S' || line[1] < '0' ||
        line[1] > '9') {
        return false;
    }
    unsigned sum = 0;
    std::size_t count = 0;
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

std::optional<FirmwareImage> FirmwareImage::prepare(ByteView bytes, FirmwareImageRefusal* refusal) {
    using Reason = FirmwareImageRefusal::Reason;
    if (bytes.empty()) {
        return refuse(refusal, {Reason::Empty, 0, {}});
    }
    if (!SevenBitText::isSevenBit(bytes)) {
        return refuse(refusal, {Reason::NotSevenBit, 0, {}});
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> lines = sRecordLines(text);
    if (lines.empty()) {
        return refuse(refusal, {Reason::NoLines, 0, {}});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isWellFormedSRecord(lines[i])) {
            return refuse(refusal, {Reason::MalformedLine, i, lines[i]});
        }
    }
    return FirmwareImage(std::move(lines));
}

} // namespace tdl
