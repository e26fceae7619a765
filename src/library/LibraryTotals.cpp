// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryTotals.h"

#include <algorithm>
#include <map>

namespace tdl {

namespace {

// Sums flights, seconds and metres over a list of flights, as one total or by group. by() asks
// keyOf() for the group of each flight and keeps a running total per key, with the flights that
// have no key in a total of their own. Both ways add through this helper, so a flight counts alike
// in either.
void count(LibraryTotals::Total& total, const LibraryFlight& flight) {
    ++total.flights;
    total.seconds += flight.duration();
    total.distance += flight.distance;
}

} // namespace

LibraryTotals::Total LibraryTotals::of(const std::vector<LibraryFlight>& flights) {
    Total total;
    for (const LibraryFlight& flight : flights) {
        count(total, flight);
    }
    return total;
}

std::optional<std::string> LibraryTotals::keyOf(const LibraryFlight& flight, By by) {
    switch (by) {
    case By::year:
        if (const std::optional<std::int64_t> year = flight.year()) {
            return std::to_string(*year);
        }
        return std::nullopt;
    // An empty name counts as no key, so these flights join the unknown group instead of forming
    // one with a blank name.
    case By::glider:
        if (!flight.gliderName().empty()) {
            return flight.gliderName();
        }
        return std::nullopt;
    case By::site:
        if (!flight.siteLabel().empty()) {
            return flight.siteLabel();
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<LibraryTotals::Total> LibraryTotals::by(const std::vector<LibraryFlight>& flights,
                                                    By by) {
    // The map keeps its keys in byte order, which gives the result its order: capitals come before
    // small letters, so Zeta stands before alpha.
    std::map<std::string, Total> known;
    Total unknown;
    for (const LibraryFlight& flight : flights) {
        std::optional<std::string> key = keyOf(flight, by);
        if (!key) {
            count(unknown, flight);
            continue;
        }
        // Creates an empty total at the first flight of a group. The key is moved from only after
        // this lookup has used it.
        Total& total = known[*key];
        if (!total.key) {
            total.key = std::move(key);
        }
        count(total, flight);
    }
    std::vector<Total> totals;
    totals.reserve(known.size() + 1);
    for (auto& [key, total] : known) {
        totals.push_back(std::move(total));
    }
    // Must run before the unknown total is appended, or that would come first: 2022, 2024 turn
    // into 2024, 2022, and the unknown follows.
    if (by == By::year) {
        // Years have four digits: the text order is the number order.
        std::reverse(totals.begin(), totals.end());
    }
    if (unknown.flights > 0) {
        totals.push_back(unknown);
    }
    return totals;
}

} // namespace tdl
