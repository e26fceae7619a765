// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryCsv.h"

#include "support/CFormat.h"
#include "support/UtcTime.h"

#include <cstdio>

namespace tdl {

namespace {

// Turns a list of flights into one CSV text. text() writes a byte-order mark and the header, then
// builds the row of each flight and appends it. Numbers go through cformat, dates through UtcTime,
// and free texts through field(), which guards and quotes them. The 17 columns named here and the
// order of the appends in text() must change together, since nothing checks one against the other.
constexpr std::string_view kHeader =
    "date,take_off_utc,landing_utc,duration_hours,duration_hmm,glider,site,launch_latitude,"
    "launch_longitude,landing_latitude,landing_longitude,highest_altitude_m,distance_km,pilot,"
    "star,comment,file";

} // namespace

std::string LibraryCsv::isoDate(std::int64_t utcSeconds) {
    const UtcTime::Components c = UtcTime::components(utcSeconds);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(c.year), c.month,
                  c.day);
    return text;
}

std::string LibraryCsv::isoDateTime(std::int64_t utcSeconds) {
    const UtcTime::Components c = UtcTime::components(utcSeconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ",
                  static_cast<long long>(c.year), c.month, c.day, c.hour, c.minute, c.second);
    return text;
}

namespace {

// With a full stop in every locale: the window and the command line run
// in the user's, where a decimal comma would split a field of the file.
std::string number(double value, int decimals) {
    return cformat("%.*f", decimals, value);
}

// Both branches end in two commas, so a missing position leaves two empty cells and the later
// columns keep their place.
void appendPosition(std::string& row, const std::optional<LibraryFlight::Position>& position) {
    if (position) {
        row += number(position->latitude, 6) + ',' + number(position->longitude, 6) + ',';
    } else {
        row += ",,";
    }
}

} // namespace

std::string LibraryCsv::decimalHours(std::int64_t seconds) {
    return number(static_cast<double>(seconds) / 3600.0, 2);
}

std::string LibraryCsv::hoursMinutes(std::int64_t seconds) {
    // Rounds to the nearest minute before the split, so a carry reaches the hours: 3599 seconds
    // give (3599 + 30) / 60 = 60 minutes, written 1:00 and not 0:60.
    const std::int64_t minutes = (seconds + 30) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

std::string LibraryCsv::field(std::string_view text) {
    std::string value;
    // A leading =, +, -, @, tab or CR makes a spreadsheet evaluate the cell.
    if (!text.empty() &&
        std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        value = "'";
    }
    // The apostrophe goes in before the test for quoting, so it ends up inside the quotes: =1,2
    // becomes "'=1,2".
    value += text;
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        // A quote within a quoted field is doubled, as CSV readers expect: 5" wing becomes "5""
        // wing".
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string LibraryCsv::text(const std::vector<LibraryFlight>& flights) {
    std::string out = "\xEF\xBB\xBF";
    out += kHeader;
    out += '\n';
    for (const LibraryFlight& flight : flights) {
        std::string row;
        if (flight.date) {
            row += isoDate(flight.takeOff);
        }
        row += ',';
        // Without a date the time of day is all the file knows.
        if (flight.date) {
            row += isoDateTime(flight.takeOff) + ',' + isoDateTime(flight.landing) + ',';
        } else {
            row += ",,";
        }
        row += decimalHours(flight.duration()) + ',' + hoursMinutes(flight.duration()) + ',';
        row += field(flight.gliderName()) + ',' + field(flight.siteLabel()) + ',';
        appendPosition(row, flight.launch);
        appendPosition(row, flight.landingPosition);
        // Without an altitude the cell stays empty; the comma that closes it comes with the
        // distance below.
        if (flight.highestAltitude) {
            row += std::to_string(*flight.highestAltitude);
        }
        row += ',' + number(flight.distance / 1000.0, 2) + ',';
        row += field(flight.pilot) + ',' + (flight.star ? "1" : "0") + ',';
        row += field(flight.comment) + ',' + field(flight.path) + '\n';
        out += row;
    }
    return out;
}

} // namespace tdl
