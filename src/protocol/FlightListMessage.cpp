// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/FlightListMessage.h"

#include "protocol/MeasurementUnits.h"
#include "records/LocationSample.h"
#include "support/ByteOrder.h"

namespace tdl {
namespace {

using Coordinate = FlightListMessage::Coordinate;

// A coordinate fills four bytes, whole part first, which is why launch latitude at 31 is followed
// by longitude at 35.
Coordinate coordinateAt(ByteView data, std::size_t offset) {
    return {ByteOrder::bigEndian16(data, offset), ByteOrder::bigEndian16(data, offset + 2)};
}

// The inverse of coordinateAt; both must keep the same order of parts for encoded entries to
// decode unchanged.
void putCoordinate(std::span<std::uint8_t> data, std::size_t offset, Coordinate c) {
    ByteOrder::putBigEndian16(data, offset, c.intPart);
    ByteOrder::putBigEndian16(data, offset + 2, c.fractPart);
}

// An intPart of 4730 with a fractPart of 5000 stands for 47 degrees 30.5 minutes. The instrument
// sends no hemisphere, so none can be recovered here.
double degrees(Coordinate c) {
    return locationIntFractToDegrees(c.intPart, c.fractPart);
}

} // namespace

FlightListMessage::Answer FlightListMessage::decode(ByteView answer, std::uint8_t unitsBitfield) {
    Answer result;
    // Must come before the message id is read, since an empty answer has no first byte.
    if (answer.empty()) {
        result.kind = Answer::Kind::TooShort;
        return result;
    }
    // Judged before the length, so a 49-byte answer with another id is reported as WrongMessageId
    // and does not pass for the end of the list.
    if (answer[kMessageIdOffset] != kMessageId) {
        result.kind = Answer::Kind::WrongMessageId;
        return result;
    }
    // Has to precede the minimum-length test: 49 is below 53, so end markers would otherwise count
    // as TooShort. Only this exact length ends the list; 48 or 50 bytes do not.
    if (answer.size() == kEndMarkerLength) {
        result.kind = Answer::Kind::EndMarker;
        return result;
    }
    if (answer.size() < kMinimumLength) {
        result.kind = Answer::Kind::TooShort;
        return result;
    }
    result.kind = Answer::Kind::Flight;
    // downloadLogbook stops after block number 0, but still keeps the flight that came with it
    // unless its flight number is 0.
    result.blockNumber = ByteOrder::bigEndian16(answer, kBlockNumberOffset);
    result.blockSize = answer[kBlockSizeOffset];
    result.record = flightRecord(decodeEntry(answer), unitsBitfield);
    return result;
}

// Does not check the length itself: the last field ends at byte 52, hence the 53-byte minimum that
// decode enforces beforehand. Bytes 4, 5, 39 and 48 are passed over.
FlightListMessage::Entry FlightListMessage::decodeEntry(ByteView a) {
    Entry e;
    e.flightNumber = ByteOrder::bigEndian16(a, kFlightNumberOffset);
    e.hour = a[kHourOffset];
    e.minute = a[kMinuteOffset];
    e.day = a[kDayOffset];
    e.month = a[kMonthOffset];
    e.year = a[kYearOffset];
    e.duration = ByteOrder::bigEndian16(a, kDurationOffset);
    e.startAltitude = ByteOrder::bigEndian16(a, kStartAltitudeOffset);
    e.endAltitude = ByteOrder::bigEndian16(a, kEndAltitudeOffset);
    e.maxAltitude = ByteOrder::bigEndian16(a, kMaxAltitudeOffset);
    e.maxDistance = ByteOrder::bigEndian16(a, kMaxDistanceOffset);
    e.maxLift = ByteOrder::bigEndian16(a, kMaxLiftOffset);
    e.avgLift = ByteOrder::bigEndian16(a, kAvgLiftOffset);
    // Sink is read as signed, unlike the lift values: FF F1 is -15, not 65521.
    e.maxSink = ByteOrder::bigEndianSigned16(a, kMaxSinkOffset);
    e.maxTemperature = a[kMaxTemperatureOffset];
    e.minTemperature = a[kMinTemperatureOffset];
    e.launchLatitude = coordinateAt(a, kLaunchLatitudeOffset);
    e.launchLongitude = coordinateAt(a, kLaunchLongitudeOffset);
    e.landingLatitude = coordinateAt(a, kLandingLatitudeOffset);
    e.landingLongitude = coordinateAt(a, kLandingLongitudeOffset);
    e.maxGroundSpeed = ByteOrder::bigEndian16(a, kMaxGroundSpeedOffset);
    e.maxWindSpeed = ByteOrder::bigEndian16(a, kMaxWindSpeedOffset);
    return e;
}

// Fills the record with the instrument's numbers first and converts it as a whole at the end. Only
// the coordinates change form on the way.
FlightRecord FlightListMessage::flightRecord(const Entry& e, std::uint8_t unitsBitfield) {
    FlightRecord r;
    r.flightNumber = e.flightNumber;
    r.hour = e.hour;
    r.minute = e.minute;
    r.day = e.day;
    r.month = e.month;
    // Still counted from 2000 at this point: 24 means 2024.
    r.year = e.year;
    r.duration = e.duration;
    r.startAltitude = e.startAltitude;
    r.endAltitude = e.endAltitude;
    r.maxAltitude = e.maxAltitude;
    r.maxDistance = e.maxDistance;
    r.maxLift = e.maxLift;
    r.avgLift = e.avgLift;
    r.maxSink = e.maxSink;
    r.maxTemperature = e.maxTemperature;
    r.minTemperature = e.minTemperature;
    r.launchLatitude = degrees(e.launchLatitude);
    r.launchLongitude = degrees(e.launchLongitude);
    r.landingLatitude = degrees(e.landingLatitude);
    r.landingLongitude = degrees(e.landingLongitude);
    r.maxGroundSpeed = e.maxGroundSpeed;
    r.maxWindSpeed = e.maxWindSpeed;
    // Must stay last: it works in place on the filled record, and a field assigned afterwards
    // would keep the instrument's unit.
    MeasurementUnits::apply(unitsBitfield, r);
    return r;
}

Bytes FlightListMessage::encode(const Entry& e, std::uint16_t blockNumber, std::uint8_t blockSize) {
    // Starts from zeros, so the bytes no field covers, among them the 36 trailing ones, are 0. At
    // 89 bytes decode takes the answer for a flight, never for an end marker.
    Bytes out(kReadLength, 0);
    out[kMessageIdOffset] = kMessageId;
    ByteOrder::putBigEndian16(out, kBlockNumberOffset, blockNumber);
    out[kBlockSizeOffset] = blockSize;
    ByteOrder::putBigEndian16(out, kFlightNumberOffset, e.flightNumber);
    out[kHourOffset] = e.hour;
    out[kMinuteOffset] = e.minute;
    out[kDayOffset] = e.day;
    out[kMonthOffset] = e.month;
    out[kYearOffset] = e.year;
    ByteOrder::putBigEndian16(out, kDurationOffset, e.duration);
    ByteOrder::putBigEndian16(out, kStartAltitudeOffset, e.startAltitude);
    ByteOrder::putBigEndian16(out, kEndAltitudeOffset, e.endAltitude);
    ByteOrder::putBigEndian16(out, kMaxAltitudeOffset, e.maxAltitude);
    ByteOrder::putBigEndian16(out, kMaxDistanceOffset, e.maxDistance);
    ByteOrder::putBigEndian16(out, kMaxLiftOffset, e.maxLift);
    ByteOrder::putBigEndian16(out, kAvgLiftOffset, e.avgLift);
    // The cast keeps the bit pattern, so -15 goes out as FF F1 and decodeEntry reads -15 again.
    ByteOrder::putBigEndian16(out, kMaxSinkOffset, static_cast<std::uint16_t>(e.maxSink));
    out[kMaxTemperatureOffset] = e.maxTemperature;
    out[kMinTemperatureOffset] = e.minTemperature;
    putCoordinate(out, kLaunchLatitudeOffset, e.launchLatitude);
    putCoordinate(out, kLaunchLongitudeOffset, e.launchLongitude);
    putCoordinate(out, kLandingLatitudeOffset, e.landingLatitude);
    putCoordinate(out, kLandingLongitudeOffset, e.landingLongitude);
    ByteOrder::putBigEndian16(out, kMaxGroundSpeedOffset, e.maxGroundSpeed);
    ByteOrder::putBigEndian16(out, kMaxWindSpeedOffset, e.maxWindSpeed);
    return out;
}

// The length is what marks the end, yet the message id is needed too, because decode checks it
// first. The remaining bytes are 0 and are not examined.
Bytes FlightListMessage::encodeEndMarker() {
    Bytes out(kEndMarkerLength, 0);
    out[kMessageIdOffset] = kMessageId;
    return out;
}

} // namespace tdl
