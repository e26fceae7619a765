// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFlight.h"
#include "library/LibraryTotals.h"

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

namespace tdl {

// The library's flights as the logbook pane shows them, newest first, and
// the filter that picks which: a year, a glider, a site and a text found in
// the glider, the site, the pilot, the comment or the file's path.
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

    // The keys of one grouping among all flights, known ones first by name
    // (years newest first), "" last when some flights have none.
    [[nodiscard]] QStringList keys(LibraryTotals::By by) const;

    // "3 flights, 4:30 h, 123.4 km".
    [[nodiscard]] static QString totalText(const LibraryTotals::Total& total);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void refilter();

    std::vector<LibraryFlight> flights_;
    std::vector<std::size_t> shown_;
    Filter filter_;
    LibraryTotals::Total shownTotal_;
};

} // namespace tdl
