// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FlightRecord.h"
#include "support/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tdl {

// The logbook request 03 05 00 00 and its answer DEV_DRV_LIST_TRACKS: one
// flight per answer, numbers big-endian. A 49-byte answer ends the list.
class FlightListMessage {
public:
    static constexpr std::array<std::uint8_t, 4> kRequest{0x03, 0x05, 0x00, 0x00};
    static constexpr std::uint8_t kMessageId = 0x05;
    static constexpr std::size_t kReadLength = 89;
    static constexpr std::size_t kEndMarkerLength = 49;
    // The answer without its 36 trailing bytes: all that is interpreted.
    static constexpr std::size_t kMinimumLength = 53;

    static constexpr std::size_t kMessageIdOffset = 0;
    static constexpr std::size_t kBlockNumberOffset = 1;
    static constexpr std::size_t kBlockSizeOffset = 3;
    static constexpr std::size_t kFlightNumberOffset = 6;
    static constexpr std::size_t kHourOffset = 8;
    static constexpr std::size_t kMinuteOffset = 9;
    static constexpr std::size_t kDayOffset = 10;
    static constexpr std::size_t kMonthOffset = 11;
    static constexpr std::size_t kYearOffset = 12;
    static constexpr std::size_t kDurationOffset = 13;
    static constexpr std::size_t kStartAltitudeOffset = 15;
    static constexpr std::size_t kEndAltitudeOffset = 17;
    static constexpr std::size_t kMaxAltitudeOffset = 19;
    static constexpr std::size_t kMaxDistanceOffset = 21;
    static constexpr std::size_t kMaxLiftOffset = 23;
    static constexpr std::size_t kAvgLiftOffset = 25;
    static constexpr std::size_t kMaxSinkOffset = 27;
    static constexpr std::size_t kMaxTemperatureOffset = 29;
    static constexpr std::size_t kMinTemperatureOffset = 30;
    static constexpr std::size_t kLaunchLatitudeOffset = 31;
    static constexpr std::size_t kLaunchLongitudeOffset = 35;
    static constexpr std::size_t kLandingLatitudeOffset = 40;
    static constexpr std::size_t kLandingLongitudeOffset = 44;
    static constexpr std::size_t kMaxGroundSpeedOffset = 49;
    static constexpr std::size_t kMaxWindSpeedOffset = 51;

    // A position as the instrument sends it: degrees times 100 plus whole
    // minutes, and ten-thousandths of a minute. No hemisphere.
    struct Coordinate {
        std::uint16_t intPart = 0;
        std::uint16_t fractPart = 0;
        friend bool operator==(const Coordinate&, const Coordinate&) = default;
    };

    // One logbook entry in the instrument's own numbers and units.
    struct Entry {
        std::uint16_t flightNumber = 0;
        std::uint8_t hour = 0;
        std::uint8_t minute = 0;
        std::uint8_t day = 0;
        std::uint8_t month = 0;
        std::uint8_t year = 0; // since 2000
        std::uint16_t duration = 0;
        std::uint16_t startAltitude = 0;
        std::uint16_t endAltitude = 0;
        std::uint16_t maxAltitude = 0;
        std::uint16_t maxDistance = 0; // hundredths of a kilometre
        std::uint16_t maxLift = 0;     // tenths of a metre per second
        std::uint16_t avgLift = 0;
        std::int16_t maxSink = 0;
        std::uint8_t maxTemperature = 0; // Fahrenheit
        std::uint8_t minTemperature = 0;
        Coordinate launchLatitude;
        Coordinate launchLongitude;
        Coordinate landingLatitude;
        Coordinate landingLongitude;
        std::uint16_t maxGroundSpeed = 0; // tenths of a kilometre per hour
        std::uint16_t maxWindSpeed = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // What one answer is, judged in the order the logbook download judges it.
    struct Answer {
        enum class Kind { Flight, EndMarker, WrongMessageId, TooShort };
        Kind kind = Kind::TooShort;
        std::uint16_t blockNumber = 0;
        std::uint8_t blockSize = 0;
        // For Kind::Flight: the flight converted into the pilot's units.
        FlightRecord record;
    };

    // Never reads beyond `answer`; any length is accepted.
    static Answer decode(ByteView answer, std::uint8_t unitsBitfield);
    // The entry of an answer of at least kMinimumLength bytes.
    static Entry decodeEntry(ByteView answer);
    // The record in the instrument's units, then converted by the bitfield.
    static FlightRecord flightRecord(const Entry& entry, std::uint8_t unitsBitfield);

    // The instrument's side, for the simulated instrument: an 89-byte answer.
    static Bytes encode(const Entry& entry, std::uint16_t blockNumber, std::uint8_t blockSize);
    static Bytes encodeEndMarker();
};

} // namespace tdl
