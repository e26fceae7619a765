#include "update/FirmwareImage.h"

#include "common/SRecords.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using Lines = std::vector<std::string>;
using Reason = FirmwareImageRefusal::Reason;

Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(FirmwareImageTest, LineFilterAndTrimming) {
    struct Case {
        const char* name;
        std::string_view text;
        Lines lines;
    };
    const Case cases[] = {
        {"LineFeeds", "S1A\nS1B\n", {"S1A", "S1B"}},
        {"CarriageReturnLineFeeds", "S1A\r\nS1B\r\n", {"S1A", "S1B"}},
        {"CarriageReturnsOnly", "S1A\rS1B", {"S1A", "S1B"}},
        {"VerticalTabAndFormFeedSplit", "S1A\vS1B\fS1C", {"S1A", "S1B", "S1C"}},
        {"TrailingBlanksTrimmed", "S1A \t \nS1B\t\r\n", {"S1A", "S1B"}},
        {"LeadingBlankDropsTheLine", " S1A\n\tS1B\nS1C", {"S1C"}},
        {"SmallSDropped", "s1A\nS1B", {"S1B"}},
        {"OtherLinesDropped", "\n\n# note\n:10000000\nS1B\n\n", {"S1B"}},
        {"NoLineEndAtTheEnd", "S1A", {"S1A"}},
        {"Nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirmwareImage::sRecordLines(c.text), c.lines);
    }
}

TEST(FirmwareImageTest, WellFormedSRecords) {
    struct Case {
        std::string_view line;
        bool wellFormed;
    };
    const Case cases[] = {
        {"S00600004844521B", true},
        {"S9030000FC", true},
        {"S1130000000102030405060708090A0B0C0D0E0F74", true},
        {"S1130000000102030405060708090a0b0c0d0e0f74", true}, // lower-case digits
        {"S101FE", true},                                     // count and checksum only
        {"S00600004844521C", false},                          // checksum
        {"S00700004844521B", false},                          // count longer than the line
        {"S00500004844521B", false},                          // count shorter than the line
        {"S00600004844521", false},                           // odd length
        {"S0060000484G521B", false},                          // not hexadecimal
        {"S0060000 844521B", false},                          // blank inside
        {"SE050001DE2CEF", false},                            // type is not a digit
        {"T00600004844521B", false},
        {"S1", false},
        {"S100", false}, // no checksum byte
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(FirmwareImage::isWellFormedSRecord(c.line), c.wellFormed);
    }
}

TEST(FirmwareImageTest, PreparedImageKeepsLinesInFileOrder) {
    const std::string text = "S00600004844521B\r\n" + test::s19Text(3) + "  \r\nS9030000FC\r\n";
    FirmwareImageRefusal refusal;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(bytesOf(text), &refusal);
    ASSERT_TRUE(image) << refusal.description();
    ASSERT_EQ(image->size(), 5u);
    EXPECT_EQ(image->lines().front(), "S00600004844521B");
    EXPECT_EQ(image->lines()[1],
              test::s1Record(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(image->lines().back(), "S9030000FC");
}

TEST(FirmwareImageTest, RefusedImages) {
    struct Case {
        const char* name;
        Bytes bytes;
        Reason reason;
        std::size_t lineIndex;
    };
    Bytes highByte = bytesOf("S00600004844521B\n");
    highByte.insert(highByte.begin() + 5, 0xC3);
    Bytes nulInLine = bytesOf("S00600004844521B\nS9030000FC\n");
    nulInLine[20] = 0x00;
    const Case cases[] = {
        {"Empty", {}, Reason::Empty, 0},
        {"ByteAbove127", highByte, Reason::NotSevenBit, 0},
        {"NoLineBeginsWithS", bytesOf("<html>Not found</html>\n"), Reason::NoLines, 0},
        {"OnlyBlankLines", bytesOf("\r\n\r\n  \n"), Reason::NoLines, 0},
        {"BrokenChecksumInTheThirdLine",
         bytesOf("S00600004844521B\nS9030000FC\nS00600004844521C\n"), Reason::MalformedLine, 2},
        {"ZeroByteInALine", nulInLine, Reason::MalformedLine, 1},
        {"WordBeginningWithS", bytesOf("S9030000FC\nSomething else\n"), Reason::MalformedLine, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareImageRefusal refusal;
        EXPECT_FALSE(FirmwareImage::prepare(c.bytes, &refusal));
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(refusal.lineIndex, c.lineIndex);
        EXPECT_FALSE(refusal.description().empty());
    }
    EXPECT_EQ(FirmwareImage::kNotCorrectTitle, "The firmware file is not correct");
}

} // namespace
} // namespace tdl
