// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LocationSample.h"

#include "support/ByteOrder.h"
#include "support/CFormat.h"
#include "support/UtcTime.h"

namespace tdl {
namespace {

// Offsets of the 15-byte LocationLogRecord; numbers big-endian.
constexpr std::size_t kRecordTypeOffset = 0;
constexpr std::size_t kTimeOffsetOffset = 1;
constexpr std::size_t kLatitudeIntOffset = 3;
constexpr std::size_t kLatitudeFractOffset = 5;
constexpr std::size_t kLongitudeIntOffset = 7;
constexpr std::size_t kLongitudeFractOffset = 9;
constexpr std::size_t kBarometerElevationOffset = 11;
constexpr std::size_t kGpsElevationOffset = 13;

// Bit 0 of the record type set: south; bit 1 clear: west.
bool isNorth(std::uint8_t recordType) {
    return (recordType & 0x01) == 0;
}
bool isEast(std::uint8_t recordType) {
    return (recordType & 0x02) != 0;
}

} // namespace

double locationIntFractToDegrees(std::uint16_t intPart, std::uint16_t fractPart) {
    const double q = intPart / 100.0;
    const double w = static_cast<double>(static_cast<std::int64_t>(q));
    const double m = (q - w) * 100.0;
    return (m + fractPart / 10000.0) / 60.0 + w;
}

LocationSample LocationSample::initWithLogRecord(ByteView logRecord,
                                                 std::optional<std::int64_t> referenceTimeBase) {
    LocationSample sample;
    if (logRecord.size() < kLogRecordSize) {
        return sample;
    }
    const std::uint8_t recordType = logRecord[kRecordTypeOffset];
    const std::uint16_t latitudeInt = ByteOrder::bigEndian16(logRecord, kLatitudeIntOffset);
    const std::uint16_t latitudeFract = ByteOrder::bigEndian16(logRecord, kLatitudeFractOffset);
    const std::uint16_t longitudeInt = ByteOrder::bigEndian16(logRecord, kLongitudeIntOffset);
    const std::uint16_t longitudeFract = ByteOrder::bigEndian16(logRecord, kLongitudeFractOffset);

    const double latitude = locationIntFractToDegrees(latitudeInt, latitudeFract);
    sample.latitude = isNorth(recordType) ? latitude : -latitude;
    const double longitude = locationIntFractToDegrees(longitudeInt, longitudeFract);
    sample.longitude = isEast(recordType) ? longitude : -longitude;

    sample.barometerElevation = ByteOrder::bigEndianSigned16(logRecord, kBarometerElevationOffset);
    sample.gpsElevation = ByteOrder::bigEndianSigned16(logRecord, kGpsElevationOffset);

    if (referenceTimeBase) {
        sample.sampleDate =
            *referenceTimeBase + ByteOrder::bigEndian16(logRecord, kTimeOffsetOffset);
    }

    sample.deviceLatitudeInt = latitudeInt;
    sample.deviceLatitudeFract = latitudeFract;
    sample.deviceLongitudeInt = longitudeInt;
    sample.deviceLongitudeFract = longitudeFract;
    return sample;
}

std::string LocationSample::description() const {
    const std::string time = sampleDate ? UtcTime::dateTimeText(*sampleDate) : "(none)";
    return cformat("time: %s, lat: %0.5f, lon: %0.5f, barometerElevation: %d, gpsElevation: %d",
                   time.c_str(), latitude, longitude, barometerElevation, gpsElevation);
}

} // namespace tdl
