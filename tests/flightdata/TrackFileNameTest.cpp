// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/TrackFileName.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// Checks how a track's file name is put together from the logger text, the date and the flight
// number, and what becomes of text unfit for a name. headerWith fills the header fields needed;
// the tests then pass the record to proposedName for the whole name or to serialPart for the
// serial alone. The last test takes the other route, with the date and the serial given directly.
HRecord headerWith(std::string_view loggerId, std::uint8_t day, std::uint8_t month,
                   std::uint8_t year) {
    HRecord h;
    h.bytes()[0] = HRecord::kRecordType;
    h.setFieldText(HRecord::kLoggerIdText, loggerId);
    h.bytes()[HRecord::kFlightDayOffset] = day;
    h.bytes()[HRecord::kFlightMonthOffset] = month;
    h.bytes()[HRecord::kFlightYearOffset] = year;
    return h;
}

TEST(TrackFileName, ProposedNames) {
    struct Case {
        std::string_view loggerId;
        std::uint8_t day, month, year;
        std::int64_t flightNumber;
        const char* name;
    };
    // The year is the text 20 followed by the unpadded year byte, so 5 gives 205 and 255 gives
    // 20255. The flight number is reduced to its remainder by 100 in two places: 123 ends in 23
    // and -123 in -23. 65836 must give 36; cut to 16 bits first, it would be 300 and end in 00.
    // With fewer than five characters in the logger text the serial becomes tov.
    const Case cases[] = {
        {"XTR1A2", 4, 5, 13, 7, "2013-5-4-XTR-1A2-07"},
        {"XTR1A2", 31, 12, 13, 123, "2013-12-31-XTR-1A2-23"},
        {"XTR1A2", 4, 5, 5, 5, "205-5-4-XTR-1A2-05"},
        {"XTR1A2", 4, 5, 13, 100, "2013-5-4-XTR-1A2-00"},
        {"XTR1A2", 4, 5, 13, -7, "2013-5-4-XTR-1A2--7"},
        {"XTR1A2", 4, 5, 13, -123, "2013-5-4-XTR-1A2--23"},
        {"XTR1A2", 4, 5, 13, 65836, "2013-5-4-XTR-1A2-36"},
        {"XTR1A2", 255, 255, 255, 1, "20255-255-255-XTR-1A2-01"},
        {"XTR1", 4, 5, 13, 7, "2013-5-4-XTR-tov-07"},
        {"", 4, 5, 13, 7, "2013-5-4-XTR-tov-07"},
        {"XTR12", 4, 5, 13, 7, "2013-5-4-XTR-12-07"},
        {"XTR0123456789ABC", 4, 5, 13, 7, "2013-5-4-XTR-0123456789ABC-07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrackFileName::proposedName(headerWith(c.loggerId, c.day, c.month, c.year),
                                              c.flightNumber),
                  c.name);
    }
    EXPECT_EQ(TrackFileName::proposedName(HRecord{}, 7), "200-0-0-XTR-tov-07");
}

TEST(TrackFileName, SerialPartCountsCharactersNotBytes) {
    struct Case {
        std::string_view loggerId;
        const char* serial;
    };
    // Octal escapes: they end after three digits, whatever follows.
    const Case cases[] = {
        {"XT\303\2511", "tov"},          // 5 bytes, 4 characters
        {"XTR\303\25112", "\303\25112"}, // 5 characters
        {"\342\202\254\342\202\254\342\202\254AB", "AB"},
        {"XTR\360\237\230\200Z", "\360\237\230\200Z"},
        {"XTR\303", "tov"},               // cut off
        {"XTR12\377", "tov"},             // not UTF-8
        {"XTR12\300\257", "tov"},         // overlong '/'
        {"XTR12\355\240\200", "tov"},     // surrogate
        {"XTR12\364\220\200\200", "tov"}, // above U+10FFFF
    };
    // The first three characters are dropped, however many bytes they take: three euro signs are
    // nine bytes and leave AB. A malformed sequence after five good characters still discards the
    // whole text, so the result is tov and not 12.
    for (const Case& c : cases) {
        EXPECT_EQ(TrackFileName::serialPart(headerWith(c.loggerId, 1, 1, 13)), c.serial)
            << c.loggerId;
    }
}

// The instrument's text cannot make the name leave the folder it is saved
// in.
TEST(TrackFileName, SeparatorsAndControlCharactersAreReplaced) {
    struct Case {
        std::string_view loggerId;
        const char* serial;
    };
    const Case cases[] = {
        {"XTR../../etc", ".._.._etc"},
        {"XTR..", ".."},
        {"XTR/..", "_.."},
        {"XTR1\\2", "1_2"},
        {"XTR1\001\037\1772", "1___2"},
        {"XTR1\n2", "1_2"},
        {"XTR1\302\2052", "1_2"}, // U+0085, a C1 control
    };
    // One character becomes one underscore, so the two-byte U+0085 leaves a single one. Dots are
    // kept: the serial may be just two dots, but the date in front keeps the whole name from being
    // that.
    for (const Case& c : cases) {
        const HRecord h = headerWith(c.loggerId, 1, 1, 13);
        EXPECT_EQ(TrackFileName::serialPart(h), c.serial) << c.loggerId;
        const std::string name = TrackFileName::proposedName(h, 1);
        EXPECT_EQ(name.find('/'), std::string::npos);
        EXPECT_EQ(name.find('\\'), std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
    }
}

TEST(TrackFileName, FromTheLogbookDateAndALearntSerialPart) {
    // The date runs year, month, day here, the reverse of headerWith.
    EXPECT_EQ(TrackFileName::proposedName(13, 5, 4, "1A2", 7), "2013-5-4-XTR-1A2-07");
}

} // namespace
} // namespace tdl
