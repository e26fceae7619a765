// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/FlightScorer.h"
#include "support/LongOperation.h"

#include <optional>
#include <string>

namespace tdl {

// A flight's contest score under one league's rules as the logbook keeps
// it: enough to show and total, without the course's fixes.
struct LibraryScore {
    std::string course; // the course's name in the league's rules; empty when none counts
    double distanceKm = 0;
    double multiplier = 0;
    double score = 0;
    bool optimal = true;

    [[nodiscard]] static LibraryScore of(const scoring::FlightScore& score);

    // The score of the IGC file at `path` and the content hash of the bytes
    // read (a file changed since it was added has another). None with the
    // reason when the file cannot be read, or when `operation` was
    // cancelled before the search ended.
    [[nodiscard]] static std::optional<LibraryScore>
    ofFile(const std::string& path, const scoring::ScoringRules& rules,
           const scoring::ScoreOptions& options, const LongOperation& operation,
           std::string& contentHash, std::string& error);

    // The rule of the course in `rules`; none when no course counts or the
    // rules have no course of that name.
    [[nodiscard]] const scoring::CourseRule* courseIn(const scoring::ScoringRules& rules) const;
};

} // namespace tdl
