// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/ScoreText.h"

#include <QLocale>

namespace tdl {

// Writes contest scores as text in the default locale, with a null course standing for a flight
// where none counts. summary() is put together from courseName() and number(), so its parts read
// the same as when shown alone.
QString ScoreText::courseName(const scoring::CourseRule* course) {
    if (course == nullptr) {
        return tr("no course counts");
    }
    // The rules keep the names in English, marked for the catalogues.
    return QCoreApplication::translate("CourseName", course->name);
}

QString ScoreText::number(double value, const scoring::CourseRule* course) {
    const bool tenths = course != nullptr && course->roundsToTenths;
    return QLocale().toString(value, 'f', tenths ? 1 : 2);
}

QString ScoreText::points(double score, const scoring::CourseRule* course) {
    return course == nullptr ? QString() : number(score, course);
}

QString ScoreText::summary(const scoring::FlightScore& score) {
    if (score.course == nullptr) {
        return courseName(nullptr);
    }
    // One arg() call fills all four markers at once, so a percent sign in a course name is not
    // taken for a marker. The multiplier is not held to the course's rounding.
    return tr("%1, %2 km × %3 = %4 points")
        .arg(courseName(score.course), number(score.distanceKm, score.course),
             QLocale().toString(score.multiplier), number(score.score, score.course));
}

} // namespace tdl
