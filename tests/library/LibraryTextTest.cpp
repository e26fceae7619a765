// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ContentHash.h"
#include "library/LibraryCsv.h"
#include "library/Utf8Text.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// Checks the text helpers behind the flight library: the content digest, the clean-up of text into
// UTF-8, and the CSV export. The first tests walk tables of input and expected output, and the
// last one compares a whole exported document byte for byte. The tests share no state, so a new
// case is just one more row in a table.
TEST(ContentHashTest, MatchesTheStandardDigestsAcrossTheBlockEdges) {
    // SHA-256 appends one marker byte and an eight-byte length, then fills up to blocks of 64. So
    // 55 bytes still fit one block (55 + 9 = 64), 56 spill into a second, and 120 need a third.
    const std::pair<std::string, const char*> table[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(65, 'a'), "635361c48bb9eab14198e76ea8ab7f1a41685d6ad62aa9146d301d4f17eb0ae0"},
        {std::string(120, 'a'), "2f3d335432c70b580af0e8e1b3674a7c020d683aa5f73aaaedfdc55af904c21c"},
    };
    for (const auto& [bytes, digest] : table) {
        EXPECT_EQ(ContentHash::of(bytes), digest) << bytes.size() << " bytes";
        // A file read in blocks: pieces of every size, across the edges.
        for (std::size_t piece = 1; piece <= 70; ++piece) {
            ContentHash hash;
            // substr shortens the last piece: 65 bytes in pieces of 64 arrive as 64 and 1. For the
            // empty input the loop never runs, so hex() must also work on a hash that was given
            // nothing.
            for (std::size_t at = 0; at < bytes.size(); at += piece) {
                hash.add(std::string_view(bytes).substr(at, piece));
            }
            EXPECT_EQ(hash.hex(), digest) << bytes.size() << " bytes in pieces of " << piece;
        }
    }
}

TEST(Utf8TextTest, KeepsUtf8AndReadsAnythingElseAsLatin1) {
    // As Latin-1, a byte from 0xC0 up becomes 0xC3 and the byte less 0x40, so 0xFC turns into C3
    // BC. The literals are split before the "d" because a hex escape would otherwise take it in as
    // another digit.
    const std::pair<std::string, std::string> table[] = {
        {"  Col de la Forclaz ", "Col de la Forclaz"},
        {"S\xC3\xBC"
         "d",
         "S\xC3\xBC"
         "d"},
        {"S\xFC"
         "d",
         "S\xC3\xBC"
         "d"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // an overlong slash
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // a surrogate
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},             // cut short
    };
    for (const auto& [in, out] : table) {
        EXPECT_EQ(Utf8Text::from(in), out) << in;
    }
}

TEST(LibraryCsvTest, FieldsAreSafeForSpreadsheets) {
    // The apostrophe goes in before the quoting, so it ends up inside the quotes, and the inner
    // quotes are then doubled. A field that needs neither comes back unchanged.
    const std::pair<const char*, const char*> table[] = {
        {"Alpha 5", "Alpha 5"},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"", ""},
    };
    for (const auto& [in, out] : table) {
        EXPECT_EQ(LibraryCsv::field(in), out) << in;
    }
    // Both forms round rather than truncate: 1799 seconds are 0.4997 hours and give 0.50 and 0:30.
    // Hours run on past a day, as 30:00 shows.
    const std::tuple<std::int64_t, const char*, const char*> durations[] = {
        {0, "0.00", "0:00"},        {5400, "1.50", "1:30"}, {1799, "0.50", "0:30"},
        {108000, "30.00", "30:00"}, {59, "0.02", "0:01"},
    };
    for (const auto& [seconds, decimal, hm] : durations) {
        EXPECT_EQ(LibraryCsv::decimalHours(seconds), decimal) << seconds;
        EXPECT_EQ(LibraryCsv::hoursMinutes(seconds), hm) << seconds;
    }
}

TEST(LibraryCsvTest, RowsCarryIsoDatesAndSignedDegrees) {
    LibraryFlight dated;
    dated.path = "/flights/a,b.igc";
    dated.date = 1735603200; // 2024-12-31
    // Taking off at 23:50 puts the landing at 00:20 on the next day, so the row shows that the
    // landing column carries its own date while the date column keeps the first.
    dated.takeOff = 1735603200 + 23 * 3600 + 50 * 60;
    dated.landing = dated.takeOff + 1800;
    dated.highestAltitude = 600;
    dated.distance = 12345;
    dated.launch = LibraryFlight::Position{-44.0, -5.25};
    dated.landingPosition = LibraryFlight::Position{-44.5, 5.125};
    dated.fileGlider = "Bravo 2";
    dated.siteName = "S\xC3\xBC"
                     "d";
    dated.pilot = "Ann";
    dated.comment = "windy";
    dated.star = true;
    LibraryFlight undated;
    undated.path = "/flights/u.igc";
    // Without a date the two times are left blank, yet their difference still counts: 1200 seconds
    // give 0.33 and 0:20.
    undated.takeOff = 9 * 3600;
    undated.landing = 9 * 3600 + 1200;
    // The text opens with the UTF-8 byte order mark. Unset positions and altitude leave empty
    // columns, while distance and star are written as 0.00 and 0, so both rows keep 17 columns.
    EXPECT_EQ(LibraryCsv::text({dated, undated}),
              "\xEF\xBB\xBF"
              "date,take_off_utc,landing_utc,duration_hours,duration_hmm,glider,site,"
              "launch_latitude,launch_longitude,landing_latitude,landing_longitude,"
              "highest_altitude_m,distance_km,pilot,star,comment,file\n"
              "2024-12-31,2024-12-31T23:50:00Z,2025-01-01T00:20:00Z,0.50,0:30,Bravo 2,"
              "S\xC3\xBC"
              "d,-44.000000,-5.250000,-44.500000,5.125000,600,12.35,Ann,1,windy,"
              "\"/flights/a,b.igc\"\n"
              ",,,0.33,0:20,,,,,,,,0.00,,0,,/flights/u.igc\n");
}

} // namespace
} // namespace tdl
