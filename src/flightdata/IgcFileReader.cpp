// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/IgcFileReader.h"

#include "support/BoundedFile.h"
#include "support/UtcTime.h"

#include <algorithm>

namespace tdl {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A time further back than this from the fix before it is on the next day.
constexpr int kMidnightStep = kSecondsPerDay / 2;
// B HHMMSS DDMMmmm N DDDMMmmm E V PPPPP GGGGG; extensions start after it.
constexpr std::size_t kBRecordLength = 35;
// I NN, then SS FF CCC for each extension.
constexpr std::size_t kIRecordHead = 3;
constexpr std::size_t kIRecordEntry = 7;
// Two-digit years from here on are in the 20th century.
constexpr int kFirstYearOf1900s = 80;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A file is read this many bytes at a time.
constexpr std::size_t kReadBlock = 1 << 20;

std::string lineText(std::size_t lineNumber) {
    return "line " + std::to_string(lineNumber) + ": ";
}

std::optional<int> digits(std::string_view text, std::size_t offset, std::size_t count) {
    if (offset + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// A five-character altitude: digits, or a minus sign and four digits.
std::optional<int> altitude(std::string_view text, std::size_t offset) {
    if (offset < text.size() && text[offset] == '-') {
        const std::optional<int> magnitude = digits(text, offset + 1, 4);
        return magnitude ? std::optional(-*magnitude) : std::nullopt;
    }
    return digits(text, offset, 5);
}

// Without control characters and surrounding blanks, cut to its limit.
std::string headerText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
        }
        if (out.size() == IgcFileReader::kMaxHeaderText) {
            break;
        }
    }
    const std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// Where an extension's digits lie in a B record (0-based, end exclusive).
struct Extension {
    std::size_t start = 0;
    std::size_t end = 0;
};

// The extensions of the B records that the reader uses.
struct Extensions {
    std::optional<Extension> latitudeDecimals;  // LAD
    std::optional<Extension> longitudeDecimals; // LOD
};

std::optional<Extensions> parseI(std::string_view line, std::size_t lineNumber,
                                 std::string& error) {
    const std::optional<int> count = digits(line, 1, 2);
    if (!count) {
        error = lineText(lineNumber) + "an I record starts with the number of its extensions";
        return std::nullopt;
    }
    const std::size_t needed = kIRecordHead + kIRecordEntry * static_cast<std::size_t>(*count);
    if (line.size() < needed) {
        error = lineText(lineNumber) + "an I record of " + std::to_string(*count) +
                " extensions needs " + std::to_string(needed) + " characters, this one has " +
                std::to_string(line.size());
        return std::nullopt;
    }
    Extensions extensions;
    for (int i = 0; i < *count; ++i) {
        const std::size_t at = kIRecordHead + kIRecordEntry * static_cast<std::size_t>(i);
        const std::optional<int> start = digits(line, at, 2);
        const std::optional<int> finish = digits(line, at + 2, 2);
        if (!start || !finish || *start <= static_cast<int>(kBRecordLength) || *finish < *start) {
            error = lineText(lineNumber) + "extension " + std::to_string(i + 1) +
                    " of the I record needs its first and last column, from 36 to 99";
            return std::nullopt;
        }
        const Extension extension{static_cast<std::size_t>(*start - 1),
                                  static_cast<std::size_t>(*finish)};
        const std::string_view code = line.substr(at + 4, 3);
        if (code == "LAD") {
            extensions.latitudeDecimals = extension;
        } else if (code == "LOD") {
            extensions.longitudeDecimals = extension;
        }
    }
    return extensions;
}

// Minutes from the B record's thousandths and the extension's further
// decimals, when the record holds them.
double minutes(int thousandths, std::string_view line, const std::optional<Extension>& decimals) {
    double value = thousandths / 1000.0;
    if (!decimals || decimals->end > line.size()) {
        return value;
    }
    const std::size_t count = decimals->end - decimals->start;
    // More decimals than a double holds add nothing.
    const std::optional<int> extra = digits(line, decimals->start, std::min<std::size_t>(count, 6));
    if (!extra) {
        return value;
    }
    double scale = 1000.0;
    for (std::size_t i = 0; i < std::min<std::size_t>(count, 6); ++i) {
        scale *= 10;
    }
    return value + *extra / scale;
}

// The fix of a B record, its time still the second of the day, and the
// digits of its position.
std::optional<IgcFlight::Point> parseB(std::string_view line, const Extensions& extensions,
                                       std::size_t lineNumber, std::string& error,
                                       IgcFileReader::FixDigits& digitsOut) {
    const auto fail = [&](const std::string& reason) {
        error = lineText(lineNumber) + reason;
        return std::nullopt;
    };
    if (line.size() < kBRecordLength) {
        return fail("a B record needs 35 characters, this one has " + std::to_string(line.size()));
    }
    const auto hh = digits(line, 1, 2);
    const auto mm = digits(line, 3, 2);
    const auto ss = digits(line, 5, 2);
    if (!hh || !mm || !ss || *hh > 23 || *mm > 59 || *ss > 59) {
        return fail("a B record's time must be hhmmss, from 000000 to 235959");
    }
    const auto latDegrees = digits(line, 7, 2);
    const auto latMinutes = digits(line, 9, 5);
    const char ns = line[14];
    if (!latDegrees || !latMinutes || (ns != 'N' && ns != 'S') || *latMinutes >= 60000 ||
        *latDegrees * 60000 + *latMinutes > 90 * 60000) {
        return fail("a B record's latitude must be ddmmmmm up to 90 degrees, then N or S");
    }
    const auto lonDegrees = digits(line, 15, 3);
    const auto lonMinutes = digits(line, 18, 5);
    const char ew = line[23];
    if (!lonDegrees || !lonMinutes || (ew != 'E' && ew != 'W') || *lonMinutes >= 60000 ||
        *lonDegrees * 60000 + *lonMinutes > 180 * 60000) {
        return fail("a B record's longitude must be dddmmmmm up to 180 degrees, then E or W");
    }
    const char validity = line[24];
    if (validity != 'A' && validity != 'V') {
        return fail("a B record's fix validity must be A or V");
    }
    const auto pressure = altitude(line, 25);
    const auto gnss = altitude(line, 30);
    if (!pressure || !gnss) {
        return fail("a B record's altitudes must be five digits each, or a minus and four");
    }
    IgcFlight::Point point;
    point.time = *hh * 3600 + *mm * 60 + *ss;
    const double latitude =
        *latDegrees + minutes(*latMinutes, line, extensions.latitudeDecimals) / 60;
    const double longitude =
        *lonDegrees + minutes(*lonMinutes, line, extensions.longitudeDecimals) / 60;
    // The extra decimals cannot carry a position past the pole or the
    // antimeridian.
    point.latitude = std::min(latitude, 90.0) * (ns == 'S' ? -1 : 1);
    point.longitude = std::min(longitude, 180.0) * (ew == 'W' ? -1 : 1);
    point.pressureAltitude = *pressure;
    point.gpsAltitude = *gnss;
    point.valid = validity == 'A';
    digitsOut = {static_cast<std::uint16_t>(*latMinutes),
                 static_cast<std::uint16_t>(*lonMinutes),
                 static_cast<std::uint8_t>(*latDegrees),
                 static_cast<std::uint8_t>(*lonDegrees),
                 ns == 'S',
                 ew == 'W'};
    return point;
}

// "HFDTE040513", "HFDTEDATE:040513,01", "HFDTE:040513": the date as ddmmyy
// after the code, an optional long name and a colon.
std::optional<std::int64_t> parseDate(std::string_view line) {
    std::string_view rest = line.substr(5);
    if (rest.starts_with("DATE")) {
        rest.remove_prefix(4);
    }
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
    }
    while (rest.starts_with(' ')) {
        rest.remove_prefix(1);
    }
    const auto day = digits(rest, 0, 2);
    const auto month = digits(rest, 2, 2);
    const auto year = digits(rest, 4, 2);
    if (!day || !month || !year) {
        return std::nullopt;
    }
    const int century = *year >= kFirstYearOf1900s ? 1900 : 2000;
    return UtcTime::fromComponents(century + *year, *month, *day, 0, 0, 0);
}

// The value of an H record: after its first colon, or after the code in
// the old form without one.
std::string_view headerValue(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? line.substr(5) : line.substr(colon + 1);
}

bool parseH(std::string_view line, IgcFlight::Header& header, std::size_t lineNumber,
            std::string& error) {
    if (line.size() < 5) {
        return true;
    }
    const std::string_view code = line.substr(2, 3);
    if (code == "DTE") {
        if (header.date) {
            return true;
        }
        header.date = parseDate(line);
        if (!header.date) {
            error = lineText(lineNumber) +
                    "the date record needs a valid date as ddmmyy (HFDTE040513 or "
                    "HFDTEDATE:040513,01)";
            return false;
        }
        return true;
    }
    std::string* field = code == "PLT"   ? &header.pilot
                         : code == "GTY" ? &header.gliderType
                         : code == "GID" ? &header.gliderId
                         : code == "FTY" ? &header.recorderType
                         : code == "SIT" ? &header.site
                                         : nullptr;
    if (field != nullptr && field->empty()) {
        *field = headerText(headerValue(line));
    }
    return true;
}

// Places the times of day on the calendar: a time far earlier than the one
// before it means the flight has passed midnight.
void placeOnCalendar(std::vector<IgcFlight::Point>& points, std::int64_t date) {
    std::int64_t day = date;
    std::int64_t previous = 0;
    for (IgcFlight::Point& point : points) {
        const std::int64_t secondOfDay = point.time;
        if (secondOfDay < previous - kMidnightStep) {
            day += kSecondsPerDay;
        }
        previous = secondOfDay;
        point.time = day + secondOfDay;
    }
}

// Nothing but blanks or zero bytes: what may follow a fix cut short.
bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// The reader's own words for a file it does not read.
std::string refusalText(const BoundedFile::Refusal& refusal) {
    using Kind = BoundedFile::Refusal::Kind;
    if (refusal.kind == Kind::Folder) {
        return "it is not a regular file";
    }
    if (refusal.kind == Kind::TooLarge) {
        return "the file is larger than " + std::to_string(IgcFileReader::kMaxFileSize >> 20) +
               " MB, more than any flight";
    }
    return refusal.reason;
}

} // namespace

std::optional<IgcFlight> IgcFileReader::parse(std::string_view text, std::string& error) {
    return parseText(text, error, nullptr);
}

std::optional<IgcFlight> IgcFileReader::parse(std::string_view text, std::string& error,
                                              std::vector<FixDigits>& digits) {
    digits.clear();
    return parseText(text, error, &digits);
}

std::optional<IgcFlight> IgcFileReader::readFile(const std::string& path, std::string& error) {
    return readText(path, error, nullptr);
}

std::optional<IgcFlight> IgcFileReader::readFile(const std::string& path, std::string& error,
                                                 std::vector<FixDigits>& digits) {
    digits.clear();
    return readText(path, error, &digits);
}

struct IgcFileReader::Pieces::State {
    IgcFlight flight;
    Extensions extensions;
    std::vector<FixDigits>* digits = nullptr;
    std::string error;
    bool first = true;
    // A line did not parse, or the fixes ended: the rest is passed over.
    bool stopped = false;
    std::size_t lineNumber = 0;
    // The start of the line the last piece ended in.
    std::string carry;
    // The last piece ended in CR: an LF first in the next ends no line.
    bool afterCarriageReturn = false;
    // A B record cut short, and its line number: a logger that lost power
    // ends in the middle of a fix, and then only blanks follow it.
    std::optional<std::pair<std::string, std::size_t>> shortFix;

    bool fix(std::string_view line, std::size_t number) {
        FixDigits fixDigits;
        const std::optional<IgcFlight::Point> point =
            parseB(line, extensions, number, error, fixDigits);
        if (!point) {
            return false;
        }
        flight.points.push_back(*point);
        if (digits != nullptr) {
            digits->push_back(fixDigits);
        }
        return true;
    }

    // One line, without its end; false stops the reading.
    bool read(std::string_view line) {
        if (shortFix) {
            if (isBlank(line)) {
                return true;
            }
            // More follows: the short record is read as any other.
            const auto [text, number] = std::move(*shortFix);
            shortFix.reset();
            if (!fix(text, number)) {
                return false;
            }
        }
        if (line.empty()) {
            return true;
        }
        if (first) {
            // Some editors put a byte order mark in front of the text.
            if (line.starts_with(kByteOrderMark)) {
                line.remove_prefix(kByteOrderMark.size());
            }
            first = false;
            if (line.empty() || line.front() < 'A' || line.front() > 'Z') {
                error = lineText(lineNumber) +
                        "not IGC text: its lines start with the letter of their record";
                return false;
            }
        }
        switch (line.front()) {
        case 'A':
            if (flight.header.loggerId.empty()) {
                flight.header.loggerId = headerText(line.substr(1));
            }
            return true;
        case 'H':
            return parseH(line, flight.header, lineNumber, error);
        case 'I': {
            std::optional<Extensions> declared = parseI(line, lineNumber, error);
            if (declared) {
                extensions = *declared;
            }
            return declared.has_value();
        }
        case 'B': {
            const std::size_t written = std::min(line.find('\0'), line.size());
            if (written < kBRecordLength && !flight.points.empty() &&
                isBlank(line.substr(written))) {
                shortFix.emplace(std::string(line), lineNumber);
                return true;
            }
            return fix(line, lineNumber);
        }
        default:
            return true;
        }
    }

    void endLine(std::string_view line) {
        ++lineNumber;
        stopped = !read(line);
    }
};

IgcFileReader::Pieces::Pieces(std::size_t expectedSize, std::vector<FixDigits>* digits)
    : state_(std::make_unique<State>()) {
    state_->digits = digits;
    // Room for as many fixes as the text could hold, so that a long flight's
    // fixes are not held twice while they grow; pages never written are
    // never resident.
    const std::size_t mostFixes = expectedSize / (kBRecordLength + 1) + 1;
    state_->flight.points.reserve(mostFixes);
    if (digits != nullptr) {
        digits->reserve(mostFixes);
    }
}

IgcFileReader::Pieces::~Pieces() = default;

void IgcFileReader::Pieces::add(std::string_view piece) {
    State& s = *state_;
    std::size_t start = 0;
    if (s.afterCarriageReturn && !piece.empty()) {
        s.afterCarriageReturn = false;
        if (piece.front() == '\n') {
            start = 1;
        }
    }
    // CR LF, LF and a lone CR end a line.
    while (!s.stopped) {
        // A plain scan: a library search for either of two characters costs
        // a call per byte.
        std::size_t end = start;
        while (end < piece.size() && piece[end] != '\n' && piece[end] != '\r') {
            ++end;
        }
        const std::string_view part = piece.substr(start, end - start);
        if (end == piece.size()) {
            s.carry.append(part);
            return;
        }
        if (s.carry.empty()) {
            s.endLine(part);
        } else {
            s.carry.append(part);
            s.endLine(s.carry);
            s.carry.clear();
        }
        start = end + 1;
        if (piece[end] == '\r') {
            if (start == piece.size()) {
                s.afterCarriageReturn = true;
            } else if (piece[start] == '\n') {
                ++start;
            }
        }
    }
}

std::optional<IgcFlight> IgcFileReader::Pieces::finish(std::string& error) {
    State& s = *state_;
    if (!s.stopped && !s.carry.empty()) {
        s.endLine(s.carry);
        s.carry.clear();
    }
    if (!s.stopped && s.shortFix) {
        s.flight.cutAtLine = s.shortFix->second;
        s.stopped = true;
    }
    if (s.stopped && !s.flight.cutAtLine) {
        error = s.error;
        return std::nullopt;
    }
    if (s.flight.points.empty()) {
        error = "the file holds no fixes (B records)";
        return std::nullopt;
    }
    placeOnCalendar(s.flight.points, s.flight.header.date.value_or(0));
    return std::move(s.flight);
}

std::optional<IgcFlight> IgcFileReader::parseText(std::string_view text, std::string& error,
                                                  std::vector<FixDigits>* allDigits) {
    Pieces pieces(text.size(), allDigits);
    pieces.add(text);
    return pieces.finish(error);
}

std::optional<IgcFlight> IgcFileReader::readText(const std::string& path, std::string& error,
                                                 std::vector<FixDigits>* allDigits) {
    // Read in blocks: the text of a long flight is tens of megabytes, and
    // only its fixes are kept. A file that grew since it was judged is read
    // to its end, and refused all the same once past the limit.
    const BoundedFile::Reading reading{kMaxFileSize, BoundedFile::Links::Follow,
                                       BoundedFile::Above::Refuse, BoundedFile::Growth::Follow,
                                       kReadBlock};
    std::optional<Pieces> pieces;
    BoundedFile::Refusal refusal;
    const bool read = BoundedFile::readInBlocks(
        path, reading, [&](std::string_view block) { pieces->add(block); }, &refusal,
        [&](std::size_t size) { pieces.emplace(size, allDigits); });
    if (!read) {
        error = refusalText(refusal);
        return std::nullopt;
    }
    return pieces->finish(error);
}

} // namespace tdl
