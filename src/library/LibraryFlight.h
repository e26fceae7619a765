// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tdl {

// One flight of the library: the figures taken from its IGC file when it was
// added, and what the pilot added (comment, glider, star, the site's name).
// Texts are UTF-8.
struct LibraryFlight {
    struct Position {
        double latitude = 0;  // degrees, north positive
        double longitude = 0; // degrees, east positive
    };

    std::int64_t id = 0;
    std::string path;        // where the file was last seen
    std::string contentHash; // of the file's bytes
    // The logger and the first and last fixes: another download of the same
    // flight has the same.
    std::string identity;
    std::optional<std::int64_t> date; // UTC midnight; none when the file names no date
    std::int64_t takeOff = 0;         // UTC seconds of the first fix (from 1970 without a date)
    std::int64_t landing = 0;         // UTC seconds of the last fix
    std::optional<std::int32_t> highestAltitude; // metres
    double distance = 0;                         // metres along the track
    std::optional<Position> launch;
    std::optional<Position> landingPosition;
    std::string pilot;      // the file's pilot
    std::string fileGlider; // the file's glider type
    std::string fileSite;   // the file's site text
    std::string glider;     // the pilot's own, for a file that has none
    std::string comment;
    bool star = false;
    std::optional<std::int64_t> siteId; // none without a launch position
    std::string siteName;               // the site's name; empty while unnamed

    // Seconds from the first fix to the last.
    [[nodiscard]] std::int64_t duration() const { return landing - takeOff; }
    // The file's glider, else the pilot's.
    [[nodiscard]] const std::string& gliderName() const {
        return fileGlider.empty() ? glider : fileGlider;
    }
    // The site's name, else the file's site text.
    [[nodiscard]] const std::string& siteLabel() const {
        return siteName.empty() ? fileSite : siteName;
    }
    // The year of the file's date; none without one.
    [[nodiscard]] std::optional<std::int64_t> year() const;
};

} // namespace tdl
