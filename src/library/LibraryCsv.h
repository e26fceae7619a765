// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFlight.h"

#include <string>
#include <string_view>
#include <vector>

namespace tdl {

// The library as CSV that spreadsheets read without fixes: UTF-8 with a
// byte-order mark and a header row, dates and times in ISO 8601 (UTC),
// durations in decimal hours and as h:mm, positions in signed decimal
// degrees with a point, texts quoted where they must be, and a text that a
// spreadsheet would take for a formula led by an apostrophe.
class LibraryCsv {
public:
    [[nodiscard]] static std::string text(const std::vector<LibraryFlight>& flights);

    // One field as the file holds it.
    [[nodiscard]] static std::string field(std::string_view text);
    // "2024-12-31" and "2024-12-31T23:50:00Z".
    [[nodiscard]] static std::string isoDate(std::int64_t utcSeconds);
    [[nodiscard]] static std::string isoDateTime(std::int64_t utcSeconds);
    // "1.50" and "1:30" for 5400 seconds.
    [[nodiscard]] static std::string decimalHours(std::int64_t seconds);
    [[nodiscard]] static std::string hoursMinutes(std::int64_t seconds);
};

} // namespace tdl
