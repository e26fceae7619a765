// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/ScoreText.h"

#include <QLocale>

namespace tdl {
namespace {

// The names of the leagues' courses, for the translators: the rules keep
// them in English.
[[maybe_unused]] constexpr const char* kCourseNames[] = {
    QT_TRANSLATE_NOOP("ScoreText", "free flight"),
    QT_TRANSLATE_NOOP("ScoreText", "free triangle"),
    QT_TRANSLATE_NOOP("ScoreText", "FAI triangle"),
    QT_TRANSLATE_NOOP("ScoreText", "closed free triangle"),
    QT_TRANSLATE_NOOP("ScoreText", "closed FAI triangle"),
    QT_TRANSLATE_NOOP("ScoreText", "distance 3 points"),
    QT_TRANSLATE_NOOP("ScoreText", "flat triangle"),
    QT_TRANSLATE_NOOP("ScoreText", "free distance around 3 turnpoints"),
    QT_TRANSLATE_NOOP("ScoreText", "out-and-return >= 35 km"),
    QT_TRANSLATE_NOOP("ScoreText", "out-and-return >= 15 km"),
    QT_TRANSLATE_NOOP("ScoreText", "out-and-return >= 5 km (clubs)"),
    QT_TRANSLATE_NOOP("ScoreText", "turnpoint flight"),
    QT_TRANSLATE_NOOP("ScoreText", "flat triangle >= 35 km"),
    QT_TRANSLATE_NOOP("ScoreText", "flat triangle >= 15 km"),
    QT_TRANSLATE_NOOP("ScoreText", "flat triangle >= 5 km (clubs)"),
    QT_TRANSLATE_NOOP("ScoreText", "FAI triangle >= 25 km"),
    QT_TRANSLATE_NOOP("ScoreText", "FAI triangle >= 15 km"),
    QT_TRANSLATE_NOOP("ScoreText", "FAI triangle >= 5 km (clubs)"),
};

} // namespace

QString ScoreText::courseName(const scoring::CourseRule* course) {
    if (course == nullptr) {
        return tr("no course counts");
    }
    return QCoreApplication::translate("ScoreText", course->name);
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
    return tr("%1, %2 km × %3 = %4 points")
        .arg(courseName(score.course), number(score.distanceKm, score.course),
             QLocale().toString(score.multiplier), number(score.score, score.course));
}

} // namespace tdl
