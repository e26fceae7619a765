// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimFlight.h"

#include "protocol/TrackDataSplitter.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "support/ByteOrder.h"
#include "support/UtcTime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tdl::sim {
namespace {

using TD = TrackDataSplitter;

constexpr std::int64_t kBlockSeconds = 1800;
constexpr std::int64_t kLargestOffset = 65535;
// Climb, sink and speed are measured over this many seconds, as a
// variometer averages them.
constexpr std::int64_t kRateWindow = 10;

std::uint8_t locationType(const SimTrackPoint& p) {
    // Bit 0 set: south; bit 1 set: east.
    return static_cast<std::uint8_t>(TD::kFirstLocationType | (p.south ? 0x01 : 0x00) |
                                     (p.west ? 0x00 : 0x02));
}

void appendBlockHeader(Bytes& out, std::int64_t time) {
    const UtcTime::Components c = UtcTime::components(time);
    out.push_back(TD::kHeaderType);
    out.push_back(static_cast<std::uint8_t>(c.hour));
    out.push_back(static_cast<std::uint8_t>(c.minute));
    out.push_back(static_cast<std::uint8_t>(c.second));
    out.push_back(static_cast<std::uint8_t>(c.day));
    out.push_back(static_cast<std::uint8_t>(c.month));
    // One byte holds the years since 2000, so 2024 is written as 24.
    out.push_back(static_cast<std::uint8_t>(c.year - 2000));
}

void appendLocationRecord(Bytes& out, const SimTrackPoint& p, std::int64_t offset) {
    out.push_back(locationType(p));
    // Seconds since the time in the block header before this record, so the two must come from the
    // same block start.
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(offset));
    ByteOrder::appendBigEndian16(out, p.latitudeInt);
    ByteOrder::appendBigEndian16(out, p.latitudeFract);
    ByteOrder::appendBigEndian16(out, p.longitudeInt);
    ByteOrder::appendBigEndian16(out, p.longitudeFract);
    // The cast keeps the low 16 bits, so a height of -5 goes out as 0xFFFB.
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(p.barometerElevation));
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(p.gpsElevation));
}

HRecord makeHRecord(const SimFlightHeader& header, std::optional<std::int64_t> date) {
    HRecord h;
    h.bytes()[HRecord::kRecordTypeOffset] = HRecord::kRecordType;
    h.setFieldText(HRecord::kLoggerIdText, header.loggerId);
    // Without a date the three date bytes keep what a fresh HRecord holds.
    if (date) {
        const UtcTime::Components c = UtcTime::components(*date);
        h.bytes()[HRecord::kFlightDayOffset] = static_cast<std::uint8_t>(c.day);
        h.bytes()[HRecord::kFlightMonthOffset] = static_cast<std::uint8_t>(c.month);
        h.bytes()[HRecord::kFlightYearOffset] = static_cast<std::uint8_t>(c.year % 100);
    }
    // The one field stored low byte first: an accuracy of 35 becomes 23 00 in hex, while the
    // versions below go high byte first, 1301 as 05 15.
    ByteOrder::putLittleEndian16(h.bytes(), HRecord::kFixAccuracyOffset, header.fixAccuracy);
    h.setFieldText(HRecord::kGpsDatum, header.gpsDatum);
    ByteOrder::putBigEndian16(h.bytes(), HRecord::kFirmwareVersionOffset, header.firmwareVersion);
    ByteOrder::putBigEndian16(h.bytes(), HRecord::kHardwareVersionOffset, header.hardwareVersion);
    h.setFieldText(HRecord::kRecorderType, header.recorderType);
    h.setFieldText(HRecord::kGpsReceiver, header.gpsReceiver);
    h.setFieldText(HRecord::kPressureSensor, header.pressureSensor);
    return h;
}

// A stand-in for the instrument's signature: a digest of everything before
// it, so that every flight has its own.
GRecord makeGRecord(ByteView signedBytes) {
    GRecord g;
    g.bytes()[0] = GRecord::kRecordType;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const std::uint8_t byte : signedBytes) {
        // Unsigned 64-bit arithmetic wraps, which is defined, so the same bytes give the same
        // digest on every run.
        hash = (hash ^ byte) * 0x100000001b3ull;
    }
    for (std::size_t i = 0; i < GRecord::kSecurityCodeSize; ++i) {
        // Mixing in the index changes the digest between output bytes; otherwise each would repeat
        // the same top byte.
        hash = (hash ^ i) * 0x100000001b3ull;
        g.bytes()[GRecord::kSecurityCodeOffset + i] = static_cast<std::uint8_t>(hash >> 56);
    }
    return g;
}

// Great-circle distance on a sphere by the haversine formula. The squared sines also make it hold
// across the 180th meridian: from 179 to -179 degrees the difference is -358 degrees, which gives
// the same result as 2 degrees.
double distanceMetres(const SimTrackPoint& a, const SimTrackPoint& b) {
    constexpr double kEarthRadius = 6371000.0;
    constexpr double kRadians = std::numbers::pi / 180.0;
    const double lat1 = a.latitude() * kRadians;
    const double lat2 = b.latitude() * kRadians;
    const double dLat = lat2 - lat1;
    const double dLon = (b.longitude() - a.longitude()) * kRadians;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1) * std::cos(lat2) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift the root slightly above 1 for opposite points, where asin would return
    // NaN.
    return 2 * kEarthRadius * std::asin(std::min(1.0, std::sqrt(h)));
}

// Rounds first, then limits to the range of T, because converting an out-of-range double to an
// integer is undefined. For std::uint16_t, -12.6 becomes 0 and 70000 becomes 65535.
template <class T> T clampTo(double value) {
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double high = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::clamp(std::round(value), low, high));
}

// Fahrenheit at a pressure altitude: 30 degrees Celsius at sea level,
// 6.5 degrees less per kilometre.
std::uint8_t temperatureAt(double metres) {
    // 86 is 30 degrees Celsius, and 0.0117 is 6.5 times 1.8 per 1000 metres. At 3000 m this gives
    // 50.9, stored as 51; above about 7350 m the clamp holds it at 0.
    return clampTo<std::uint8_t>(86.0 - 0.0117 * metres);
}

FlightListMessage::Coordinate latitudeOf(const SimTrackPoint& p) {
    return {p.latitudeInt, p.latitudeFract};
}
FlightListMessage::Coordinate longitudeOf(const SimTrackPoint& p) {
    return {p.longitudeInt, p.longitudeFract};
}

} // namespace

Bytes buildTrackData(std::uint16_t flightNumber, const std::vector<SimTrackPoint>& points,
                     const SimFlightHeader& header) {
    Bytes out;
    // Only an estimate: widely spaced points can need more block headers, and the buffer then
    // simply grows.
    out.reserve(TD::kLeadingHeaderSize + points.size() * TD::kLocationRecordSize +
                (points.size() / 600 + 2) * TD::kBlockHeaderSize + HRecord::kSize + GRecord::kSize);
    // The leading header's eight bytes: the flight number and the count of
    // points.
    out.push_back(TD::kHeaderType);
    ByteOrder::appendBigEndian16(out, flightNumber);
    const auto count = static_cast<std::uint32_t>(points.size());
    // The 32-bit count goes out as two halves, high one first: 70000 points become 0001 1170 in
    // hex.
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(count >> 16));
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(count));
    ByteOrder::appendBigEndian16(out, 0);

    std::optional<std::int64_t> blockStart;
    for (const SimTrackPoint& p : points) {
        // A point earlier than the block start needs a new header because the unsigned offset
        // cannot go negative. Points at 0, 1799 and 1800 seconds get offsets 0 and 1799, then a
        // new header and offset 0.
        if (!blockStart || p.time < *blockStart || p.time - *blockStart >= kBlockSeconds) {
            blockStart = p.time;
            appendBlockHeader(out, p.time);
        }
        appendLocationRecord(out, p, std::min(p.time - *blockStart, kLargestOffset));
    }
    std::optional<std::int64_t> date = header.date;
    if (!date && !points.empty()) {
        date = points.front().time;
    }
    const HRecord h = makeHRecord(header, date);
    out.insert(out.end(), h.bytes().begin(), h.bytes().end());
    // The digest covers all that is in the buffer, so this must follow the insertion of the
    // HRecord and come before the GRecord itself is added.
    const GRecord g = makeGRecord(out);
    out.insert(out.end(), g.bytes().begin(), g.bytes().end());
    return out;
}

FlightListMessage::Entry summarise(std::uint16_t flightNumber,
                                   const std::vector<SimTrackPoint>& points) {
    FlightListMessage::Entry e;
    e.flightNumber = flightNumber;
    // Without points there is no first or last one to read, so only the flight number is set.
    if (points.empty()) {
        return e;
    }
    const SimTrackPoint& first = points.front();
    const SimTrackPoint& last = points.back();
    const UtcTime::Components start = UtcTime::components(first.time);
    e.hour = static_cast<std::uint8_t>(start.hour);
    e.minute = static_cast<std::uint8_t>(start.minute);
    e.day = static_cast<std::uint8_t>(start.day);
    e.month = static_cast<std::uint8_t>(start.month);
    e.year = static_cast<std::uint8_t>(start.year - 2000);
    // In seconds, held at 65535 for flights longer than about 18 hours.
    e.duration = clampTo<std::uint16_t>(static_cast<double>(last.time - first.time));
    e.startAltitude = clampTo<std::uint16_t>(first.barometerElevation);
    e.endAltitude = clampTo<std::uint16_t>(last.barometerElevation);

    double maxAltitude = first.barometerElevation;
    double minAltitude = first.barometerElevation;
    double maxDistance = 0;
    double maxLift = 0;
    double maxSink = 0;
    double liftSum = 0;
    std::size_t liftCount = 0;
    double maxSpeed = 0;
    // Speeds cannot be negative, so -1 stands for no speed measured yet.
    double minSpeed = -1;
    std::size_t back = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SimTrackPoint& p = points[i];
        maxAltitude = std::max<double>(maxAltitude, p.barometerElevation);
        minAltitude = std::min<double>(minAltitude, p.barometerElevation);
        // Measured from the first point, so a round trip reports its farthest point and not the
        // length of its path.
        maxDistance = std::max(maxDistance, distanceMetres(first, p));
        // Moves back to the latest point at least kRateWindow seconds older than p. With a point
        // every 4 seconds, the one at 12 s is measured against the one at 0 s, since the one at 4
        // s is only 8 seconds old. As back does not return to the start, the whole pass stays
        // linear for points in time order.
        while (back < i && p.time - points[back + 1].time >= kRateWindow) {
            ++back;
        }
        const std::int64_t seconds = p.time - points[back].time;
        // The first seconds of a flight have no point old enough to measure against.
        if (seconds < kRateWindow) {
            continue;
        }
        const double rate =
            (p.barometerElevation - points[back].barometerElevation) / static_cast<double>(seconds);
        const double speed = distanceMetres(points[back], p) / static_cast<double>(seconds);
        maxLift = std::max(maxLift, rate);
        // Starts at 0 and only falls, so sink is stored as a negative number, or 0 if the flight
        // never sank.
        maxSink = std::min(maxSink, rate);
        // Only climbing windows enter the average, so sinking and level stretches do not lower it.
        if (rate > 0) {
            liftSum += rate;
            ++liftCount;
        }
        maxSpeed = std::max(maxSpeed, speed);
        minSpeed = minSpeed < 0 ? speed : std::min(minSpeed, speed);
    }
    e.maxAltitude = clampTo<std::uint16_t>(maxAltitude);
    // Stored in tens of metres: 12340 m becomes 1234.
    e.maxDistance = clampTo<std::uint16_t>(maxDistance / 10.0);
    // Rates are stored in tenths of a metre per second: 2.5 becomes 25.
    e.maxLift = clampTo<std::uint16_t>(maxLift * 10.0);
    e.avgLift = clampTo<std::uint16_t>(liftCount ? liftSum / liftCount * 10.0 : 0.0);
    e.maxSink = clampTo<std::int16_t>(maxSink * 10.0);
    // The air is warmest at the lowest point, hence the crossed minimum and maximum.
    e.maxTemperature = temperatureAt(minAltitude);
    e.minTemperature = temperatureAt(maxAltitude);
    e.launchLatitude = latitudeOf(first);
    e.launchLongitude = longitudeOf(first);
    e.landingLatitude = latitudeOf(last);
    e.landingLongitude = longitudeOf(last);
    // Tenths of a kilometre per hour; circling against the wind shows the
    // wind as half the spread between the fastest and slowest ground speed.
    e.maxGroundSpeed = clampTo<std::uint16_t>(maxSpeed * 36.0);
    // Ground speeds between 5 and 15 m/s give a wind of 5 m/s, stored as 180.
    e.maxWindSpeed = clampTo<std::uint16_t>(std::max(0.0, maxSpeed - minSpeed) / 2 * 36.0);
    return e;
}

SimFlight SimFlight::fromPoints(std::uint16_t flightNumber,
                                const std::vector<SimTrackPoint>& points,
                                const SimFlightHeader& header) {
    // Entry and track data get the same number and points, so the list and the download describe
    // the same flight.
    return SimFlight{summarise(flightNumber, points), buildTrackData(flightNumber, points, header)};
}

SimFlight SimFlight::erased() {
    return SimFlight{};
}

} // namespace tdl::sim
