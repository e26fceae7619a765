// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/IgcFileWriter.h"

#include "support/UtcTime.h"

#include <ctime>
#include <gtest/gtest.h>
#include <sstream>

namespace tdl {
namespace {

// Checks the exact text that IgcFileWriter produces from samples, pilot data and the logger's
// header and security records. Most tests fill those records, generate a file, split it with
// linesOf and compare lines by index, so they depend on a fixed layout: 15 header lines, the B
// records, two L lines and one G line. The download time is the one part that depends on the
// machine's time zone; localTimeText works it out the same way, and one test sets TZ itself and
// restores it. The remaining tests cover the search for control characters in header fields and
// the hexadecimal helper.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // A last line without CR LF is marked, so comparing it with the expected text fails
        // instead of hiding the missing line end. A text that ends properly gives no extra empty
        // line.
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Takes the position twice: as the device's raw numbers, which supply the digits in the file, and
// as a double, which decides only the hemisphere. 46.2 with 4612 and 3456 is written as 4612345N.
LocationSample sampleAt(std::optional<std::int64_t> time, int latInt, int latFract, double latitude,
                        int lonInt, int lonFract, double longitude, int baro, int gps) {
    LocationSample s;
    // May be empty; such a sample is still written, with the time 000000.
    s.sampleDate = time;
    s.deviceLatitudeInt = latInt;
    s.deviceLatitudeFract = latFract;
    s.latitude = latitude;
    s.deviceLongitudeInt = lonInt;
    s.deviceLongitudeFract = lonFract;
    s.longitude = longitude;
    s.barometerElevation = static_cast<std::int16_t>(baro);
    s.gpsElevation = static_cast<std::int16_t>(gps);
    return s;
}

// Program version and download time; the time is 2013-05-04 17:03:09 UTC.
const IgcFileWriter::Environment kEnvironment{"0.1.0", 1367686989};

// Formats in whatever zone the machine uses, so tests that compare whole files pass anywhere.
// DownloadTimeIsWrittenInLocalTime checks against fixed texts instead.
std::string localTimeText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string bRecordOf(const LocationSample& sample) {
    const auto lines = linesOf(IgcFileWriter::generateIgcFileForSamples(
        {sample}, PilotData{}, HRecord{}, GRecord{}, kEnvironment));
    // One sample gives 15 header lines, the B record at index 15, two L lines and the G line, 19
    // in all. With any other count the text returned can't match a record and shows the count in
    // the failure message.
    return lines.size() == 19 ? lines[15] : "<" + std::to_string(lines.size()) + " lines>";
}

TEST(IgcFileWriter, BRecords) {
    const auto at102205 = UtcTime::fromComponents(2013, 5, 2, 10, 22, 5);
    struct Case {
        const char* name;
        LocationSample sample;
        const char* line;
    };
    // The fraction loses its last digit without rounding: 9999 becomes 999 and 5 becomes 000.
    // Widths are minimums, so a value that needs more room makes the record longer: -32768 takes
    // six characters, and 65535 with fraction 65535 comes out as 65535 and 6553. A minus counts
    // towards the five characters of an altitude, as in -0012.
    const Case cases[] = {
        {"north east", sampleAt(at102205, 4612, 3456, 46.2, 812, 9876, 8.2, 1234, 1250),
         "B1022054612345N00812987EA0123401250"},
        {"south west", sampleAt(at102205, 4612, 3456, -46.2, 812, 9876, -8.2, 1234, 1250),
         "B1022054612345S00812987WA0123401250"},
        {"zero is north and east", sampleAt(at102205, 0, 0, 0.0, 0, 0, 0.0, 0, 0),
         "B1022050000000N00000000EA0000000000"},
        {"negative zero is north and east", sampleAt(at102205, 0, 0, -0.0, 0, 0, -0.0, 0, 0),
         "B1022050000000N00000000EA0000000000"},
        {"fractions lose their last digit",
         sampleAt(at102205, 512, 9999, 5.2, 12000, 5, 120.0, -12, 32767),
         "B1022050512999N12000000EA-001232767"},
        {"lowest altitudes", sampleAt(at102205, 9000, 0, 90.0, 18000, 0, 180.0, -32768, -1),
         "B1022059000000N18000000EA-32768-0001"},
        {"raw numbers wider than their fields",
         sampleAt(at102205, 65535, 65535, 1.0, 65535, 65535, 1.0, 0, 0),
         "B102205655356553N655356553EA0000000000"},
        {"no time", sampleAt(std::nullopt, 4612, 3456, 46.2, 812, 9876, 8.2, 1234, 1250),
         "B0000004612345N00812987EA0123401250"},
        {"midnight",
         sampleAt(UtcTime::fromComponents(2013, 5, 3, 0, 0, 0), 1, 10, 1, 1, 10, 1, 1, 1),
         "B0000000001001N00001001EA0000100001"},
        {"last second of the day",
         sampleAt(UtcTime::fromComponents(2013, 5, 2, 23, 59, 59), 1, 10, 1, 1, 10, 1, 1, 1),
         "B2359590001001N00001001EA0000100001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bRecordOf(c.sample), c.line) << c.name;
    }
}

PilotData examplePilotData() {
    PilotData p;
    p.setFieldText(PilotData::kPilot, "Jane Doe");
    // Set like the pilot info below, but neither text appears in the expected file, so writing
    // either by mistake would be noticed.
    p.setFieldText(PilotData::kFrSerialNo, "SER");
    p.setFieldText(PilotData::kGliderType, "Alpha 5");
    p.setFieldText(PilotData::kGliderId, "D-1234");
    p.setFieldText(PilotData::kCompetitionClass, "Serial");
    p.setFieldText(PilotData::kCompetitionId, "42");
    p.setFieldText(PilotData::kSite, "Fiesch");
    p.setFieldText(PilotData::kPilotInfo, "not written");
    return p;
}

HRecord exampleHRecord() {
    HRecord h;
    h.bytes()[0] = HRecord::kRecordType;
    h.setFieldText(HRecord::kLoggerIdText, "XTRA1B2C3");
    // The date is held as binary numbers; 4, 5 and 13 are written as 040513.
    h.bytes()[HRecord::kFlightDayOffset] = 4;
    h.bytes()[HRecord::kFlightMonthOffset] = 5;
    h.bytes()[HRecord::kFlightYearOffset] = 13;
    // Read as 35; with the bytes swapped it would be 8960.
    h.bytes()[HRecord::kFixAccuracyOffset] = 35; // little-endian
    h.bytes()[HRecord::kFixAccuracyOffset + 1] = 0;
    h.setFieldText(HRecord::kGpsDatum, "WGS-1984");
    // 0x0067 is 103 and is written as 0103; the hardware version 0x0102 below is 258 and becomes
    // 0258.
    h.bytes()[HRecord::kFirmwareVersionOffset] = 0x00; // big-endian
    h.bytes()[HRecord::kFirmwareVersionOffset + 1] = 0x67;
    h.bytes()[HRecord::kHardwareVersionOffset] = 0x01;
    h.bytes()[HRecord::kHardwareVersionOffset + 1] = 0x02;
    h.setFieldText(HRecord::kRecorderType, "Tovrin,Flight");
    // The text brings its own colon, because the writer puts none after HFGPS.
    h.setFieldText(HRecord::kGpsReceiver, ":uBlox,12ch,max10000m");
    h.setFieldText(HRecord::kPressureSensor, "Baro,1100hPa");
    return h;
}

TEST(IgcFileWriter, WholeFileWithoutSamples) {
    GRecord g;
    for (std::size_t i = 0; i < GRecord::kSecurityCodeSize; ++i) {
        // Neighbouring bytes differ, so a skipped or swapped one changes the G line. The sum wraps
        // at 256: index 13 gives FB, index 14 gives 02.
        g.bytes()[GRecord::kSecurityCodeOffset + i] = static_cast<std::uint8_t>(i * 7 + 0xA0);
    }
    const std::string text = IgcFileWriter::generateIgcFileForSamples(
        {}, examplePilotData(), exampleHRecord(), g, kEnvironment);
    // The order of the header lines is part of what is checked, not just their contents. The
    // download time is computed, as it varies with the zone of the machine.
    const std::string expected =
        "AXTRA1B2C3\r\n"
        "HFDTE040513\r\n"
        "HFFXA35\r\n"
        "HFPLTPILOTINCHARGE:Jane Doe\r\n"
        "HFGTYGLIDERTYPE:Alpha 5\r\n"
        "HFGIDGLIDERID:D-1234\r\n"
        "HFDTM100GPSDATUM:WGS-1984\r\n"
        "HFRFWFIRMWAREVERSION:0103\r\n"
        "HFRHWHARDWAREVERSION:0258\r\n"
        "HFFTYFRTYPE:Tovrin,Flight\r\n"
        "HFGPS:uBlox,12ch,max10000m\r\n"
        "HFPRSPRESSALTSENSOR:Baro,1100hPa\r\n"
        "HOCIDCOMPETITIONID:42\r\n"
        "HOCCLCOMPETITIONCLASS:Serial\r\n"
        "HOSITSITE:Fiesch\r\n"
        "LXTR TDL version Mac 0.1.0\r\n"
        "LXTR Downloaded " +
        localTimeText(kEnvironment.downloadTime) +
        "\r\n"
        "GA0A7AEB5BCC3CAD1D8DFE6EDF4FB020910171E252C333A41484F565D646B72798087"
        "\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(linesOf(text).size(), 18u);
}

TEST(IgcFileWriter, SamplesGoBetweenHeaderAndLRecordsInOrder) {
    const auto t0 = UtcTime::fromComponents(2013, 5, 2, 10, 0, 0);
    // The raw fraction grows by 10 per sample, the smallest step that is visible after the last
    // digit is dropped: 345, 346, 347.
    const std::vector<LocationSample> samples = {
        sampleAt(t0, 4612, 3456, 46.2, 812, 9876, 8.2, 1234, 1250),
        sampleAt(*t0 + 1, 4612, 3466, 46.2, 812, 9886, 8.2, 1235, 1251),
        sampleAt(*t0 + 2, 4612, 3476, 46.2, 812, 9896, 8.2, 1236, 1252)};
    const auto lines = linesOf(IgcFileWriter::generateIgcFileForSamples(
        samples, examplePilotData(), exampleHRecord(), GRecord{}, kEnvironment));
    // The 18 lines of a file without samples plus three B records.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[14], "HOSITSITE:Fiesch");
    EXPECT_EQ(lines[15], "B1000004612345N00812987EA0123401250");
    EXPECT_EQ(lines[16], "B1000014612346N00812988EA0123501251");
    EXPECT_EQ(lines[17], "B1000024612347N00812989EA0123601252");
    EXPECT_EQ(lines[18], "LXTR TDL version Mac 0.1.0");
    // A zeroed security record still gives a full G line, two digits for each of its 34 bytes.
    EXPECT_EQ(lines[20], "G" + std::string(68, '0'));
}

// A track without a header record gives empty texts and zero numbers.
TEST(IgcFileWriter, AllZeroRecords) {
    const auto lines = linesOf(
        IgcFileWriter::generateIgcFileForSamples({}, PilotData{}, HRecord{}, GRecord{}, {"", 0}));
    // Padding differs by field: the fix accuracy is a bare 0, while the version numbers are filled
    // to four digits and the date to two per part. The HFGPS line has no colon because that comes
    // with the receiver text.
    const std::vector<std::string> expected = {"A",
                                               "HFDTE000000",
                                               "HFFXA0",
                                               "HFPLTPILOTINCHARGE:",
                                               "HFGTYGLIDERTYPE:",
                                               "HFGIDGLIDERID:",
                                               "HFDTM100GPSDATUM:",
                                               "HFRFWFIRMWAREVERSION:0000",
                                               "HFRHWHARDWAREVERSION:0000",
                                               "HFFTYFRTYPE:",
                                               "HFGPS",
                                               "HFPRSPRESSALTSENSOR:",
                                               "HOCIDCOMPETITIONID:",
                                               "HOCCLCOMPETITIONCLASS:",
                                               "HOSITSITE:",
                                               "LXTR TDL version Mac ",
                                               "LXTR Downloaded " + localTimeText(0),
                                               "G" + std::string(68, '0')};
    EXPECT_EQ(lines, expected);
}

// Fields without a zero byte are written whole and nothing of the next
// field; numbers come out in their own byte orders and at full width.
TEST(IgcFileWriter, FullWidthFieldsAndNumbers) {
    HRecord h;
    // Fills the record before the fields are set, so no zero byte is left to end a text by chance.
    // A field read past its end would pick up an x or a letter of its neighbour.
    h.bytes().fill('x');
    // As long as the field itself, so there is no room for a terminating zero.
    h.setFieldText(HRecord::kLoggerIdText, std::string(16, 'L'));
    h.setFieldText(HRecord::kGpsDatum, std::string(10, 'D'));
    h.setFieldText(HRecord::kRecorderType, std::string(32, 'R'));
    h.setFieldText(HRecord::kGpsReceiver, std::string(48, 'G'));
    h.setFieldText(HRecord::kPressureSensor, std::string(48, 'P'));
    // As signed bytes the date parts are -1, -128 and 99. Nothing limits their width, so they run
    // together as -1-12899.
    h.bytes()[HRecord::kFlightDayOffset] = 0xFF; // bytes are signed: -1
    h.bytes()[HRecord::kFlightMonthOffset] = 0x80;
    h.bytes()[HRecord::kFlightYearOffset] = 99;
    // This number is unsigned, so two FF bytes give 65535 and not -1.
    h.bytes()[HRecord::kFixAccuracyOffset] = 0xFF;
    h.bytes()[HRecord::kFixAccuracyOffset + 1] = 0xFF;
    // 0xFFFE is 65534, five digits where the padding asks for four; it must not be cut.
    h.bytes()[HRecord::kFirmwareVersionOffset] = 0xFF;
    h.bytes()[HRecord::kFirmwareVersionOffset + 1] = 0xFE;
    h.bytes()[HRecord::kHardwareVersionOffset] = 0x00;
    h.bytes()[HRecord::kHardwareVersionOffset + 1] = 0x07;
    PilotData p;
    p.bytes().fill('y');
    p.setFieldText(PilotData::kPilot, std::string(64, 'N'));
    p.setFieldText(PilotData::kGliderType, std::string(32, 'T'));
    p.setFieldText(PilotData::kGliderId, std::string(32, 'I'));
    p.setFieldText(PilotData::kCompetitionClass, std::string(32, 'C'));
    p.setFieldText(PilotData::kCompetitionId, std::string(32, 'K'));
    p.setFieldText(PilotData::kSite, std::string(32, 'S'));
    GRecord g;
    // Covers the type byte as well; it would add two more digits to the G line if it were taken
    // for part of the code.
    g.bytes().fill(0xFF);

    const auto lines = linesOf(IgcFileWriter::generateIgcFileForSamples({}, p, h, g, kEnvironment));
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "A" + std::string(16, 'L'));
    EXPECT_EQ(lines[1], "HFDTE-1-12899");
    EXPECT_EQ(lines[2], "HFFXA65535");
    EXPECT_EQ(lines[3], "HFPLTPILOTINCHARGE:" + std::string(64, 'N'));
    EXPECT_EQ(lines[4], "HFGTYGLIDERTYPE:" + std::string(32, 'T'));
    EXPECT_EQ(lines[5], "HFGIDGLIDERID:" + std::string(32, 'I'));
    EXPECT_EQ(lines[6], "HFDTM100GPSDATUM:" + std::string(10, 'D'));
    EXPECT_EQ(lines[7], "HFRFWFIRMWAREVERSION:65534");
    EXPECT_EQ(lines[8], "HFRHWHARDWAREVERSION:0007");
    EXPECT_EQ(lines[9], "HFFTYFRTYPE:" + std::string(32, 'R'));
    EXPECT_EQ(lines[10], "HFGPS" + std::string(48, 'G'));
    EXPECT_EQ(lines[11], "HFPRSPRESSALTSENSOR:" + std::string(48, 'P'));
    EXPECT_EQ(lines[12], "HOCIDCOMPETITIONID:" + std::string(32, 'K'));
    EXPECT_EQ(lines[13], "HOCCLCOMPETITIONCLASS:" + std::string(32, 'C'));
    EXPECT_EQ(lines[14], "HOSITSITE:" + std::string(32, 'S'));
    EXPECT_EQ(lines[17], "G" + std::string(68, 'F')) << "the type byte is not part of the code";
}

TEST(IgcFileWriter, TextsAreCopiedAsTheyCome) {
    PilotData p;
    // The bytes E9 and F4 are not valid UTF-8 here. They must reach the file unchanged, neither
    // converted nor replaced.
    p.setFieldText(PilotData::kPilot, "J\xE9r\xF4me");
    const auto lines = linesOf(
        IgcFileWriter::generateIgcFileForSamples({}, p, HRecord{}, GRecord{}, kEnvironment));
    EXPECT_EQ(lines[3], "HFPLTPILOTINCHARGE:J\xE9r\xF4me");
}

// A CR or LF in a header text would end its line and start a forged one;
// any control character makes the field one the file cannot carry.
TEST(IgcFileWriter, FindsTheHeaderFieldWithAControlCharacter) {
    // One text put into one field: pilotData says which of the two records gets it, and an empty
    // caption means that nothing should be found.
    struct Case {
        const char* text;
        bool pilotData;
        RecordField field;
        std::optional<std::string> caption;
    };
    // Tab and DEL count as control characters just as CR and LF do, while bytes above 7F and the
    // tilde, 7E, are allowed. The pilot info may hold a line break, since it isn't written to the
    // file.
    const Case cases[] = {
        {"Jane\r\nB1100004624516N00807464EA0222002208", true, PilotData::kPilot, "Pilot"},
        {"B\n", true, PilotData::kGliderId, "Glider ID"},
        {"Hill\x7F", true, PilotData::kSite, "Site"},
        {"\tA", true, PilotData::kCompetitionClass, "Competition class"},
        {"GPS\rX", false, HRecord::kGpsReceiver, "GPS receiver"},
        {"XTR\n1", false, HRecord::kLoggerIdText, "logger identifier"},
        {"J\xE9r\xF4me, Ridge ~", true, PilotData::kPilot, std::nullopt},
        {"Two\r\nlines", true, PilotData::kPilotInfo, std::nullopt}, // never in the file
    };
    for (const Case& c : cases) {
        // New records for each case, so the field set here is the only one that can be reported.
        PilotData pilot;
        HRecord header;
        if (c.pilotData) {
            pilot.setFieldText(c.field, c.text);
        } else {
            header.setFieldText(c.field, c.text);
        }
        const auto found = IgcFileWriter::fieldWithControlCharacter(pilot, header);
        // Both sides become optional strings, so finding nothing and finding the wrong field are
        // checked by one comparison.
        EXPECT_EQ(found ? std::optional<std::string>(found->caption) : std::nullopt, c.caption)
            << c.text;
        // The caption alone doesn't say which record the field belongs to; this flag does.
        if (found) {
            EXPECT_EQ(found->fromPilotData, c.pilotData) << c.text;
        }
    }
}

TEST(IgcFileWriter, DownloadTimeIsWrittenInLocalTime) {
    const char* previous = std::getenv("TZ");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. After that
    // the pointer is only tested for null.
    const std::string saved = previous ? previous : "";
    struct Case {
        const char* zone;
        const char* text;
    };
    // One moment in three zones. In May Zurich is two hours ahead of UTC and Los Angeles seven
    // behind, so a fixed offset or a missed change of zone shows up.
    for (const Case& c :
         {Case{"UTC", "2013-05-04 17:03:09"}, Case{"Europe/Zurich", "2013-05-04 19:03:09"},
          Case{"America/Los_Angeles", "2013-05-04 10:03:09"}}) {
        setenv("TZ", c.zone, 1);
        // localtime_r need not look at TZ again by itself, so the new zone is loaded explicitly.
        tzset();
        const auto lines = linesOf(IgcFileWriter::generateIgcFileForSamples(
            {}, PilotData{}, HRecord{}, GRecord{}, kEnvironment));
        // Index 16 is the second L line when there are no samples. EXPECT lets the test go on to
        // restore TZ after a mismatch.
        EXPECT_EQ(lines[16], std::string("LXTR Downloaded ") + c.text) << c.zone;
    }
    // An unset TZ and an empty one mean different things, so a variable that wasn't there is
    // removed rather than set to an empty text.
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // Loads the restored zone, so that later tests in this process don't stay in the last one
    // tried.
    tzset();
}

TEST(IgcFileWriter, HexStringIsTwoUpperCaseDigitsPerByte) {
    // 00 and 0A show that leading zeros are kept, AB that letters are upper case.
    const std::uint8_t bytes[] = {0x00, 0x0A, 0xAB, 0xFF, 0x10};
    EXPECT_EQ(IgcFileWriter::hexStringWithData(bytes, 5), "000AABFF10");
    EXPECT_EQ(IgcFileWriter::hexStringWithData(bytes, 0), "");
    // A null pointer is allowed as long as the length is zero.
    EXPECT_EQ(IgcFileWriter::hexStringWithData(nullptr, 0), "");
}

} // namespace
} // namespace tdl
