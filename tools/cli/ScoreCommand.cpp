// SPDX-License-Identifier: GPL-3.0-or-later
// tdl-cli score FILE.igc --rules LEAGUE: the flight's best contest course.
#include "Commands.h"
#include "JsonOutput.h"
#include "flightdata/IgcFileReader.h"
#include "scoring/FlightScorer.h"
#include "support/UtcTime.h"

#include <QJsonArray>
#include <cmath>
#include <cstdio>

namespace tdl::cli {
namespace {

using scoring::FlightScore;
using scoring::ScoredFix;
using scoring::ScoringRules;

// Joins the names from the rules table for the help text and the error messages, so a league added
// to that table appears in them without a change here.
QString leagueNames() {
    QStringList names;
    for (const ScoringRules& rules : ScoringRules::all()) {
        names.append(rules.name);
    }
    return names.join('|');
}

// "2022-07-16T10:23:45Z"
QString isoTime(std::int64_t utcSeconds) {
    const UtcTime::Components c = UtcTime::components(utcSeconds);
    // Width 2, base 10 and fill '0' turn month 7 into 07; the year gets width 4.
    return QString("%1-%2-%3T%4:%5:%6Z")
        .arg(c.year, 4, 10, QChar('0'))
        .arg(c.month, 2, 10, QChar('0'))
        .arg(c.day, 2, 10, QChar('0'))
        .arg(c.hour, 2, 10, QChar('0'))
        .arg(c.minute, 2, 10, QChar('0'))
        .arg(c.second, 2, 10, QChar('0'));
}

// An empty list gives an empty array, so the keys "turnpoints" and "closing" are present in the
// JSON even without fixes.
QJsonArray fixesJson(const std::vector<ScoredFix>& fixes) {
    QJsonArray array;
    for (const ScoredFix& fix : fixes) {
        array.append(QJsonObject{
            {"time", isoTime(fix.time)}, {"latitude", fix.latitude}, {"longitude", fix.longitude}});
    }
    return array;
}

// A score may carry no course; the null pointer then reads as "none" in text and JSON alike.
QString courseName(const FlightScore& score) {
    return score.course != nullptr ? QString(score.course->name) : QString("none");
}

// Scores as the leagues print them: 0.1 or 0.01.
QString points(const FlightScore& score, double value) {
    // The course decides the decimals: 312.46 prints as 312.5 where it rounds to tenths and as
    // 312.46 otherwise. Without a course two decimals are used.
    const bool tenths = score.course != nullptr && score.course->roundsToTenths;
    return QString::number(value, 'f', tenths ? 1 : 2);
}

QString fixText(const ScoredFix& fix) {
    // The sign moves into the letter: latitude -33.5 becomes "33.50000 S", and exactly 0 counts as
    // N or E. Five decimals of a degree are about one metre.
    return QString("%1  %2 %3  %4 %5")
        .arg(isoTime(fix.time))
        .arg(std::fabs(fix.latitude), 0, 'f', 5)
        .arg(fix.latitude < 0 ? 'S' : 'N')
        .arg(std::fabs(fix.longitude), 0, 'f', 5)
        .arg(fix.longitude < 0 ? 'W' : 'E');
}

void printText(const FlightScore& score) {
    QString text;
    text += QString("Rules:       %1\n").arg(score.rules->title);
    text += QString("Course:      %1\n").arg(courseName(score));
    text += QString("Distance:    %1 km\n").arg(points(score, score.distanceKm));
    text += QString("Multiplier:  %1\n").arg(score.multiplier);
    text += QString("Score:       %1 points\n").arg(points(score, score.score));
    text += QString("Optimal:     %1\n")
                .arg(score.optimal ? "yes" : "not proven (the search was stopped)");
    QStringList legs;
    // Legs have two decimals whatever the course rounds to, so their printed sum can differ
    // slightly from the distance line.
    for (const double leg : score.legsKm) {
        legs.append(QString::number(leg, 'f', 2));
    }
    if (!legs.isEmpty()) {
        text += QString("Legs:        %1 km\n").arg(legs.join(" + "));
    }
    for (qsizetype i = 0; i < static_cast<qsizetype>(score.turnpoints.size()); ++i) {
        text += QString("Point %1:     %2\n").arg(i + 1).arg(fixText(score.turnpoints[i]));
    }
    // The size test guards both index accesses below; closing fixes are start and finish together
    // or are not printed.
    if (score.closing.size() == 2) {
        text += QString("Closing:     %1 km\n").arg(score.closingKm, 0, 'f', 2);
        text += QString("  start:     %1\n").arg(fixText(score.closing[0]));
        text += QString("  finish:    %1\n").arg(fixText(score.closing[1]));
    }
    // fputs takes the text as it is, so a percent sign in it has no meaning as a format.
    std::fputs(qPrintable(text), stdout);
}

void printJson(const FlightScore& score) {
    // Numbers go out unrounded here, unlike in printText(). QJsonObject sorts its keys, so the
    // order written here is not the order in the output.
    const QJsonObject object{
        {"rules", score.rules->name},
        {"type", courseName(score)},
        {"distanceKm", score.distanceKm},
        {"multiplier", score.multiplier},
        {"score", score.score},
        {"optimal", score.optimal},
        {"turnpoints", fixesJson(score.turnpoints)},
        {"closing", fixesJson(score.closing)},
    };
    JsonOutput::print(QJsonDocument(object));
}

} // namespace

// Works on a file alone: the session is passed to the command line parser and is never connected
// here. The options are checked before the file is read, so a usage mistake returns kUsage even if
// the file is missing.
int runScore(CliSession& session, const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Scores a flight as a cross-country league does: the free distance, triangle or "
        "out-and-return through fixes of the track that earns the most points, proven best "
        "unless the time limit stops the search.");
    parser.addPositionalArgument("file", "The flight.", "FILE.igc");
    const QCommandLineOption rules("rules", "The league's rules: " + leagueNames() + ".", "LEAGUE");
    const QCommandLineOption exact("exact",
                                   "Geodesic distances (Vincenty) instead of the fast formula.");
    const QCommandLineOption timeLimit(
        "time-limit", "Stop after SECONDS with the best course found so far.", "SECONDS");
    const QCommandLineOption json("json", "One JSON document instead of text.");
    parser.addOptions({rules, exact, timeLimit, json});
    int status = kSuccess;
    if (!parseCommandLine(parser, "score", arguments, session, status)) {
        return status;
    }
    if (parser.positionalArguments().size() != 1) {
        CliSession::fail("score takes one argument: the IGC file");
        return kUsage;
    }
    if (!parser.isSet(rules)) {
        CliSession::fail("score needs --rules " + leagueNames());
        return kUsage;
    }
    // Lower-casing lets the user type the league in any case; the error message below repeats it
    // as typed.
    const ScoringRules* league = ScoringRules::named(parser.value(rules).toLower().toStdString());
    if (league == nullptr) {
        CliSession::fail(
            QString("unknown rules '%1' (%2)").arg(parser.value(rules), leagueNames()));
        return kUsage;
    }
    scoring::ScoreOptions options;
    options.formula =
        parser.isSet(exact) ? scoring::DistanceFormula::Exact : scoring::DistanceFormula::Fast;
    if (parser.isSet(timeLimit)) {
        bool ok = false;
        const double seconds = parser.value(timeLimit).toDouble(&ok);
        // The form !(seconds > 0) also refuses NaN, which would pass a test for seconds <= 0. The
        // upper bound refuses infinity and keeps the conversion in range: 1e6 seconds are 1e9
        // milliseconds.
        if (!ok || !(seconds > 0) || seconds > 1e6) {
            CliSession::fail("--time-limit takes a number of seconds above 0");
            return kUsage;
        }
        // Fractions of a second count: 2.5 becomes 2500 ms. Without the option the default in
        // ScoreOptions stays.
        options.timeLimit = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    }
    const QString path = parser.positionalArguments().first();
    std::string error;
    const std::optional<IgcFlight> flight = IgcFileReader::readFile(path.toStdString(), error);
    if (!flight) {
        CliSession::fail(QString("cannot read %1: %2").arg(path, QString::fromStdString(error)));
        return kFailure;
    }
    // An empty result means there was nothing to score. A search stopped by the time limit is no
    // failure: it still yields a score, with `optimal` false, and the command succeeds.
    const std::optional<FlightScore> score =
        scoring::FlightScorer::score(flight->points, *league, options);
    if (!score) {
        CliSession::fail(QString("%1 has no valid fix to score").arg(path));
        return kFailure;
    }
    if (parser.isSet(json)) {
        printJson(*score);
    } else {
        printText(*score);
    }
    return kSuccess;
}

} // namespace tdl::cli
