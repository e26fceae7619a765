// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/IgcFlightReader.h"

#include "flightdata/IgcFileReader.h"
#include "records/HRecord.h"

#include <algorithm>

namespace tdl::sim {
namespace {

// The instrument's altitudes are 16-bit; the file's go from -9999.
std::int16_t elevation(std::int32_t metres) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(metres, -9999, 32767));
}

// The instrument keeps degrees and whole minutes as DDMM and the minutes'
// ten-thousandths; the file's thousandths are taken as they stand.
SimTrackPoint pointOf(const IgcFlight::Point& fix, const IgcFileReader::FixDigits& digits) {
    // The position comes from the file's digits by whole-number arithmetic, not from the fix, so
    // no rounding creeps in. The hemispheres travel as flags beside it.
    SimTrackPoint point;
    point.time = fix.time;
    point.south = digits.south;
    point.west = digits.west;
    // For 46 degrees and 24516 thousandths of a minute this gives 46 * 100 + 24 = 4624, and the
    // fraction below gives 516 * 10 = 5160.
    point.latitudeInt = static_cast<std::uint16_t>(digits.latitudeDegrees * 100 +
                                                   digits.latitudeMilliminutes / 1000);
    point.latitudeFract = static_cast<std::uint16_t>(digits.latitudeMilliminutes % 1000 * 10);
    point.longitudeInt = static_cast<std::uint16_t>(digits.longitudeDegrees * 100 +
                                                    digits.longitudeMilliminutes / 1000);
    point.longitudeFract = static_cast<std::uint16_t>(digits.longitudeMilliminutes % 1000 * 10);
    point.barometerElevation = elevation(fix.pressureAltitude);
    point.gpsElevation = elevation(fix.gpsAltitude);
    return point;
}

// Shared by parse and readFile, so text and files meet the same conditions and are converted
// alike.
std::optional<IgcFlightReader::Flight> flightOf(const std::optional<IgcFlight>& read,
                                                const std::vector<IgcFileReader::FixDigits>& digits,
                                                std::string& error) {
    // The error is left as it stands, so the parser's own reason reaches the caller.
    if (!read) {
        return std::nullopt;
    }
    // A missing date is refused here even when the parser has returned a flight.
    if (!read->header.date) {
        error = "no HFDTE date record";
        return std::nullopt;
    }
    IgcFlightReader::Flight flight;
    // Cut to the length of the identifier field in HRecord; a shorter identifier is kept as it is.
    flight.header.loggerId = read->header.loggerId.substr(
        0, std::min(read->header.loggerId.size(), HRecord::kLoggerIdText.size));
    flight.header.date = read->header.date;
    flight.points.reserve(read->points.size());
    for (std::size_t i = 0; i < read->points.size(); ++i) {
        // Points and digits are paired by index, so digits must hold an entry for every point, in
        // the same order.
        flight.points.push_back(pointOf(read->points[i], digits[i]));
    }
    return flight;
}

} // namespace

std::optional<IgcFlightReader::Flight> IgcFlightReader::parse(std::string_view text,
                                                              std::string& error) {
    // Filled by the parser beside the flight, and needed only until flightOf has built the points.
    std::vector<IgcFileReader::FixDigits> digits;
    const std::optional<IgcFlight> read = IgcFileReader::parse(text, error, digits);
    return flightOf(read, digits, error);
}

std::optional<IgcFlightReader::Flight> IgcFlightReader::readFile(const std::string& path,
                                                                 std::string& error) {
    std::vector<IgcFileReader::FixDigits> digits;
    const std::optional<IgcFlight> read = IgcFileReader::readFile(path, error, digits);
    std::optional<Flight> flight = flightOf(read, digits, error);
    // Added after both steps, so parser errors and a missing date alike name the file, as in
    // "a.igc: no HFDTE date record". parse has no path to add.
    if (!flight) {
        error = path + ": " + error;
    }
    return flight;
}

} // namespace tdl::sim
