// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/MeasurementUnits.h"

#include "records/FlightRecord.h"

namespace tdl {

// Converts a flight record in place from the units it arrives in to those the bitfield selects.
// apply tests each bit on its own and overwrites the matching fields through the one-value
// conversions, which keep no state. It does not check for an earlier conversion, so it must run
// once per record: a second call would take feet for metres.
std::int32_t MeasurementUnits::metresToFeet(std::int32_t metres) {
    // Rounded half up, then truncated toward zero, as the instrument does.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::int32_t>(metres * 3.2808399 + 0.5);
}

double MeasurementUnits::kilometresToMiles(double distance) {
    return distance * 0.621371;
}

double MeasurementUnits::metresPerSecondToFeetPerMinute(double rate) {
    // The instrument's own offset, added after the multiplication.
    return rate * 196.850394 + 5;
}

// The product less 160 is 5 * (F - 32), and dividing by 9.0 keeps the fraction until the cast cuts
// it off: 70 gives 190 / 9.0 = 21.1, so 21.
std::int32_t MeasurementUnits::fahrenheitToCelsius(std::int32_t fahrenheit) {
    return static_cast<std::int32_t>((5 * fahrenheit - 160) / 9.0);
}

double MeasurementUnits::kilometresPerHourToMilesPerHour(double speed) {
    return speed * 0.6214;
}

void MeasurementUnits::apply(std::uint8_t bitfield, FlightRecord& record) {
    if (bitfield & kFeet) {
        record.startAltitude = metresToFeet(record.startAltitude);
        record.endAltitude = metresToFeet(record.endAltitude);
        record.maxAltitude = metresToFeet(record.maxAltitude);
    }
    if (bitfield & kMiles) {
        record.maxDistance = kilometresToMiles(record.maxDistance);
    }
    if (bitfield & kFeetPerMinute) {
        record.maxLift = metresPerSecondToFeetPerMinute(record.maxLift);
        record.avgLift = metresPerSecondToFeetPerMinute(record.avgLift);
        record.maxSink = metresPerSecondToFeetPerMinute(record.maxSink);
    }
    // The test is inverted because temperatures arrive in Fahrenheit: a clear bit calls for the
    // conversion.
    if (!(bitfield & kFahrenheit)) {
        record.maxTemperature = fahrenheitToCelsius(record.maxTemperature);
        record.minTemperature = fahrenheitToCelsius(record.minTemperature);
    }
    if (bitfield & kMilesPerHour) {
        record.maxGroundSpeed = kilometresPerHourToMilesPerHour(record.maxGroundSpeed);
        record.maxWindSpeed = kilometresPerHourToMilesPerHour(record.maxWindSpeed);
    }
    record.dayComesBeforeMonthDateFormat = !(bitfield & kMonthFirst);
}

} // namespace tdl
