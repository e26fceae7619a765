// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flights/FlightsTableModel.h"

#include "protocol/MeasurementUnits.h"

#include <QLocale>
#include <cmath>

namespace tdl {
namespace {

// Turns logbook records into table cells: data() and headerData() pick by role and column among
// display text, sort numbers, tool tips and words for screen readers. The flights and the saved
// marks are kept apart and joined by flight number, not by row. Setting a logbook drops the marks,
// so setSavedFiles() has to come after setLogbook(). The units bitfield given with the logbook
// decides the column titles and how rates are written, but the stored values are not converted.
QString twoDigits(std::int32_t value) {
    return QString("%1").arg(value, 2, 10, QChar('0'));
}

// The instrument counts the year from 2000.
std::int32_t fullYear(const FlightRecord& flight) {
    return 2000 + flight.year;
}

// Year, month and day as the flight pop-up and the flight view order them
// (the logbook file keeps the instrument's own order), the year written out.
QString dateText(const FlightRecord& flight) {
    // Year 24, month 7, day 3 gives "2024-07-03".
    return QString::number(fullYear(flight)) + "-" + twoDigits(flight.month) + "-" +
           twoDigits(flight.day);
}

// Seconds as "1:05:09".
QString durationText(double seconds) {
    // Negative durations count as 0 and fractions of a second are cut off. 3909 s gives 3909 /
    // 3600 = 1, 65 % 60 = 5 and 3909 % 60 = 9, hence "1:05:09"; the hours are neither padded nor
    // wrapped at 24.
    const auto total = static_cast<long long>(std::max(0.0, seconds));
    return QString("%1:%2:%3")
        .arg(total / 3600)
        .arg(total / 60 % 60, 2, 10, QChar('0'))
        .arg(total % 60, 2, 10, QChar('0'));
}

// The logbook keeps climb and sink rates in tenths of the pilot's unit;
// numbers are written as the flight's preview writes them, in the user's
// locale.
QString rateText(double tenths, bool feetPerMinute) {
    const QLocale locale;
    // A stored 35 reads 3.5 in m/s with the locale's decimal mark, and a stored 4920 reads 492 in
    // ft/min, where decimals are rounded away.
    return feetPerMinute ? locale.toString(std::lround(tenths / 10))
                         : locale.toString(tenths / 10, 'f', 1);
}

} // namespace

FlightsTableModel::FlightsTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void FlightsTableModel::setLogbook(std::vector<FlightRecord> flights, std::uint8_t unitsBitfield) {
    // Flights, units and marks change together inside the reset, so a view never reads new flights
    // with old units. The marks go because they belong to the flights just replaced.
    beginResetModel();
    flights_ = std::move(flights);
    units_ = unitsBitfield;
    savedFiles_.clear();
    endResetModel();
    // The altitude and rate titles depend on units_, which may have changed.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

void FlightsTableModel::clear() {
    // With no unit bits set, the empty table's titles fall back to m and m/s.
    setLogbook({}, 0);
}

std::optional<int> FlightsTableModel::rowOfFlight(std::int32_t flightNumber) const {
    // A linear search in logbook order; if a number occurs twice, the first row is found.
    for (std::size_t row = 0; row < flights_.size(); ++row) {
        if (flights_[row].flightNumber == flightNumber) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

void FlightsTableModel::setSavedFiles(std::map<std::int32_t, QString> files) {
    savedFiles_ = std::move(files);
    // An empty logbook has no last row to build an index from. The marks are stored all the same,
    // and only the mark column is announced because no other cell depends on them.
    if (!flights_.empty()) {
        emit dataChanged(index(0, kSaved), index(rowCount() - 1, kSaved));
    }
}

void FlightsTableModel::markSaved(std::int32_t flightNumber, const QString& fileName) {
    // Adds the flight or replaces its earlier file name. A number that is not in the logbook is
    // still remembered, but there is no row to repaint.
    savedFiles_[flightNumber] = fileName;
    if (const std::optional<int> row = rowOfFlight(flightNumber)) {
        emit dataChanged(index(*row, kSaved), index(*row, kSaved));
    }
}

bool FlightsTableModel::isSaved(std::int32_t flightNumber) const {
    return savedFiles_.count(flightNumber) != 0;
}

std::optional<QString> FlightsTableModel::savedFile(std::int32_t flightNumber) const {
    const auto found = savedFiles_.find(flightNumber);
    return found == savedFiles_.end() ? std::nullopt : std::optional(found->second);
}

int FlightsTableModel::rowCount(const QModelIndex& parent) const {
    // Qt asks for the children of cells too; a flat table has to answer 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(flights_.size());
}

int FlightsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant FlightsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const FlightRecord& flight = flights_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(flight, index.column());
    case kSortRole:
        return sortValue(flight, index.column());
    case Qt::TextAlignmentRole:
        return index.column() == kSaved ? QVariant(Qt::AlignCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // isSaved() is asked first because at() throws for a number that is not in the map.
        if (index.column() == kSaved && isSaved(flight.flightNumber)) {
            return tr("Saved as %1").arg(savedFiles_.at(flight.flightNumber));
        }
        return {};
    case Qt::AccessibleTextRole:
        // The mark says nothing to a screen reader: its meaning in words.
        if (index.column() == kSaved) {
            return isSaved(flight.flightNumber)
                       ? tr("saved as %1").arg(savedFiles_.at(flight.flightNumber))
                       : tr("not saved");
        }
        return {};
    default:
        return {};
    }
}

QVariant FlightsTableModel::displayText(const FlightRecord& flight, int column) const {
    const bool feetPerMinute = (units_ & MeasurementUnits::kFeetPerMinute) != 0;
    switch (column) {
    case kSaved:
        return isSaved(flight.flightNumber) ? QString(kSavedMark) : QString();
    case kNumber:
        return QString::number(flight.flightNumber);
    case kDate:
        return dateText(flight);
    case kTakeOff:
        return twoDigits(flight.hour) + ":" + twoDigits(flight.minute);
    case kDuration:
        return durationText(flight.duration);
    case kMaxAltitude:
        // Already in the pilot's unit, so only the locale's formatting is applied.
        return QLocale().toString(flight.maxAltitude);
    case kMaxClimb:
        return rateText(flight.maxLift, feetPerMinute);
    case kMaxSink:
        return rateText(flight.maxSink, feetPerMinute);
    default:
        return {};
    }
}

QVariant FlightsTableModel::sortValue(const FlightRecord& flight, int column) const {
    switch (column) {
    case kSaved:
        // Ascending order puts the unsaved flights first, descending order the saved ones.
        return isSaved(flight.flightNumber) ? 1 : 0;
    case kNumber:
        return flight.flightNumber;
    case kDate:
    case kTakeOff: {
        // The date sorts by the time of day as well; the take-off time by
        // the time of day alone.
        const qlonglong timeOfDay = flight.hour * 100LL + flight.minute;
        if (column == kTakeOff) {
            return timeOfDay;
        }
        // 3 July 2024 at 14:05 gives 20240703 * 10000 + 1405 = 202407031405. That is beyond 32
        // bits, hence the LL factors.
        return (fullYear(flight) * 10000LL + flight.month * 100LL + flight.day) * 10000LL +
               timeOfDay;
    }
    case kDuration:
        return flight.duration;
    case kMaxAltitude:
        return flight.maxAltitude;
    case kMaxClimb:
        return flight.maxLift;
    case kMaxSink:
        return flight.maxSink;
    default:
        return {};
    }
}

QString FlightsTableModel::columnTitle(int column) const {
    // Altitude and rates have separate unit bits, so metres can stand beside ft/min.
    const bool feet = (units_ & MeasurementUnits::kFeet) != 0;
    const QString rate = (units_ & MeasurementUnits::kFeetPerMinute) ? "ft/min" : "m/s";
    switch (column) {
    case kSaved:
        return QString(kSavedMark);
    case kNumber:
        return tr("Flight");
    case kDate:
        return tr("Date");
    case kTakeOff:
        return tr("Take-off");
    case kDuration:
        return tr("Duration");
    case kMaxAltitude:
        return tr("Max alt. (%1)").arg(feet ? "ft" : "m");
    case kMaxClimb:
        return tr("Max climb (%1)").arg(rate);
    case kMaxSink:
        return tr("Max sink (%1)").arg(rate);
    default:
        return {};
    }
}

QVariant FlightsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == kSaved) {
        return tr("Saved in the flights folder");
    }
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole && section == kSaved) {
        return tr("Saved");
    }
    // The two special cases for the mark column have to come before this test, which hands every
    // role but the display text to the base class. The base class also numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return columnTitle(section);
}

} // namespace tdl
