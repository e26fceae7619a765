// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFlight.h"
#include "library/LibraryScore.h"
#include "library/LibraryTotals.h"
#include "scoring/ScoringRules.h"

#include <QAbstractTableModel>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

// The library's flights as the logbook pane shows them, newest first, and
// the filter that picks which: a year, a glider, a site and a text found in
// the glider, the site, the pilot, the comment or the file's path. Each
// flight's contest score under the chosen league fills in as it comes.
class LogbookModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kDate,
        kTakeOff,
        kSite,
        kDuration,
        kGlider,
        kHighest,
        kDistance,
        kScore,
        kStar,
        kComment,
        kColumnCount
    };

    struct Filter {
        std::optional<QString> year;   // "2025"; "" for the flights without a date
        std::optional<QString> glider; // "" for the flights without a glider
        std::optional<QString> site;   // "" for the flights without a site
        QString text;
        [[nodiscard]] bool matches(const LibraryFlight& flight) const;
    };

    explicit LogbookModel(QObject* parent = nullptr);

    void setFlights(std::vector<LibraryFlight> flights);
    void setFilter(Filter filter);
    [[nodiscard]] const Filter& filter() const { return filter_; }

    [[nodiscard]] const std::vector<LibraryFlight>& allFlights() const { return flights_; }
    // The flights the filter lets through, newest first.
    [[nodiscard]] std::vector<LibraryFlight> shownFlights() const;
    [[nodiscard]] const LibraryFlight& shownFlight(int row) const;
    [[nodiscard]] LibraryTotals::Total shownTotal() const { return shownTotal_; }

    // The league of the score column; its scores are forgotten.
    void setScoringRules(const scoring::ScoringRules* rules);
    [[nodiscard]] const scoring::ScoringRules* scoringRules() const { return rules_; }
    // The scores known, by the content hash of the flights' files.
    void setScores(std::map<std::string, LibraryScore> scores);
    void setScore(const std::string& contentHash, const LibraryScore& score);
    // The flight's file could not be scored, and why.
    void setScoreProblem(const std::string& contentHash, const QString& reason);
    [[nodiscard]] const LibraryScore* scoreOf(const LibraryFlight& flight) const;
    // The points of the flights shown that have a score, and how many of
    // the shown flights are still to be scored.
    [[nodiscard]] double shownPoints() const;
    [[nodiscard]] int shownUnscored() const;

    // The keys of one grouping among all flights, known ones first by name
    // (years newest first), "" last when some flights have none.
    [[nodiscard]] QStringList keys(LibraryTotals::By by) const;

    // "3 flights, 4:30 h, 123.4 km".
    [[nodiscard]] static QString totalText(const LibraryTotals::Total& total);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A score came, or the scores were replaced.
    void scoresChanged();

private:
    void refilter();
    void scoreRowsChanged(const std::string& contentHash);
    [[nodiscard]] QVariant scoreData(const LibraryFlight& flight, int role) const;

    std::vector<LibraryFlight> flights_;
    std::vector<std::size_t> shown_;
    Filter filter_;
    LibraryTotals::Total shownTotal_;
    const scoring::ScoringRules* rules_ = nullptr;
    std::map<std::string, LibraryScore> scores_;
    std::map<std::string, QString> scoreProblems_;
};

} // namespace tdl
