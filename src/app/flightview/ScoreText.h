// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scoring/FlightScorer.h"
#include "scoring/ScoringRules.h"

#include <QCoreApplication>
#include <QString>

namespace tdl {

// How the window writes a contest score: the course's name in the pilot's
// language, distances and points to the league's rounding.
class ScoreText {
    Q_DECLARE_TR_FUNCTIONS(ScoreText)

public:
    [[nodiscard]] static QString courseName(const scoring::CourseRule* course);
    // Kilometres or points to 0.1 where the course rounds so, else to 0.01.
    [[nodiscard]] static QString number(double value, const scoring::CourseRule* course);
    // "FAI triangle, 45.23 km × 1.6 = 72.37 points"; "no course counts"
    // for a flight too short for the league.
    [[nodiscard]] static QString summary(const scoring::FlightScore& score);
    // The score of `score` alone, "72.37"; empty when no course counts.
    [[nodiscard]] static QString points(double score, const scoring::CourseRule* course);
};

} // namespace tdl
