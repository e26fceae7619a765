// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordField.h"
#include "support/ByteOrder.h"

namespace tdl {

// The flight's IGC header data as the instrument prepares it: 166 bytes,
// packed; numbers big-endian except the fix accuracy.
class HRecord : public PackedRecord<166> {
public:
    using PackedRecord::PackedRecord;

    static constexpr std::uint8_t kRecordType = 0xF5;
    static constexpr std::size_t kRecordTypeOffset = 0;
    static constexpr std::size_t kReservedOffset = 1;
    // A field is its offset and its size: this text fills bytes 2 to 17, so the flight day follows
    // at 18.
    static constexpr RecordField kLoggerIdText{2, 16};
    static constexpr std::size_t kFlightDayOffset = 18;
    static constexpr std::size_t kFlightMonthOffset = 19;
    static constexpr std::size_t kFlightYearOffset = 20;
    // Two bytes, 22 and 23; no accessor here reads byte 21 ahead of them.
    static constexpr std::size_t kFixAccuracyOffset = 22;
    static constexpr RecordField kGpsDatum{24, 10};
    static constexpr std::size_t kFirmwareVersionOffset = 34;
    static constexpr std::size_t kHardwareVersionOffset = 36;
    // The last three texts lie end to end: 38 + 32 = 70, 70 + 48 = 118 and 118 + 48 = 166, the
    // record's size. Resizing one moves those after it and changes the size by which
    // TrackTimeScanner steps over the record.
    static constexpr RecordField kRecorderType{38, 32};
    static constexpr RecordField kGpsReceiver{70, 48};
    static constexpr RecordField kPressureSensor{118, 48};

    std::uint8_t recordType() const { return bytes_[kRecordTypeOffset]; }
    std::string loggerIdText() const { return fieldText(kLoggerIdText); }
    std::uint8_t flightDay() const { return bytes_[kFlightDayOffset]; }
    std::uint8_t flightMonth() const { return bytes_[kFlightMonthOffset]; }
    // The raw byte, with no century added.
    std::uint8_t flightYear() const { return bytes_[kFlightYearOffset]; }
    // Low byte first, unlike the two versions below: bytes 0A 00 give 10, where a big-endian
    // reading would give 2560.
    std::uint16_t fixAccuracy() const {
        return ByteOrder::littleEndian16(view(), kFixAccuracyOffset);
    }
    std::string gpsDatum() const { return fieldText(kGpsDatum); }
    // High byte first: bytes 05 15 are 0x0515, which is 1301.
    std::uint16_t firmwareVersion() const {
        return ByteOrder::bigEndian16(view(), kFirmwareVersionOffset);
    }
    std::uint16_t hardwareVersion() const {
        return ByteOrder::bigEndian16(view(), kHardwareVersionOffset);
    }
    std::string recorderType() const { return fieldText(kRecorderType); }
    std::string gpsReceiver() const { return fieldText(kGpsReceiver); }
    std::string pressureSensor() const { return fieldText(kPressureSensor); }
};

} // namespace tdl
