// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDataStart.h"

#include "records/FlightRecord.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// The leading header, a block header at 2013-05-02 09:01:30, a location
// record.
const Bytes kFlightStart{0xFE, 1, 2, 3,  4,    5,    6,    7,    8,    0xFE, 9,   1,
                         30,   2, 5, 13, 0xFA, 0x00, 0x3C, 0x12, 0x16, 0x00, 0x00};

// The year is given in two digits, 13 for 2013, the same form as the year byte of the block
// header. The logbook start set here ends at the minute.
FlightRecord startingAt(int year, int month, int day, int hour, int minute) {
    FlightRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.hour = hour;
    r.minute = minute;
    return r;
}

TEST(TrackDataStart, TheLeadingHeaderAndABlockHeaderOnTheLogbooksStart) {
    const FlightRecord entry = startingAt(13, 5, 2, 9, 1);
    // Works on a copy, so each case differs from the good flight in one byte. Offsets 0 to 8 are
    // the leading header; offset 9 opens the block header, followed by hour, minute, second, day,
    // month and year at 10 to 15.
    const auto changed = [](std::size_t at, std::uint8_t value) {
        Bytes data = kFlightStart;
        data[at] = value;
        return data;
    };
    struct Case {
        const char* name;
        Bytes data;
        bool begins;
    };
    // Both headers take 9 + 7 = 16 bytes. With 15 the year byte is missing and the answer is
    // false. The second at offset 12 may differ, since the entry is compared only down to the
    // minute.
    const std::vector<Case> cases{
        {"the start of the flight", kFlightStart, true},
        {"the two headers alone", Bytes(kFlightStart.begin(), kFlightStart.begin() + 16), true},
        {"a header cut short", Bytes(kFlightStart.begin(), kFlightStart.begin() + 15), false},
        {"no data", {}, false},
        {"no leading header", changed(0, 0xFA), false},
        {"no block header after it", changed(9, 0xFA), false},
        {"another hour", changed(10, 10), false},
        {"another minute", changed(11, 2), false},
        {"another day", changed(13, 3), false},
        {"another month", changed(14, 6), false},
        {"another year", changed(15, 14), false},
        {"another second", changed(12, 0), true},
        // Data from the middle of a track: a block header, then records.
        {"a later block", Bytes(kFlightStart.begin() + 9, kFlightStart.end()), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrackDataStart::beginsAs(c.data, entry), c.begins) << c.name;
    }
}

} // namespace
} // namespace tdl
