// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logbook/LogbookModel.h"

#include "app/flightview/ScoreText.h"
#include "library/LibraryCsv.h"

#include <QLocale>

namespace tdl {
namespace {

// Keeps all flights in one vector and shows the table a list of indexes into it, so a filter picks
// rows without moving flights. New flights or a new filter rebuild that list and its total
// together, inside a model reset. Scores and scoring problems sit in two maps keyed by content
// hash, apart from the flights, so they can arrive one by one and survive a change of flights.
// Cells, points and the count of waiting flights look them up when asked.
QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// A flight without a key gives "", the value the filter uses for such flights, so a missing key
// compares like any other.
QString keyText(const LibraryFlight& flight, LibraryTotals::By by) {
    return text(LibraryTotals::keyOf(flight, by).value_or(std::string()));
}

} // namespace

// The year, glider and site must all match when set, while the text needs to be in just one of
// five fields. With year "2025" and text "alp", a 2025 flight commented "Alps" passes and a 2024
// one does not.
bool LogbookModel::Filter::matches(const LibraryFlight& flight) const {
    if (year && keyText(flight, LibraryTotals::By::year) != *year) {
        return false;
    }
    if (glider && keyText(flight, LibraryTotals::By::glider) != *glider) {
        return false;
    }
    if (site && keyText(flight, LibraryTotals::By::site) != *site) {
        return false;
    }
    if (text.isEmpty()) {
        return true;
    }
    for (const std::string* field : {&flight.gliderName(), &flight.siteLabel(), &flight.pilot,
                                     &flight.comment, &flight.path}) {
        // Here `text` is the filter's member, which hides the helper function of that name, so the
        // conversion is written out.
        if (QString::fromStdString(*field).contains(text, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

LogbookModel::LogbookModel(QObject* parent) : QAbstractTableModel(parent) {}

void LogbookModel::setFlights(std::vector<LibraryFlight> flights) {
    // The old indexes in `shown_` may point past the end of the new vector, so both must change
    // before the reset ends and views read rows again.
    beginResetModel();
    flights_ = std::move(flights);
    refilter();
    endResetModel();
}

void LogbookModel::setFilter(Filter filter) {
    beginResetModel();
    filter_ = std::move(filter);
    refilter();
    endResetModel();
}

// Call it between beginResetModel and endResetModel, as the number of rows may change. Rows keep
// the order of `flights_`; nothing is sorted here.
void LogbookModel::refilter() {
    shown_.clear();
    shownTotal_ = {};
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        if (filter_.matches(flights_[i])) {
            shown_.push_back(i);
            ++shownTotal_.flights;
            shownTotal_.seconds += flights_[i].duration();
            shownTotal_.distance += flights_[i].distance;
        }
    }
}

std::vector<LibraryFlight> LogbookModel::shownFlights() const {
    std::vector<LibraryFlight> shown;
    shown.reserve(shown_.size());
    for (const std::size_t i : shown_) {
        shown.push_back(flights_[i]);
    }
    return shown;
}

// The row must be below rowCount(): it is not checked here. The reference holds until the flights
// are next replaced.
const LibraryFlight& LogbookModel::shownFlight(int row) const {
    return flights_[shown_[static_cast<std::size_t>(row)]];
}

// The scores are not keyed by league, so those of the former one must go or they would show under
// the new title. Set the rules first, then the scores. The pointer is kept, so the rules must
// outlive their use here.
void LogbookModel::setScoringRules(const scoring::ScoringRules* rules) {
    rules_ = rules;
    setScores({});
}

void LogbookModel::setScores(std::map<std::string, LibraryScore> scores) {
    scores_ = std::move(scores);
    // A flight that failed before counts as waiting again.
    scoreProblems_.clear();
    // Without rows the last index would be row -1, which is no valid range to announce.
    if (!shown_.empty()) {
        emit dataChanged(index(0, kScore), index(rowCount() - 1, kScore));
    }
    emit scoresChanged();
}

void LogbookModel::setScore(const std::string& contentHash, const LibraryScore& score) {
    scores_[contentHash] = score;
    scoreProblems_.erase(contentHash);
    scoreRowsChanged(contentHash);
}

void LogbookModel::setScoreProblem(const std::string& contentHash, const QString& reason) {
    scoreProblems_[contentHash] = reason;
    scoreRowsChanged(contentHash);
}

// Flights with the same hash share a score, so the search goes on after the first match. The
// signal goes out even when the filter hides the flight.
void LogbookModel::scoreRowsChanged(const std::string& contentHash) {
    for (int row = 0; row < rowCount(); ++row) {
        if (shownFlight(row).contentHash == contentHash) {
            emit dataChanged(index(row, kScore), index(row, kScore));
        }
    }
    emit scoresChanged();
}

const LibraryScore* LogbookModel::scoreOf(const LibraryFlight& flight) const {
    const auto found = scores_.find(flight.contentHash);
    return found == scores_.end() ? nullptr : &found->second;
}

double LogbookModel::shownPoints() const {
    double points = 0;
    for (const std::size_t i : shown_) {
        if (const LibraryScore* score = scoreOf(flights_[i])) {
            points += score->score;
        }
    }
    return points;
}

int LogbookModel::shownUnscored() const {
    int unscored = 0;
    for (const std::size_t i : shown_) {
        // A flight with a problem is done with: of 10 shown, 7 scored and 1 failed leave 2
        // waiting.
        const bool waiting =
            scoreOf(flights_[i]) == nullptr && scoreProblems_.count(flights_[i].contentHash) == 0;
        unscored += waiting ? 1 : 0;
    }
    return unscored;
}

QVariant LogbookModel::scoreData(const LibraryFlight& flight, int role) const {
    const LibraryScore* score = scoreOf(flight);
    if (role == Qt::ToolTipRole) {
        // A problem comes first, so its reason is what the tip tells.
        if (const auto problem = scoreProblems_.find(flight.contentHash);
            problem != scoreProblems_.end()) {
            return tr("Not scored: %1").arg(problem->second);
        }
        if (score == nullptr || rules_ == nullptr) {
            return {};
        }
        // The library's score is put back into the form ScoreText words, with its course looked up
        // in the current rules.
        scoring::FlightScore full;
        full.rules = rules_;
        full.course = score->courseIn(*rules_);
        full.distanceKm = score->distanceKm;
        full.multiplier = score->multiplier;
        full.score = score->score;
        QString text = QString("%1: %2").arg(rules_->title, ScoreText::summary(full));
        if (!score->optimal) {
            text = tr("%1 (not proven optimal)").arg(text);
        }
        return text;
    }
    if (score != nullptr) {
        // Points are worded with their course, so a score whose course these rules do not have
        // shows a dash.
        const scoring::CourseRule* course = rules_ ? score->courseIn(*rules_) : nullptr;
        return course != nullptr ? ScoreText::points(score->score, course) : QString("–");
    }
    // A dash means scoring failed, dots mean it is still to come.
    return scoreProblems_.count(flight.contentHash) != 0 ? QString("–") : QString("…");
}

// Taken from all flights, not the shown ones, so choosing a year does not remove the other years
// from the choices.
QStringList LogbookModel::keys(LibraryTotals::By by) const {
    QStringList keys;
    for (const LibraryTotals::Total& total : LibraryTotals::by(flights_, by)) {
        keys.append(total.key ? text(*total.key) : QString());
    }
    return keys;
}

QString LogbookModel::totalText(const LibraryTotals::Total& total) {
    // One source text for one flight and one for more keep the English as it
    // is; each carries every plural form of its language.
    const QString flights =
        total.flights == 1 ? tr("%n flight", nullptr, 1) : tr("%n flights", nullptr, total.flights);
    // The distance is in metres: 123400 gives 123.4, with the decimal sign of the user's locale.
    return tr("%1, %2 h, %3 km")
        .arg(flights, text(LibraryCsv::hoursMinutes(total.seconds)))
        .arg(QLocale().toString(total.distance / 1000.0, 'f', 1));
}

int LogbookModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int LogbookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant LogbookModel::data(const QModelIndex& index, int role) const {
    // Guards shownFlight, which does not check its row.
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const LibraryFlight& flight = shownFlight(index.row());
    // Must come before the general tooltip below, which would give the file's path instead of the
    // score's details.
    if (index.column() == kScore && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        return scoreData(flight, role);
    }
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == kDuration || index.column() == kHighest ||
                            index.column() == kDistance || index.column() == kScore;
        return QVariant::fromValue(number ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (role == Qt::ToolTipRole) {
        return text(flight.path);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case kDate:
        return flight.date ? text(LibraryCsv::isoDate(flight.takeOff)) : QString("–");
    case kTakeOff:
        // In "2025-06-01T09:15:00" the date and the "T" fill positions 0 to 10, so five characters
        // from 11 give "09:15".
        return text(LibraryCsv::isoDateTime(flight.takeOff).substr(11, 5));
    case kSite:
        return text(flight.siteLabel());
    case kDuration:
        return text(LibraryCsv::hoursMinutes(flight.duration()));
    case kGlider:
        return text(flight.gliderName());
    case kHighest:
        return flight.highestAltitude
                   ? QString("%1 m").arg(QLocale().toString(*flight.highestAltitude))
                   : QString();
    case kDistance:
        return QString("%1 km").arg(QLocale().toString(flight.distance / 1000.0, 'f', 1));
    case kStar:
        return flight.star ? QString("★") : QString();
    case kComment:
        return text(flight.comment);
    default:
        return {};
    }
}

QVariant LogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The titles follow the order of the Column enum; a new column needs its title at the same
    // place.
    static const char* const kTitles[kColumnCount] = {
        QT_TR_NOOP("Date"),     QT_TR_NOOP("Take-off (UTC)"), QT_TR_NOOP("Site"),
        QT_TR_NOOP("Duration"), QT_TR_NOOP("Glider"),         QT_TR_NOOP("Highest"),
        QT_TR_NOOP("Distance"), QT_TR_NOOP("Score"),          "★",
        QT_TR_NOOP("Comment")};
    return section >= 0 && section < kColumnCount ? tr(kTitles[section]) : QVariant();
}

} // namespace tdl
