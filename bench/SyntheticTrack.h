// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/ByteOrder.h"
#include "support/UtcTime.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace tdl::bench {

// A long thermalling flight at one sample a second as the instrument stores
// it (track data: leading header, a block header every hour, location
// records, the header and security records), and the samples those records
// give.
struct SyntheticTrack {
    // Ends with the same bytes that hRecord and gRecord hold, so a splitter's output can be
    // compared with all three other fields.
    Bytes trackData;
    std::vector<LocationSample> samples;
    HRecord hRecord;
    GRecord gRecord;
};

// Writes degrees and whole minutes as one number, then ten-thousandths of a minute, both
// big-endian: 46.5078125 is 46 degrees 30.46875 minutes, stored as 4630 and 4687. The sign is
// dropped, so the caller must express the hemisphere elsewhere.
inline void appendCoordinate(Bytes& out, double degrees) {
    const double magnitude = std::fabs(degrees);
    const int whole = static_cast<int>(magnitude);
    const double minutes = (magnitude - whole) * 60;
    const int wholeMinutes = static_cast<int>(minutes);
    // The cap keeps the fraction to four digits even if the multiplication rounds up to 10000.
    const int fraction = std::min(9999, static_cast<int>((minutes - wholeMinutes) * 10000));
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(whole * 100 + wholeMinutes));
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(fraction));
}

// Starts 2013-05-02 09:00:00 UTC near 46.4 N 8.0 E (or its mirror in the
// south and west).
inline SyntheticTrack makeSyntheticTrack(std::size_t sampleCount, bool southWest = false) {
    constexpr int kSecondsPerBlock = 3600;
    const std::int64_t start = *UtcTime::fromComponents(2013, 5, 2, 9, 0, 0);
    SyntheticTrack track;
    // Nine bytes of leading header, 15 a record, 7 a block header and 201 for the closing records.
    // For 3,601 samples that is 9 + 54,015 + 14 + 201 = 54,239.
    track.trackData.reserve(9 + sampleCount * 15 + (sampleCount / kSecondsPerBlock + 1) * 7 + 201);
    track.samples.reserve(sampleCount);
    track.trackData.assign({0xFE, 0, 0, 0, 0, 0, 0, 0, 0});

    std::optional<std::int64_t> blockStart;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        // True at i = 0, so blockStart is set before the first record uses it. Records store only
        // their offset from the block: sample 3,725 falls in the block of 10:00:00 with offset
        // 125.
        if (i % kSecondsPerBlock == 0) {
            blockStart = start + static_cast<std::int64_t>(i);
            const UtcTime::Components c = UtcTime::components(*blockStart);
            track.trackData.insert(
                track.trackData.end(),
                {0xFE, static_cast<std::uint8_t>(c.hour), static_cast<std::uint8_t>(c.minute),
                 static_cast<std::uint8_t>(c.second), static_cast<std::uint8_t>(c.day),
                 static_cast<std::uint8_t>(c.month), static_cast<std::uint8_t>(c.year - 2000)});
        }
        const double t = static_cast<double>(i);
        // One full circle every 40 samples; the small terms in t below make the circles drift
        // north and east.
        const double circle = 2 * std::numbers::pi * t / 40;
        const double latitude = 46.4 + 0.002 * std::cos(circle) + 1e-6 * t;
        const double longitude = 8.0 + 0.003 * std::sin(circle) + 2e-6 * t;
        // Stays between 700 and 2,306, so it and the value 12 higher fit the unsigned 16-bit
        // fields.
        const int altitude = 1500 + static_cast<int>(800 * std::sin(t / 900)) + (i % 7);

        const std::size_t recordStart = track.trackData.size();
        // The type byte alone carries the hemisphere, as the coordinates are written without a
        // sign.
        track.trackData.push_back(southWest ? 0xF9 : 0xFA);
        ByteOrder::appendBigEndian16(track.trackData,
                                     static_cast<std::uint16_t>(i % kSecondsPerBlock));
        appendCoordinate(track.trackData, latitude);
        appendCoordinate(track.trackData, longitude);
        ByteOrder::appendBigEndian16(track.trackData, static_cast<std::uint16_t>(altitude));
        ByteOrder::appendBigEndian16(track.trackData, static_cast<std::uint16_t>(altitude + 12));
        // Decoding the bytes just written gives the sample the same rounding as the stored record.
        // The view must be used before the next append, which could move the buffer.
        track.samples.push_back(LocationSample::initWithLogRecord(
            ByteView(track.trackData).subspan(recordStart, LocationSample::kLogRecordSize),
            blockStart));
    }

    track.hRecord.bytes()[0] = HRecord::kRecordType;
    track.hRecord.setFieldText(HRecord::kLoggerIdText, "XTRA1B2C3");
    // Day, month and year repeat the date of the start time above and must change with it.
    track.hRecord.bytes()[HRecord::kFlightDayOffset] = 2;
    track.hRecord.bytes()[HRecord::kFlightMonthOffset] = 5;
    track.hRecord.bytes()[HRecord::kFlightYearOffset] = 13;
    track.hRecord.setFieldText(HRecord::kGpsDatum, "WGS-1984");
    track.hRecord.setFieldText(HRecord::kRecorderType, "Tovrin,Flight");
    track.hRecord.setFieldText(HRecord::kGpsReceiver, ":uBlox,12ch,max10000m");
    track.hRecord.setFieldText(HRecord::kPressureSensor, "Baro,1100hPa");
    track.gRecord.bytes()[0] = GRecord::kRecordType;
    // A repeatable filler that leaves the type byte alone; values wrap at 256, so i = 7 gives 259
    // - 256 = 3.
    for (std::size_t i = 1; i < GRecord::kSize; ++i) {
        track.gRecord.bytes()[i] = static_cast<std::uint8_t>(i * 37);
    }
    track.trackData.insert(track.trackData.end(), track.hRecord.bytes().begin(),
                           track.hRecord.bytes().end());
    track.trackData.insert(track.trackData.end(), track.gRecord.bytes().begin(),
                           track.gRecord.bytes().end());
    return track;
}

} // namespace tdl::bench
