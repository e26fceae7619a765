// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/FlightReadout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace tdl {
namespace {

// Numbers in the user's locale, without group separators: the readout's
// columns are as wide as their widest figures.
QString number(double value, int decimals) {
    // The option is set on a local object, so the application's default locale keeps its group
    // separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString rateText(const std::optional<double>& metresPerSecond) {
    if (!metresPerSecond) {
        return FlightReadout::kNone;
    }
    // No "-0.0": a level flight reads +0.0.
    const double rounded = std::round(*metresPerSecond * 10) / 10;
    // The sign comes from the rounded value: -0.04 rounds to negative zero, which is not below 0,
    // and reads +0.0, while -0.06 reads −0.1. The absolute value is what gets formatted, or the
    // locale would add a second minus sign.
    return QString("%1%2 m/s").arg(rounded < 0 ? "−" : "+", number(std::abs(rounded), 1));
}

QString altitudeText(std::int32_t metres) {
    return QString("%1 m").arg(number(metres, 0));
}

} // namespace

// The index must be below the track's size, as nothing here checks it. Every field gets a text,
// kNone where the track has no figure.
FlightReadout FlightReadout::of(const FlightTrack& track, std::size_t index,
                                const QTimeZone& zone) {
    FlightReadout readout;
    // The enumerator's value is the place in the array, and kFields is counted from
    // distanceFromLaunch, so that one must stay last.
    auto set = [&readout](Field field, const QString& text) {
        readout.values_[static_cast<std::size_t>(field)] = text;
    };
    const IgcFlight::Point& fix = track.fix(index);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(fix.time, QTimeZone::utc());
    set(Field::timeUtc, utc.toString("HH:mm:ss"));
    const QDateTime local = utc.toTimeZone(zone);
    // Minutes, with the sign written apart from the hours: -210 gives −03:30. For -30 the hours
    // are 0 and could not carry the sign themselves.
    const int offset = local.offsetFromUtc() / 60;
    set(Field::timeLocal, QString("%1 (UTC%2%3:%4)")
                              .arg(local.toString("HH:mm:ss"), offset < 0 ? "−" : "+")
                              .arg(std::abs(offset) / 60, 2, 10, QChar('0'))
                              .arg(std::abs(offset) % 60, 2, 10, QChar('0')));
    // Pressure altitude is decided once for the whole track by its altitude source, GPS altitude
    // fix by fix.
    const bool pressure = track.altitudeSource() == FlightFigures::AltitudeSource::pressure;
    set(Field::pressureAltitude, pressure ? altitudeText(fix.pressureAltitude) : kNone);
    set(Field::gpsAltitude, fix.valid ? altitudeText(fix.gpsAltitude) : kNone);
    set(Field::climbOverWindow, rateText(track.climbOverWindow(index)));
    set(Field::climbSinceLastFix, rateText(track.climbSinceLastFix(index)));
    // The track gives metres a second, so 10 becomes 36.0 km/h.
    const std::optional<double> speed = track.groundSpeed(index);
    set(Field::groundSpeed, speed ? QString("%1 km/h").arg(number(*speed * 3.6, 1)) : kNone);
    const std::optional<double> distance = track.distanceFromLaunch(index);
    set(Field::distanceFromLaunch,
        distance ? QString("%1 km").arg(number(*distance / 1000, 2)) : kNone);
    return readout;
}

// The switch has no default, so a compiler can warn when a new field lacks a label; the empty
// return is for values outside the enumeration. The texts stay literals in each call because Qt's
// translation tools collect them from the source.
QString FlightReadout::label(Field field) {
    switch (field) {
    case Field::timeUtc:
        return QCoreApplication::translate("FlightReadout", "UTC");
    case Field::timeLocal:
        return QCoreApplication::translate("FlightReadout", "Local");
    case Field::pressureAltitude:
        return QCoreApplication::translate("FlightReadout", "Pressure alt.");
    case Field::gpsAltitude:
        return QCoreApplication::translate("FlightReadout", "GPS alt.");
    case Field::climbOverWindow:
        return QCoreApplication::translate("FlightReadout", "Climb 10 s");
    case Field::climbSinceLastFix:
        return QCoreApplication::translate("FlightReadout", "Climb last fix");
    case Field::groundSpeed:
        return QCoreApplication::translate("FlightReadout", "Ground speed");
    case Field::distanceFromLaunch:
        return QCoreApplication::translate("FlightReadout", "From launch");
    }
    return {};
}

} // namespace tdl
