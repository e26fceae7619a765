// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/SampleTime.h"
#include "support/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tdl {

// Decimal degrees from the instrument's degrees-times-100-plus-minutes and
// ten-thousandths of a minute, in the one order that fixes the last bit.
double locationIntFractToDegrees(std::uint16_t intPart, std::uint16_t fractPart);

// One track point. Kept small: the track of a long flight holds millions.
class LocationSample {
public:
    // Size of the instrument's LocationLogRecord.
    static constexpr std::size_t kLogRecordSize = 15;

    LocationSample() = default;
    // From one 15-byte LocationLogRecord (type 0xF8 to 0xFB) and the
    // reference time (UTC seconds since 1970), none when it names no valid
    // date. A view shorter than 15 bytes gives a default sample.
    static LocationSample initWithLogRecord(ByteView logRecord,
                                            std::optional<std::int64_t> referenceTimeBase);

    // UTC seconds since 1970; none for a sample without time.
    SampleTime sampleDate;
    double latitude = 0;
    double longitude = 0;
    // The record's own numbers, 16 bits each.
    std::uint16_t deviceLatitudeInt = 0;
    std::uint16_t deviceLatitudeFract = 0;
    std::uint16_t deviceLongitudeInt = 0;
    std::uint16_t deviceLongitudeFract = 0;
    std::int16_t barometerElevation = 0;
    std::int16_t gpsElevation = 0;

    std::string description() const;
};

static_assert(sizeof(LocationSample) <= 40);

} // namespace tdl
