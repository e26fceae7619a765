// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tdl {

class FlightRecord;

// The instrument's measurement-units bitfield as the logbook applies it.
// A record arrives in metres, kilometres, metres per second, kilometres per
// hour and Fahrenheit; the bits say what the pilot reads instead.
class MeasurementUnits {
public:
    static constexpr std::uint8_t kFahrenheit = 0x01;
    static constexpr std::uint8_t kMiles = 0x02;
    static constexpr std::uint8_t kFeet = 0x04;
    static constexpr std::uint8_t kMonthFirst = 0x08;
    static constexpr std::uint8_t kMilesPerHour = 0x10;
    static constexpr std::uint8_t kFeetPerMinute = 0x20;

    // Converts in a fixed order: altitudes, distance, climb and sink rates,
    // temperatures, speeds; then the date order.
    static void apply(std::uint8_t bitfield, FlightRecord& record);

    static std::int32_t metresToFeet(std::int32_t metres);
    static double kilometresToMiles(double distance);
    static double metresPerSecondToFeetPerMinute(double rate);
    static std::int32_t fahrenheitToCelsius(std::int32_t fahrenheit);
    static double kilometresPerHourToMilesPerHour(double speed);
};

} // namespace tdl
