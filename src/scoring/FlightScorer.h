// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"
#include "scoring/Geodesy.h"
#include "scoring/ScoringRules.h"
#include "support/LongOperation.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl::scoring {

struct ScoreOptions {
    DistanceFormula formula = DistanceFormula::Fast;
    // After this the search stops and reports the best course found so far,
    // not proven optimal; none searches to the end.
    std::optional<std::chrono::milliseconds> timeLimit;
    // A first pass over about this many fixes of a longer track finds a
    // course to beat, which lets the full search set most of the track aside.
    std::size_t firstPassFixes = 1500;
};

// A fix of the track that the scored course passes through.
struct ScoredFix {
    std::int64_t time = 0; // UTC seconds since 1970
    double latitude = 0;
    double longitude = 0;
};

// The best course of a flight under one league's rules.
struct FlightScore {
    const ScoringRules* rules = nullptr;
    // The kind of course scored; none when no course counts (a flight
    // shorter than the league's least distance).
    const CourseRule* course = nullptr;
    double distanceKm = 0; // scored: rounded route less the closing penalty
    double multiplier = 0;
    double score = 0;
    // Proven best within the rounding of the score; false when the time
    // limit or a cancellation stopped the search first.
    bool optimal = true;
    // Free distance: start, up to three turnpoints and finish, as flown.
    // Triangle: its three turnpoints; out-and-return: its two.
    std::vector<ScoredFix> turnpoints;
    // A closed course's start and finish; empty for free distance.
    std::vector<ScoredFix> closing;
    double closingKm = 0;
    std::vector<double> legsKm; // each rounded to 0.01 km, in the order flown
};

// Scores a flight: the course of the league's kinds (free distance through
// up to three turnpoints, triangles, out-and-returns) through fixes of the
// track that earns the most points. Only valid fixes with a position count.
// Toolkit-free and touching no instrument, so a window can run it on a
// worker thread; it returns early, with `optimal` false, once `operation`
// says cancelled(). None when the track has no usable fix.
class FlightScorer {
public:
    [[nodiscard]] static std::optional<FlightScore>
    score(const std::vector<IgcFlight::Point>& points, const ScoringRules& rules,
          const ScoreOptions& options = {}, const LongOperation* operation = nullptr);
};

} // namespace tdl::scoring
