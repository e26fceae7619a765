// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LocationSample.h"

#include "support/ByteOrder.h"
#include "support/CFormat.h"
#include "support/UtcTime.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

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

// printf's "%0.5f". Positions have at most a few digits before the point:
// scaled and rounded, they give printf's digits unless the value lies within
// rounding error of a halfway point, which to_chars (which rounds the exact
// binary value, as printf does) decides; values too long for the buffer go
// through printf.
void appendFixed5(std::string& out, double value) {
    const double scaled = std::fabs(value) * 1e5;
    if (scaled < 1e12) {
        const double below = std::floor(scaled);
        if (std::fabs(scaled - below - 0.5) > 1e-4) {
            auto units = static_cast<std::uint64_t>(scaled - below > 0.5 ? below + 1 : below);
            // Digits from the right: five decimals, the point, the rest.
            char text[24];
            char* at = text + sizeof text;
            for (int i = 0; i < 5; ++i) {
                *--at = static_cast<char>('0' + units % 10);
                units /= 10;
            }
            *--at = '.';
            do {
                *--at = static_cast<char>('0' + units % 10);
                units /= 10;
            } while (units > 0);
            if (std::signbit(value)) {
                *--at = '-';
            }
            out.append(at, text + sizeof text);
            return;
        }
    }
    char buffer[48];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
    if (written.ec != std::errc{}) {
        cformatAppend(out, "%0.5f", value);
        return;
    }
    out.append(buffer, written.ptr);
}

template <class Integer> void appendInteger(std::string& out, Integer value) {
    char buffer[24];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, written.ptr);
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
    // The text of "time: %s, lat: %0.5f, lon: %0.5f, barometerElevation: %d,
    // gpsElevation: %d", written without printf: the sample list of a long
    // flight is millions of these.
    std::string out;
    out.reserve(128);
    out.append("time: ");
    if (sampleDate) {
        UtcTime::appendDateTimeText(out, *sampleDate);
    } else {
        out.append("(none)");
    }
    out.append(", lat: ");
    appendFixed5(out, latitude);
    out.append(", lon: ");
    appendFixed5(out, longitude);
    out.append(", barometerElevation: ");
    appendInteger(out, barometerElevation);
    out.append(", gpsElevation: ");
    appendInteger(out, gpsElevation);
    return out;
}

} // namespace tdl
