// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/IgcFileReader.h"

#include "flightdata/IgcFileWriter.h"
#include "support/UtcTime.h"

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl {
namespace {

using namespace std::string_literals;

// Feeds IGC text to IgcFileReader and compares what comes back, either a flight or the exact error
// message. Expected times are seconds since 1970 built with at(), and expected positions are
// written as degrees plus minutes / 60, so neither leans on the reader's own arithmetic;
// expectFixes compares them point by point. The reader is entered in three ways: with a whole
// text, with pieces through add() and then finish(), and with a path on disk. Only the path test
// touches the file system, inside a TemporaryFolder that clears up after it. The tests share no
// state, so they can run in any order.
std::int64_t at(int year, int month, int day, int hour, int minute, int second) {
    // The result is dereferenced without a check, so the components must form a real date and
    // time.
    return *UtcTime::fromComponents(year, month, day, hour, minute, second);
}

// What a test expects of one fix.
struct Fix {
    // Seconds since 1 January 1970, UTC.
    std::int64_t time;
    // Decimal degrees, negative in the south; the longitude is negative in the west.
    double latitude;
    double longitude;
    std::int32_t pressureAltitude;
    std::int32_t gpsAltitude;
    // True for a fix marked A in its record, false for one marked V.
    bool valid;
};

// The size check uses ASSERT, which leaves only this helper: it keeps the loop from indexing past
// the shorter list, but the calling test goes on afterwards.
void expectFixes(const IgcFlight& flight, const std::vector<Fix>& fixes) {
    ASSERT_EQ(flight.points.size(), fixes.size());
    for (std::size_t i = 0; i < fixes.size(); ++i) {
        SCOPED_TRACE("fix " + std::to_string(i));
        const IgcFlight::Point& p = flight.points[i];
        EXPECT_EQ(p.time, fixes[i].time) << UtcTime::dateTimeText(p.time);
        // The last digit of a B record's minutes is worth 0.001 / 60, about 1.7e-5 degrees, and a
        // fourth decimal from LAD about 1.7e-6. A tolerance of 1e-9 therefore absorbs rounding but
        // still catches one lost or misplaced digit.
        EXPECT_NEAR(p.latitude, fixes[i].latitude, 1e-9);
        EXPECT_NEAR(p.longitude, fixes[i].longitude, 1e-9);
        EXPECT_EQ(p.pressureAltitude, fixes[i].pressureAltitude);
        EXPECT_EQ(p.gpsAltitude, fixes[i].gpsAltitude);
        EXPECT_EQ(p.valid, fixes[i].valid);
    }
}

// Builds a sample from the raw numbers of the device: degrees and minutes run together, then the
// minutes' decimals in ten-thousandths. 4612 and 3456 stand for 46 degrees 12.3456 minutes.
LocationSample sample(std::int64_t time, int latInt, int latFract, bool south, int lonInt,
                      int lonFract, bool west, int baro, int gps) {
    LocationSample s;
    s.sampleDate = time;
    s.deviceLatitudeInt = latInt;
    s.deviceLatitudeFract = latFract;
    // Only the sign matters here: the raw numbers carry no hemisphere, so the writer takes N or S
    // from this value, and E or W from the longitude below.
    s.latitude = south ? -1 : 1;
    s.deviceLongitudeInt = lonInt;
    s.deviceLongitudeFract = lonFract;
    s.longitude = west ? -1 : 1;
    // The altitudes are stored in 16 bits, so arguments must stay within -32768 to 32767 to come
    // through unchanged.
    s.barometerElevation = static_cast<std::int16_t>(baro);
    s.gpsElevation = static_cast<std::int16_t>(gps);
    return s;
}

// The file this project writes for a flight that passes midnight in the
// south-west, read back.
TEST(IgcFileReader, ReadsOurOwnFiles) {
    PilotData pilot;
    pilot.setFieldText(PilotData::kPilot, "Jane Doe");
    pilot.setFieldText(PilotData::kGliderType, "Alpha 5");
    pilot.setFieldText(PilotData::kGliderId, "D-1234");
    pilot.setFieldText(PilotData::kSite, "Fiesch");
    HRecord h;
    h.bytes()[0] = HRecord::kRecordType;
    h.setFieldText(HRecord::kLoggerIdText, "XTR1A2");
    // Day, month and two-digit year are plain binary bytes, not text. They become the file's only
    // date, 31 December 2013, from which the reader has to work out the day of every fix.
    h.bytes()[HRecord::kFlightDayOffset] = 31;
    h.bytes()[HRecord::kFlightMonthOffset] = 12;
    h.bytes()[HRecord::kFlightYearOffset] = 13;
    h.setFieldText(HRecord::kRecorderType, "Tovrin,Flight");
    // The step from 23:59:59 to 00:00:01 makes the reader move on to the next day, as a B record
    // holds only a time of day. The small fractions 10 and 20 check zero padding: 10
    // ten-thousandths is written as 001, that is 0.001 minutes.
    const std::vector<LocationSample> samples = {
        sample(at(2013, 12, 31, 23, 59, 58), 4612, 3456, false, 812, 9876, false, 1234, 1250),
        sample(at(2013, 12, 31, 23, 59, 59), 3352, 10, true, 15112, 20, true, -12, -5),
        sample(at(2014, 1, 1, 0, 0, 1), 0, 0, false, 0, 0, false, 0, 0),
    };
    const std::string text = IgcFileWriter::generateIgcFileForSamples(samples, pilot, h, GRecord{},
                                                                      {"0.1.0", 1388534400});

    std::string error;
    const std::optional<IgcFlight> flight = IgcFileReader::parse(text, error);
    // ASSERT rather than EXPECT, because the lines below dereference the flight.
    ASSERT_TRUE(flight) << error;
    EXPECT_EQ(flight->header.date, at(2013, 12, 31, 0, 0, 0));
    EXPECT_EQ(flight->header.loggerId, "XTR1A2");
    EXPECT_EQ(flight->header.pilot, "Jane Doe");
    EXPECT_EQ(flight->header.gliderType, "Alpha 5");
    EXPECT_EQ(flight->header.gliderId, "D-1234");
    EXPECT_EQ(flight->header.recorderType, "Tovrin,Flight");
    EXPECT_EQ(flight->header.site, "Fiesch");
    // The writer drops the fourth decimal without rounding, so 12.9876 minutes return as 12.987.
    // In the south and west the minus applies to degrees and minutes together: -(33 + 52.001 /
    // 60), not -33 + 52.001 / 60.
    expectFixes(*flight, {
                             {at(2013, 12, 31, 23, 59, 58), 46 + 12.345 / 60, 8 + 12.987 / 60, 1234,
                              1250, true},
                             {at(2013, 12, 31, 23, 59, 59), -(33 + 52.001 / 60),
                              -(151 + 12.002 / 60), -12, -5, true},
                             {at(2014, 1, 1, 0, 0, 1), 0, 0, 0, 0, true},
                         });
}

// Files as other loggers write them.
TEST(IgcFileReader, ReadsOtherRecordMixes) {
    // Midnight of the date in the dated texts below. Expected times add the seconds of the day:
    // 10:15:00 is 10 * 3600 + 15 * 60 = 36900.
    const std::int64_t day = at(2021, 7, 14, 0, 0, 0);
    // Header texts to compare; a case that gives {} expects all four to be empty.
    struct Texts {
        std::string loggerId;
        std::string pilot;
        std::string gliderType;
        std::string recorderType;
    };
    struct Case {
        const char* name;
        std::string text;
        Texts header;
        std::vector<Fix> fixes;
    };
    // LAD in column 36 and LOD in column 37 each append a digit: 12.345 with a 6 becomes 12.3456.
    // Where LAD claims columns 36 to 40 but the record ends at 36, the whole extension is ignored.
    // In the midnight case 00:00:01 to 00:00:00 stays on the day, while 23:00:00 to 01:00:00
    // starts another. The s suffix keeps the NUL bytes in the string, and the literal is split
    // after \x01 because the 1 that follows would otherwise join the escape.
    const Case cases[] = {
        {"competition logger: LF, extensions, tasks, events, satellites, K, L and G records",
         "AXXX001 FLIGHT:1\n"
         "HFDTEDATE:140721,01\n"
         "HFPLTPILOTINCHARGE: Max Muster\n"
         "HFGTYGLIDERTYPE:Delta 4\n"
         "HFFTYFRTYPE:Other,Logger 2\n"
         "I033638FXA3940SIU4143ENL\n"
         "J010812HDT\n"
         "C140721101500000000000103\n"
         "C4612345N00812345ETakeoff\n"
         "LXXXsome comment\n"
         "F1015000102030405\n"
         "B1015004612345N00812345EA0123401250030080000\n"
         "E101501PEV\n"
         "K10150100\n"
         "B1015014612400N00812400EV0123500000040070001\n"
         "LXXXlast line\n"
         "GABCDEF0123456789\n"
         "G0123456789ABCDEF\n",
         {"XXX001 FLIGHT:1", "Max Muster", "Delta 4", "Other,Logger 2"},
         {{day + 36900, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 36901, 46 + 12.4 / 60, 8 + 12.4 / 60, 1235, 0, false}}},
        {"old style: CR line ends, date without a name, pilot without a colon",
         "AABC123\rHFDTE140721\rHFPLTErika Muster\rB1015004612345S00812345WA0000001250\r"
         "B1015024612345S00812345WA0000001260\r",
         {"ABC123", "Erika Muster", "", ""},
         {{day + 36900, -(46 + 12.345 / 60), -(8 + 12.345 / 60), 0, 1250, true},
          {day + 36902, -(46 + 12.345 / 60), -(8 + 12.345 / 60), 0, 1260, true}}},
        {"LAD and LOD add decimals to the minutes",
         "HFDTE:140721\r\nI023636LAD3737LOD\r\nB1015004612345N00812345EA012340125067\r\n",
         {},
         {{day + 36900, 46 + 12.3456 / 60, 8 + 12.3457 / 60, 1234, 1250, true}}},
        {"an extension beyond a short record is passed over",
         "HFDTE:140721\r\nI013640LAD\r\nB1015004612345N00812345EA01234012506\r\n",
         {},
         {{day + 36900, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true}}},
        {"midnight passes; a small step back stays on the day",
         "HFDTE140721\nB2359584612345N00812345EA0123401250\nB2359594612345N00812345EA0123401250\n"
         "B0000014612345N00812345EA0123401250\nB0000004612345N00812345EA0123401250\n"
         "B2300004612345N00812345EA0123401250\nB0100004612345N00812345EA0123401250\n",
         {},
         {{day + 86398, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 86399, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 86401, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 86400, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 86400 + 82800, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true},
          {day + 2 * 86400 + 3600, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true}}},
        {"no date: times of day from 1 January 1970, negative altitudes, the poles",
         "AXYZ\nB0000019000000N18000000WA-0012-9999\nB0000029000000S00000000EV0000000000\n",
         {"XYZ", "", "", ""},
         {{1, 90, -180, -12, -9999, true}, {2, -90, 0, 0, 0, false}}},
        {"NUL and 8-bit bytes in texts and comments, a long comment line, blank lines",
         "AXTR\0\x01"
         "1\r\nHFDTE140721\r\nHFPLTPILOTINCHARGE:Jos\xE9\0 \r\n\r\n"s +
             "L" + std::string(1 << 20, '\xFF') + "\r\n" + "HFGTYGLIDERTYPE:" +
             std::string(500, 'x') + "\r\n" + "B1015004612345N00812345EA0123401250\r\n",
         {"XTR1", "Jos\xE9", std::string(IgcFileReader::kMaxHeaderText, 'x'), ""},
         {{day + 36900, 46 + 12.345 / 60, 8 + 12.345 / 60, 1234, 1250, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<IgcFlight> flight = IgcFileReader::parse(c.text, error);
        ASSERT_TRUE(flight) << error;
        // Both spellings of the date record contain HFDTE. A text without one must leave the date
        // empty rather than give it a default.
        const bool dated = c.text.find("HFDTE") != std::string::npos;
        EXPECT_EQ(flight->header.date, dated ? std::optional(day) : std::nullopt);
        EXPECT_EQ(flight->header.loggerId, c.header.loggerId);
        EXPECT_EQ(flight->header.pilot, c.header.pilot);
        EXPECT_EQ(flight->header.gliderType, c.header.gliderType);
        EXPECT_EQ(flight->header.recorderType, c.header.recorderType);
        // Runs for each case even if a header text differed, since those checks are EXPECTs.
        expectFixes(*flight, c.fixes);
    }
}

TEST(IgcFileReader, NamesTheLineThatDoesNotParse) {
    const std::string head = "AXTR1A2\r\nHFDTE140721\r\n";
    const std::string good = "B1015004612345N00812345EA0123401250\r\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {head + good + "B1015004612345N008123\r\n" + good,
         "line 4: a B record needs 35 characters, this one has 21"},
        {head + "B1015004612345N008123\r\n",
         "line 3: a B record needs 35 characters, this one has 21"},
        {head + "B2415004612345N00812345EA0123401250\r\n",
         "line 3: a B record's time must be hhmmss, from 000000 to 235959"},
        {head + "B1060004612345N00812345EA0123401250\r\n",
         "line 3: a B record's time must be hhmmss, from 000000 to 235959"},
        {head + "B1015004660000N00812345EA0123401250\r\n",
         "line 3: a B record's latitude must be ddmmmmm up to 90 degrees, then N or S"},
        {head + "B1015009000001N00812345EA0123401250\r\n",
         "line 3: a B record's latitude must be ddmmmmm up to 90 degrees, then N or S"},
        {head + "B1015004612345X00812345EA0123401250\r\n",
         "line 3: a B record's latitude must be ddmmmmm up to 90 degrees, then N or S"},
        {head + "B1015004612345N18000001EA0123401250\r\n",
         "line 3: a B record's longitude must be dddmmmmm up to 180 degrees, then E or W"},
        {head + std::string("B1015004612345N0081\0"
                            "345EA0123401250\r\n",
                            37),
         "line 3: a B record's longitude must be dddmmmmm up to 180 degrees, then E or W"},
        {head + "B1015004612345N00812345EX0123401250\r\n",
         "line 3: a B record's fix validity must be A or V"},
        {head + "B1015004612345N00812345EA01a3401250\r\n",
         "line 3: a B record's altitudes must be five digits each, or a minus and four"},
        {head + "B1015004612345N00812345EA0123401-25\r\n",
         "line 3: a B record's altitudes must be five digits each, or a minus and four"},
        {"AXTR\nHFDTE310221\n" + good,
         "line 2: the date record needs a valid date as ddmmyy (HFDTE040513 or "
         "HFDTEDATE:040513,01)"},
        {"HFDTEDATE:\n" + good,
         "line 1: the date record needs a valid date as ddmmyy (HFDTE040513 or "
         "HFDTEDATE:040513,01)"},
        {head + "I023638FXA39\r\n" + good,
         "line 3: an I record of 2 extensions needs 17 characters, this one has 12"},
        {head + "Ix1\r\n" + good, "line 3: an I record starts with the number of its extensions"},
        {head + "I013035FXA\r\n" + good,
         "line 3: extension 1 of the I record needs its first and last column, from 36 to 99"},
        {head + "I014038FXA\r\n" + good,
         "line 3: extension 1 of the I record needs its first and last column, from 36 to 99"},
        {head + "LXTR no fixes\r\nG00\r\n", "the file holds no fixes (B records)"},
        {"", "the file holds no fixes (B records)"},
        {std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "line 1: not IGC text: its lines start with the letter of their record"},
        {"\xEF\xBB\xBF" + head + "LXTR\r\n", "the file holds no fixes (B records)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(IgcFileReader::parse(c.text, error));
        // The whole message is compared, so any rewording in the reader has to be repeated in the
        // table.
        EXPECT_EQ(error, c.error);
    }
}

// A logger that loses power ends its file in the middle of a fix: the fixes
// before it are the flight, and the reader says where the file was cut.
TEST(IgcFileReader, ReadsAFileCutInAFixUpToTheCut) {
    const std::string head = "AXTR1A2\r\nHFDTE140721\r\n";
    const std::string fixes =
        "B1015004612345N00812345EA0123401250\r\nB1015014612346N00812346EA0123501251\r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each cut record stops short of the 35 characters of a B record. What trails it, be it
    // nothing, a line end or a run of zero bytes, must not turn the cut into an error.
    const Case cases[] = {
        {"no line end after the cut", head + fixes + "B10150246123"},
        {"a line end after the cut", head + fixes + "B1015024612347N0081\r\n"},
        {"zero bytes after the cut", head + fixes + "B101502461" + std::string(40, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<IgcFlight> flight = IgcFileReader::parse(c.text, error);
        ASSERT_TRUE(flight) << error;
        EXPECT_EQ(flight->points.size(), 2u);
        // Lines count from 1, and the number is that of the cut record itself, not of the last
        // good one.
        EXPECT_EQ(flight->cutAtLine, std::optional<std::size_t>(5));
    }
    std::string error;
    const std::optional<IgcFlight> whole = IgcFileReader::parse(head + fixes, error);
    ASSERT_TRUE(whole);
    // A file that ends properly leaves the line number empty, so its presence alone tells a cut
    // flight from a whole one.
    EXPECT_FALSE(whole->cutAtLine);
}

// A file read in blocks: whatever the pieces, the same flight or the same
// reason as the whole text, with line ends, a byte order mark, a cut fix
// and a line that does not parse across the pieces' edges.
TEST(IgcFileReader, ReadsTextInPiecesAsAWhole) {
    // The literal is split after the byte order mark because the A that follows is a hexadecimal
    // digit and would be taken into the \xBF escape.
    const std::string head = "\xEF\xBB\xBF"
                             "AXTR1A2\r\nHFDTE140721\r\nI013636LAD\r\n";
    // 36 characters and CR LF. The digit in column 36 belongs to the LAD extension declared in the
    // head, so a record put together wrongly from two pieces shows up in the latitude too.
    const std::string fix = "B1015004612345N00812345EA01234012506\r\n";
    // The table names no outcomes: parsing the whole text supplies them. The last text uses bare
    // CRs and ends without a line end, so its final fix is complete only once finish() is called.
    const std::string texts[] = {
        head + fix + fix + "LXTR\r\rB1015014612346N00812346EA01235012517\n\n" + fix,
        head + fix + "B10150246123\r\n  \0\r\n\r\n"s,
        head + fix + "B10150246123\r\n \r\n" + fix,
        head + fix + "B10150246123\0\0 x\r\n"s,
        head + fix + "B1015004612345N00812345EX0123401250\r\n" + fix,
        "AXTR\rHFDTE140721\r" + fix.substr(0, 36) + "\r" + fix.substr(0, 36),
    };
    for (const std::string& text : texts) {
        std::string wholeError;
        const std::optional<IgcFlight> whole = IgcFileReader::parse(text, wholeError);
        // One byte per piece puts an edge between every two bytes, including CR and LF. A fix line
        // is 38 bytes long, so sizes up to 40 also cover pieces that hold a full line and a little
        // of the next.
        for (std::size_t size = 1; size <= 40; ++size) {
            // substr throws if the text is shorter than the head, so a new entry in the table must
            // be at least that long, even if it doesn't start with the head.
            SCOPED_TRACE(text.substr(head.size()) + " in pieces of " + std::to_string(size));
            std::vector<IgcFileReader::FixDigits> digits;
            // The digits are handed over by pointer, so the vector is declared first and outlives
            // the reader of the pieces.
            IgcFileReader::Pieces pieces(text.size(), &digits);
            for (std::size_t at = 0; at < text.size(); at += size) {
                // substr shortens the last piece to what is left, and the view copies nothing.
                pieces.add(std::string_view(text).substr(at, size));
            }
            std::string error;
            const std::optional<IgcFlight> flight = pieces.finish(error);
            ASSERT_EQ(flight.has_value(), whole.has_value()) << error << " / " << wholeError;
            if (!whole) {
                EXPECT_EQ(error, wholeError);
                // Without a flight there is nothing to compare, and dereferencing either result
                // would be undefined.
                continue;
            }
            EXPECT_EQ(flight->header.loggerId, whole->header.loggerId);
            EXPECT_EQ(flight->header.date, whole->header.date);
            EXPECT_EQ(flight->cutAtLine, whole->cutAtLine);
            EXPECT_EQ(digits.size(), whole->points.size());
            ASSERT_EQ(flight->points.size(), whole->points.size());
            for (std::size_t i = 0; i < whole->points.size(); ++i) {
                // Exact equality, even for the latitude as a double: the way a text is split must
                // not change the arithmetic at all.
                EXPECT_EQ(flight->points[i].time, whole->points[i].time);
                EXPECT_EQ(flight->points[i].latitude, whole->points[i].latitude);
                EXPECT_EQ(flight->points[i].gpsAltitude, whole->points[i].gpsAltitude);
            }
        }
    }
}

// The digits of each fix's position as its B record has them, whatever the
// extra decimals of an extension: one entry per point read, a cut fix none.
TEST(IgcFileReader, GivesTheDigitsOfEachFixAsTheyStand) {
    // The first fix has both extra decimals, the second ends at column 35 and has none, and the
    // third is cut.
    const std::string text = "AXTR1A2\r\nHFDTE140721\r\nI023636LAD3737LOD\r\n"
                             "B1015004612345N00812345EA012340125047\r\n"
                             "B1015013359999S17900001WV-001200000\r\n"
                             "B10150246123";
    std::string error;
    // Starts with four stale entries for a flight of two fixes, so the size check below fails if
    // the reader appends to the vector instead of replacing its contents.
    std::vector<IgcFileReader::FixDigits> digits = {{}, {}, {}, {}};
    const std::optional<IgcFlight> flight = IgcFileReader::parse(text, error, digits);
    ASSERT_TRUE(flight) << error;
    // The overload without digits must give the same positions; asking for the digits changes
    // nothing else.
    const std::optional<IgcFlight> plain = IgcFileReader::parse(text, error);
    ASSERT_TRUE(plain) << error;
    ASSERT_EQ(flight->points.size(), 2u);
    ASSERT_EQ(digits.size(), flight->points.size());
    ASSERT_EQ(plain->points.size(), flight->points.size());
    EXPECT_EQ(plain->points[0].latitude, flight->points[0].latitude);
    // LAD adds the 4 from column 36, so the point has 12.3454 minutes while its digits stay at
    // 12345.
    EXPECT_NEAR(flight->points[0].latitude, 46 + 12.3454 / 60, 1e-12) << "with LAD";

    // Milliminutes are thousandths of a minute as a whole number: 33 degrees 59.999 minutes gives
    // 33 and 59999. The hemisphere is a flag of its own, so the numbers stay positive.
    struct Expected {
        int latitudeDegrees, latitudeMilliminutes;
        bool south;
        int longitudeDegrees, longitudeMilliminutes;
        bool west;
    };
    const Expected expected[] = {{46, 12345, false, 8, 12345, false},
                                 {33, 59999, true, 179, 1, true}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(digits[i].latitudeDegrees, expected[i].latitudeDegrees);
        EXPECT_EQ(digits[i].latitudeMilliminutes, expected[i].latitudeMilliminutes);
        EXPECT_EQ(digits[i].south, expected[i].south);
        EXPECT_EQ(digits[i].longitudeDegrees, expected[i].longitudeDegrees);
        EXPECT_EQ(digits[i].longitudeMilliminutes, expected[i].longitudeMilliminutes);
        EXPECT_EQ(digits[i].west, expected[i].west);
    }
}

// Owns a new folder under /tmp and removes it when it goes out of scope. Everything put inside
// must be named through add(), or the last rmdir fails because the folder isn't empty.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // An array and not a pointer to a literal, because mkdtemp overwrites the X characters in
        // place.
        char pattern[] = "/tmp/tdl-igc-reader-XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TemporaryFolder() {
        // Each name is tried both as a file and as a directory. The call that doesn't fit simply
        // fails, as do both for a name that was never created, so no type has to be recorded. A
        // directory must be empty by then.
        for (const std::string& name : created_) {
            ::unlink((path_ + "/" + name).c_str());
            ::rmdir((path_ + "/" + name).c_str());
        }
        ::rmdir(path_.c_str());
    }
    // A copy would delete the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // Only records the name and returns its path; creating the entry is left to the caller. The
    // missing file below relies on that.
    std::string add(const std::string& name) {
        created_.push_back(name);
        return path_ + "/" + name;
    }

private:
    std::string path_;
    std::vector<std::string> created_;
};

TEST(IgcFileReader, ReadsOnlyRegularFilesOfAFlightsSize) {
    TemporaryFolder folder;
    const std::string good = folder.add("good.igc");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read.
    std::ofstream(good, std::ios::binary)
        << "HFDTE140721\r\nB1015004612345N00812345EA0123401250\r\n";
    const std::string huge = folder.add("huge.igc");
    { std::ofstream(huge, std::ios::binary) << "B1015004612345N00812345EA0123401250\r\n"; }
    // Extends the file to one byte over the limit without writing the data. It starts with a valid
    // fix, so its size is the reason for refusing it.
    ASSERT_EQ(::truncate(huge.c_str(), IgcFileReader::kMaxFileSize + 1), 0);
    const std::string pipe = folder.add("pipe.igc");
    // Opening a pipe for reading normally waits for a writer, and there is none here: a reader
    // that opened it that way would hang instead of reporting an error.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string directory = folder.add("folder.igc");
    ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);

    struct Case {
        std::string path;
        const char* error; // none: reads
    };
    // /dev/zero would deliver bytes without end, so its type has to be what stops the read. The
    // missing file expects the system's own error text.
    const Case cases[] = {
        {good, nullptr},
        {huge, "the file is larger than 64 MB, more than any flight"},
        {pipe, "it is not a regular file"},
        {directory, "it is not a regular file"},
        {folder.add("missing.igc"), "No such file or directory"},
        {"/dev/zero", "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        const std::optional<IgcFlight> flight = IgcFileReader::readFile(c.path, error);
        if (c.error == nullptr) {
            ASSERT_TRUE(flight) << error;
            EXPECT_EQ(flight->points.size(), 1u);
        } else {
            EXPECT_FALSE(flight);
            EXPECT_EQ(error, c.error);
        }
    }
}

} // namespace
} // namespace tdl
