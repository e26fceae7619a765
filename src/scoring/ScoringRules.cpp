// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/ScoringRules.h"

#include "support/WindowText.h"

#include <algorithm>
#include <array>

namespace tdl::scoring {
namespace {

using enum CourseKind;

// The leagues' published rules, as data.
constexpr std::array kXContest{
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "free flight"),
               .kind = FreeDistance,
               .multiplier = 1.0},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "free triangle"),
               .kind = Triangle,
               .multiplier = 1.2,
               .closingRelative = 0.2},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "FAI triangle"),
               .kind = Triangle,
               .multiplier = 1.4,
               .minSideFraction = 0.28,
               .closingRelative = 0.2},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "closed free triangle"),
               .kind = Triangle,
               .multiplier = 1.4,
               .closingRelative = 0.05},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "closed FAI triangle"),
               .kind = Triangle,
               .multiplier = 1.6,
               .minSideFraction = 0.28,
               .closingRelative = 0.05},
};

// The array's size is deduced from its entries, so a course can be added without touching a count.
// Designated initialisers must follow the order in which CourseRule declares its fields, and a
// field left out takes its default. The two triangles here differ only in multiplier and in the
// least share of a side.
constexpr std::array kFfvl{
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "distance 3 points"),
               .kind = FreeDistance,
               .multiplier = 1.0},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "flat triangle"),
               .kind = Triangle,
               .multiplier = 1.2,
               .closingFixedKm = 3.0,
               .closingRelative = 0.05,
               .closingFreeKm = 3.0},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "FAI triangle"),
               .kind = Triangle,
               .multiplier = 1.4,
               .minSideFraction = 0.28,
               .closingFixedKm = 3.0,
               .closingRelative = 0.05,
               .closingFreeKm = 3.0},
};

// Rounding to tenths is set course by course, so an entry added here has to repeat it. No
// closingRelative is given, which leaves that field at its default for both triangles.
constexpr std::array kFai{
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "free distance around 3 turnpoints"),
               .kind = FreeDistance,
               .multiplier = 1.0,
               .roundsToTenths = true},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "free triangle"),
               .kind = Triangle,
               .multiplier = 1.2,
               .closingFixedKm = 0.8,
               .closingFreeKm = 0.8,
               .roundsToTenths = true},
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "FAI triangle"),
               .kind = Triangle,
               .multiplier = 1.4,
               .minSideFraction = 0.28,
               .closingFixedKm = 0.8,
               .closingFreeKm = 0.8,
               .roundsToTenths = true},
};

// Out-and-returns, turnpoint flights and triangles each by distance class.
constexpr CourseRule outAndReturn(const char* name, double multiplier, double fromKm) {
    // Sets no closingFreeKm, unlike the triangles of kFai with the same 0.8 km. The name has to
    // outlive the table; the callers pass string literals.
    return {.name = name,
            .kind = OutAndReturn,
            .multiplier = multiplier,
            .closingFixedKm = 0.8,
            .minDistanceKm = fromKm,
            .roundsToTenths = true};
}
constexpr CourseRule flatTriangle(const char* name, double multiplier, double fromKm) {
    // Shares of the three sides, which add up to 1: a triangle of 40 km needs sides between 6 and
    // 18 km. Sides of 18, 16 and 6 km just fit, while 18, 18 and 4 km fail on the shortest.
    return {.name = name,
            .kind = Triangle,
            .multiplier = multiplier,
            .minSideFraction = 0.15,
            .maxSideFraction = 0.45,
            .closingFixedKm = 0.8,
            .minDistanceKm = fromKm,
            .roundsToTenths = true};
}
constexpr CourseRule faiTriangle(const char* name, double multiplier, double fromKm) {
    // Needs no upper share: with two sides at 0.28 or more, the third is at most 1 - 0.56 = 0.44.
    // That also lies within flatTriangle's 0.45, so a triangle that fits here has the shape for
    // both kinds, and the higher multiplier here is what sets it apart.
    return {.name = name,
            .kind = Triangle,
            .multiplier = multiplier,
            .minSideFraction = 0.28,
            .closingFixedKm = 0.8,
            .minDistanceKm = fromKm,
            .roundsToTenths = true};
}

// The classes of a kind overlap, as each has only a lower limit. An out-and-return of 40 km with
// no penalty meets all three and earns 80, 60 or 48 points, so the best-scoring search ends up
// with the highest class. For that to hold, multipliers must rise with the limits. Scores jump at
// a limit: 34 km earns 51 points, 35 km earns 70. The FAI triangles reach their top class at 25
// km, the other two kinds at 35.
constexpr std::array kXcLeague{
    outAndReturn(TDL_TRANSLATE_NOOP("CourseName", "out-and-return >= 35 km"), 2.0, 35),
    outAndReturn(TDL_TRANSLATE_NOOP("CourseName", "out-and-return >= 15 km"), 1.5, 15),
    outAndReturn(TDL_TRANSLATE_NOOP("CourseName", "out-and-return >= 5 km (clubs)"), 1.2, 5),
    CourseRule{.name = TDL_TRANSLATE_NOOP("CourseName", "turnpoint flight"),
               .kind = FreeDistance,
               .multiplier = 1.0,
               .minDistanceKm = 5,
               .roundsToTenths = true},
    flatTriangle(TDL_TRANSLATE_NOOP("CourseName", "flat triangle >= 35 km"), 2.0, 35),
    flatTriangle(TDL_TRANSLATE_NOOP("CourseName", "flat triangle >= 15 km"), 1.5, 15),
    flatTriangle(TDL_TRANSLATE_NOOP("CourseName", "flat triangle >= 5 km (clubs)"), 1.2, 5),
    faiTriangle(TDL_TRANSLATE_NOOP("CourseName", "FAI triangle >= 25 km"), 2.3, 25),
    faiTriangle(TDL_TRANSLATE_NOOP("CourseName", "FAI triangle >= 15 km"), 2.0, 15),
    faiTriangle(TDL_TRANSLATE_NOOP("CourseName", "FAI triangle >= 5 km (clubs)"), 1.5, 5),
};

// The tables and this array last as long as the program, so the pointers and spans handed out
// below, and the rule pointers kept in a FlightScore, stay valid once scoring is over.
const std::array kLeagues{
    ScoringRules{"xcontest", "XContest", kXContest},
    ScoringRules{"ffvl", "FFVL", kFfvl},
    ScoringRules{"fai", "FAI", kFai},
    ScoringRules{"xcleague", "XCLeague", kXcLeague},
};

} // namespace

// An exact comparison, upper and lower case included. Callers have to check for null, which stands
// for an unknown name.
const ScoringRules* ScoringRules::named(std::string_view name) {
    const auto found = std::ranges::find_if(
        kLeagues, [name](const ScoringRules& rules) { return name == rules.name; });
    // Turns the iterator into a pointer to the array's own element; nothing is copied.
    return found == kLeagues.end() ? nullptr : &*found;
}

std::span<const ScoringRules> ScoringRules::all() {
    // A view of the array in the order written above.
    return kLeagues;
}

bool ScoringRules::has(CourseKind kind) const {
    // Looks at the kinds alone, not at distances or multipliers. Of the leagues above only the
    // last has an out-and-return, so asking the others for that kind gives false, as would an
    // empty list of courses.
    return std::ranges::any_of(courses,
                               [kind](const CourseRule& course) { return course.kind == kind; });
}

} // namespace tdl::scoring
