// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/IgcFlightReader.h"

#include "records/HRecord.h"
#include "support/UtcTime.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace tdl::sim {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// B HHMMSS DDMMmmm N DDDMMmmm E V PPPPP GGGGG: 35 characters.
constexpr std::size_t kBRecordLength = 35;

std::optional<int> digits(std::string_view text, std::size_t offset, std::size_t count) {
    if (offset + count > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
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

// "HFDTE040513" or "HFDTEDATE:040513,01": the first six digits after HFDTE.
std::optional<std::int64_t> dateOf(std::string_view line) {
    for (std::size_t i = 5; i + 6 <= line.size(); ++i) {
        const auto day = digits(line, i, 2);
        const auto month = digits(line, i + 2, 2);
        const auto year = digits(line, i + 4, 2);
        if (day && month && year) {
            return UtcTime::fromComponents(2000 + *year, *month, *day, 0, 0, 0);
        }
    }
    return std::nullopt;
}

struct BRecord {
    int secondOfDay;
    SimTrackPoint point;
};

std::optional<BRecord> parseB(std::string_view line) {
    if (line.size() < kBRecordLength) {
        return std::nullopt;
    }
    const auto hh = digits(line, 1, 2);
    const auto mm = digits(line, 3, 2);
    const auto ss = digits(line, 5, 2);
    const auto latDegrees = digits(line, 7, 2);
    const auto latMinutes = digits(line, 9, 2);
    const auto latThousandths = digits(line, 11, 3);
    const char ns = line[14];
    const auto lonDegrees = digits(line, 15, 3);
    const auto lonMinutes = digits(line, 18, 2);
    const auto lonThousandths = digits(line, 20, 3);
    const char ew = line[23];
    const auto pressure = altitude(line, 25);
    const auto gnss = altitude(line, 30);
    if (!hh || !mm || !ss || !latDegrees || !latMinutes || !latThousandths || !lonDegrees ||
        !lonMinutes || !lonThousandths || !pressure || !gnss) {
        return std::nullopt;
    }
    if ((ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W') || *hh > 23 || *mm > 59 || *ss > 59 ||
        *latDegrees > 90 || *latMinutes > 59 || *lonDegrees > 180 || *lonMinutes > 59) {
        return std::nullopt;
    }
    BRecord b;
    b.secondOfDay = *hh * 3600 + *mm * 60 + *ss;
    b.point.south = ns == 'S';
    b.point.west = ew == 'W';
    b.point.latitudeInt = static_cast<std::uint16_t>(*latDegrees * 100 + *latMinutes);
    b.point.latitudeFract = static_cast<std::uint16_t>(*latThousandths * 10);
    b.point.longitudeInt = static_cast<std::uint16_t>(*lonDegrees * 100 + *lonMinutes);
    b.point.longitudeFract = static_cast<std::uint16_t>(*lonThousandths * 10);
    b.point.barometerElevation = static_cast<std::int16_t>(std::clamp(*pressure, -9999, 32767));
    b.point.gpsElevation = static_cast<std::int16_t>(std::clamp(*gnss, -9999, 32767));
    return b;
}

} // namespace

std::optional<IgcFlightReader::Flight> IgcFlightReader::parse(std::string_view text,
                                                              std::string& error) {
    Flight flight;
    std::optional<std::int64_t> date;
    std::vector<BRecord> records;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.starts_with('A') && line.size() > 1) {
            flight.header.loggerId =
                std::string(line.substr(1, std::min(line.size() - 1, HRecord::kLoggerIdText.size)));
        } else if (line.starts_with("HFDTE")) {
            date = dateOf(line);
            if (!date) {
                error = "line " + std::to_string(lineNumber) + ": HFDTE without a valid date";
                return std::nullopt;
            }
        } else if (line.starts_with('B')) {
            const std::optional<BRecord> b = parseB(line);
            if (!b) {
                error = "line " + std::to_string(lineNumber) + ": not a valid B record";
                return std::nullopt;
            }
            records.push_back(*b);
        }
    }
    if (!date) {
        error = "no HFDTE date record";
        return std::nullopt;
    }
    flight.header.date = date;
    // B records carry only the time of day: a time earlier than the one
    // before it means the flight has passed midnight.
    std::int64_t day = *date;
    int previous = -1;
    for (BRecord& b : records) {
        if (b.secondOfDay < previous) {
            day += kSecondsPerDay;
        }
        previous = b.secondOfDay;
        b.point.time = day + b.secondOfDay;
        flight.points.push_back(b.point);
    }
    return flight;
}

std::optional<IgcFlightReader::Flight> IgcFlightReader::readFile(const std::string& path,
                                                                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::optional<Flight> flight = parse(content.str(), error);
    if (!flight) {
        error = path + ": " + error;
    }
    return flight;
}

} // namespace tdl::sim
