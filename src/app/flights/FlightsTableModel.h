// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FlightRecord.h"

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tdl {

// The logbook as the flights table shows it: one row per flight in the
// logbook's order (row i is entry i of the flight pop-up), the values in
// the pilot's units with the unit in the column title, and a mark on each
// flight whose file the flights folder holds. Sorting goes through
// kSortRole, which gives numbers, never texts.
class FlightsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        kSaved,
        kNumber,
        kDate,
        kTakeOff,
        kDuration,
        kMaxAltitude,
        kMaxClimb,
        kMaxSink,
        kColumnCount
    };
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr const char* kSavedMark = "✔";

    explicit FlightsTableModel(QObject* parent = nullptr);

    // `unitsBitfield`: the measurement-units bitfield the values were
    // converted by.
    void setLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield);
    void clear();
    [[nodiscard]] const std::vector<FlightRecord>& flights() const { return flights_; }
    [[nodiscard]] std::uint8_t unitsBitfield() const { return units_; }
    // The row of a flight number; none when the logbook has no such flight.
    [[nodiscard]] std::optional<int> rowOfFlight(std::int32_t flightNumber) const;

    // The file names of the flights the folder holds, by flight number; the
    // others are unmarked.
    void setSavedFiles(std::map<std::int32_t, QString> files);
    void markSaved(std::int32_t flightNumber, const QString& fileName);
    [[nodiscard]] bool isSaved(std::int32_t flightNumber) const;
    // The name of the flight's file in the folder; none when it holds none.
    [[nodiscard]] std::optional<QString> savedFile(std::int32_t flightNumber) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    [[nodiscard]] QVariant displayText(const FlightRecord& flight, int column) const;
    [[nodiscard]] QVariant sortValue(const FlightRecord& flight, int column) const;
    [[nodiscard]] QString columnTitle(int column) const;

    std::vector<FlightRecord> flights_;
    std::uint8_t units_ = 0;
    std::map<std::int32_t, QString> savedFiles_;
};

} // namespace tdl
