// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/HRecord.h"

#include <cstdint>
#include <string>

namespace tdl {

// The file name proposed for a downloaded track, without extension:
// "2013-5-4-XTR-1A2-07" from the HRecord's flight date, the logger's serial
// part and the flight number. The name is always one plain file name: the
// instrument's text cannot make it name another folder.
class TrackFileName {
public:
    // The serial part when the logger identifier is not usable.
    static constexpr const char* kFallbackSerialPart = "tov";

    // The logger identifier text decoded as UTF-8 without its three-letter
    // manufacturer code, when it decodes and holds at least 5 characters;
    // "tov" otherwise. Path separators and control characters become '_'.
    static std::string serialPart(const HRecord& hRecord);

    static std::string proposedName(const HRecord& hRecord, std::int64_t flightNumber);

    // The same name from its parts (the date bytes as the instrument sends
    // them): a logbook entry's date with a serial part learnt earlier.
    static std::string proposedName(std::uint8_t yearSince2000, std::uint8_t month,
                                    std::uint8_t day, const std::string& serialPart,
                                    std::int64_t flightNumber);
};

} // namespace tdl
