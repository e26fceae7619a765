// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryScore.h"

#include "library/LibraryFiles.h"

#include <algorithm>

namespace tdl {

// Reduces a scorer's result to the figures the logbook keeps, and can obtain them straight from a
// file. ofFile() reads and parses the file in one pass, scores its fixes and hands the result to
// of(). The course is copied by name, so a kept score does not point into the league's rules;
// courseIn() finds the rule again by that name.
LibraryScore LibraryScore::of(const scoring::FlightScore& score) {
    LibraryScore kept;
    if (score.course != nullptr) {
        kept.course = score.course->name;
    }
    kept.distanceKm = score.distanceKm;
    kept.multiplier = score.multiplier;
    kept.score = score.score;
    kept.optimal = score.optimal;
    return kept;
}

std::optional<LibraryScore> LibraryScore::ofFile(const std::string& path,
                                                 const scoring::ScoringRules& rules,
                                                 const scoring::ScoreOptions& options,
                                                 const LongOperation& operation,
                                                 std::string& contentHash, std::string& error) {
    // Read in blocks: a long flight's text is tens of megabytes, and the
    // search that scores it needs memory of its own.
    std::optional<IgcFlight> flight;
    const std::optional<std::string> hash =
        LibraryFiles::readFlightFile(path, error, nullptr, &flight);
    if (!hash) {
        return std::nullopt;
    }
    // Set before the flight is tested, so the caller has the hash even when the file does not
    // parse; `error` then holds the parser's reason.
    contentHash = *hash;
    if (!flight) {
        return std::nullopt;
    }
    const std::optional<scoring::FlightScore> score =
        scoring::FlightScorer::score(flight->points, rules, options, &operation);
    // Tested before the score is used: whatever a cancelled search returned is dropped and not
    // passed off as the file's score.
    if (operation.cancelled()) {
        error = "cancelled";
        return std::nullopt;
    }
    // A track without a single position scores nothing.
    return score ? of(*score) : LibraryScore{};
}

const scoring::CourseRule* LibraryScore::courseIn(const scoring::ScoringRules& rules) const {
    const auto found =
        std::find_if(rules.courses.begin(), rules.courses.end(),
                     [this](const scoring::CourseRule& rule) { return course == rule.name; });
    // The pointer leads into rules.courses and holds only as long as that list lives unchanged.
    return found == rules.courses.end() ? nullptr : &*found;
}

} // namespace tdl
