// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace tdl::scoring {

enum class CourseKind {
    // Start, up to three turnpoints and finish, in the order flown.
    FreeDistance,
    // Three turnpoints closed by a start and a finish near each other.
    Triangle,
    // Two turnpoints flown out and back, closed the same way.
    OutAndReturn,
};

// One kind of course a league scores, with its multiplier and conditions.
// Every distance is in kilometres. Legs and the closing distance are rounded
// to 0.01 km before they are added or compared.
struct CourseRule {
    const char* name;
    CourseKind kind;
    double multiplier;
    // Side conditions of triangles as fractions of the perimeter; 0 for none.
    double minSideFraction = 0;
    double maxSideFraction = 0;
    // The largest closing distance: the greater of `closingFixedKm` and
    // `closingRelative` times the perimeter.
    double closingFixedKm = 0;
    double closingRelative = 0;
    // A closing distance up to this costs nothing; a longer one is taken off
    // the distance whole.
    double closingFreeKm = 0;
    // The course counts from this scored distance on.
    double minDistanceKm = 0;
    // Whether the distance and score are rounded to 0.1 (else 0.01).
    bool roundsToTenths = false;
};

struct ScoringRules {
    const char* name; // as on the command line: xcontest, ffvl, fai, xcleague
    const char* title;
    std::span<const CourseRule> courses;

    // The league of `name` (its command-line name), or none.
    [[nodiscard]] static const ScoringRules* named(std::string_view name);
    [[nodiscard]] static std::span<const ScoringRules> all();

    [[nodiscard]] bool has(CourseKind kind) const;
};

} // namespace tdl::scoring
