// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

// A flight as an IGC file describes it: its fixes in file order and the
// texts of its header.
struct IgcFlight {
    struct Point {
        std::int64_t time = 0;             // UTC seconds since 1970
        double latitude = 0;               // degrees, north positive
        double longitude = 0;              // degrees, east positive
        std::int32_t pressureAltitude = 0; // metres; 0 from loggers without a pressure sensor
        std::int32_t gpsAltitude = 0;      // metres
        bool valid = true;                 // a 3D fix ('A'); 'V' is 2D or no fix

        // Loggers without a fix write the position 0, 0; no flight passes
        // through that point exactly.
        [[nodiscard]] bool hasPosition() const { return latitude != 0 || longitude != 0; }
    };

    // Texts as the file has them, without control characters (bytes above
    // 0x7F kept: files from elsewhere may hold UTF-8 or Latin-1).
    struct Header {
        // UTC midnight of the flight's date; none when the file names no
        // date, and then the points' times count from 1 January 1970.
        std::optional<std::int64_t> date;
        std::string loggerId;     // the A record after its letter
        std::string pilot;        // H PLT
        std::string gliderType;   // H GTY
        std::string gliderId;     // H GID
        std::string recorderType; // H FTY
        std::string site;         // H SIT
    };

    Header header;
    std::vector<Point> points;
    // The line of a B record the file ends in the middle of (a logger that
    // lost power); the fixes before it were read. None for a whole file.
    std::optional<std::size_t> cutAtLine;
};

} // namespace tdl
