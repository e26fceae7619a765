// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/FirmwareImage.h"

#include "common/SRecords.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tdl {
namespace {

using Lines = std::vector<std::string>;
using Reason = FirmwareImageRefusal::Reason;

// A string_view made from a plain literal stops at its first zero byte, so a test that needs one
// writes it in afterwards.
Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(FirmwareImageTest, LineFilterAndTrimming) {
    struct Case {
        const char* name;
        std::string_view text;
        Lines lines;
    };
    // Only trailing blanks are trimmed, so a line with a blank in front does not begin with S and
    // is dropped. A kept line need not be a valid record: S1A passes through.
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
    // The checksum is the ones' complement of the low byte of the sum of count, address and data.
    // In the first row 06+00+00+48+44+52 gives E4 in hex, hence 1B. The count covers the bytes
    // after itself, checksum included: 06 stands for two address, three data and one checksum
    // byte. The SE row has a correct checksum, so its type alone must get it refused.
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
    // The header and the helper's four lines make five; the blanks and line end appended last must
    // not add a sixth.
    const std::string text = "S00600004844521B\r\n" + test::s19Text(4) + "  \r\n";
    FirmwareImageRefusal refusal;
    const std::optional<FirmwareImage> image = FirmwareImage::prepare(bytesOf(text), &refusal);
    // ASSERT rather than EXPECT, because the lines below dereference the optional and index into
    // its lines.
    ASSERT_TRUE(image) << refusal.description();
    ASSERT_EQ(image->size(), 5u);
    EXPECT_EQ(image->lines().front(), "S00600004844521B");
    EXPECT_EQ(image->lines()[1],
              test::s1Record(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(image->lines().back(), "S9030000FC");
}

// Complete images of each shape: the record counts (S5, S6) agree, the
// termination may be S7, S8 or S9, data records of any address width.
TEST(FirmwareImageTest, CompleteImages) {
    // Header and count records are optional. A count covers data records only: the second image
    // holds an S0 and one S1, and its S5 says 0001. The S6 in the third says 000002 for two S1
    // records. The S2 image ending in S7 shows that data and termination need not have matching
    // address widths.
    const char* const cases[] = {
        "S1040000AA51\nS9030000FC\n",
        "S00600004844521B\nS1040000AA51\nS5030001FB\nS9030000FC",
        "S1040000AA51\nS1040001AA50\nS604000002F9\nS804000000FB\n",
        "S206000000AA004F\nS70500000000FA\n",
        "S3070000000000AA4E\r\nS70500000000FA\r\n\r\n",
    };
    for (const char* text : cases) {
        FirmwareImageRefusal refusal;
        EXPECT_TRUE(FirmwareImage::prepare(bytesOf(text), &refusal))
            << text << ": " << refusal.description();
    }
}

// Rows that break more than one rule fix which reason wins. A malformed third line is reported as
// malformed although it also follows a termination, and a lone header is reported as lacking data,
// not as lacking a termination.
TEST(FirmwareImageTest, RefusedImages) {
    struct Case {
        const char* name;
        Bytes bytes;
        Reason reason;
        std::size_t lineNumber; // in the file, from 1
    };
    Bytes highByte = bytesOf("S00600004844521B\n");
    // The extra byte also makes the record's length odd, yet the refusal expected is the seven-bit
    // one, for the whole file.
    highByte.insert(highByte.begin() + 5, 0xC3);
    Bytes nulInLine = bytesOf("S00600004844521B\nS9030000FC\n");
    nulInLine[20] = 0x00;
    const std::string data = "S1040000AA51\n";
    const std::string end = "S9030000FC\n";
    // Line numbers count dropped lines too: a note, a blank line and a good record put the bad one
    // at 4. CR LF ends one line; counted as two, it would move that row's bad record from 3 to 5.
    // S50500000100F9 has a correct checksum but a four-byte count where S5 carries two, so it is
    // refused as a count mismatch.
    const Case cases[] = {
        {"Empty", {}, Reason::Empty, 0},
        {"ByteAbove127", highByte, Reason::NotSevenBit, 0},
        {"NoLineBeginsWithS", bytesOf("<html>Not found</html>\n"), Reason::NoLines, 0},
        {"OnlyBlankLines", bytesOf("\r\n\r\n  \n"), Reason::NoLines, 0},
        {"BrokenChecksumInTheThirdLine",
         bytesOf("S00600004844521B\nS9030000FC\nS00600004844521C\n"), Reason::MalformedLine, 3},
        {"LineNumbersCountDroppedLines", bytesOf("# image\n\n" + data + "S1040000AA52\n" + end),
         Reason::MalformedLine, 4},
        {"CarriageReturnLineFeedEndsOneLine", bytesOf("S1040000AA51\r\n\r\nS1040000AA52\r\n"),
         Reason::MalformedLine, 3},
        {"ZeroByteInALine", nulInLine, Reason::MalformedLine, 2},
        {"WordBeginningWithS", bytesOf("S9030000FC\nSomething else\n"), Reason::MalformedLine, 2},
        {"OnlyAHeader", bytesOf("S00600004844521B\n"), Reason::NoDataRecord, 0},
        {"OnlyATermination", bytesOf("S00600004844521B\n" + end), Reason::NoDataRecord, 0},
        {"NoTermination", bytesOf(data + data), Reason::NoTermination, 0},
        {"CutAfterACount", bytesOf(data + "S5030001FB\n"), Reason::NoTermination, 0},
        {"DataAfterTheTermination", bytesOf(data + end + data), Reason::RecordAfterTermination, 3},
        {"HeaderAfterTheTermination", bytesOf(data + end + "\nS00600004844521B\n"),
         Reason::RecordAfterTermination, 4},
        {"TwoTerminations", bytesOf(data + end + "S804000000FB\n"), Reason::SecondTermination, 3},
        {"CountTooHigh", bytesOf(data + "S5030002FA\n" + end), Reason::CountMismatch, 2},
        {"CountTooLow", bytesOf(data + data + "S5030001FB\n" + end), Reason::CountMismatch, 3},
        {"WideCountDisagrees", bytesOf(data + "S604000002F9\n" + end), Reason::CountMismatch, 2},
        {"CountOfTheWrongWidth", bytesOf(data + "S50500000100F9\n" + end), Reason::CountMismatch,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareImageRefusal refusal;
        EXPECT_FALSE(FirmwareImage::prepare(c.bytes, &refusal));
        EXPECT_EQ(refusal.reason, c.reason);
        EXPECT_EQ(refusal.lineNumber, c.lineNumber);
        EXPECT_FALSE(refusal.description().empty());
        // Zero marks a refusal of the file as a whole, which leaves no line for the description to
        // name.
        if (c.lineNumber != 0) {
            EXPECT_NE(refusal.description().find("line number " + std::to_string(c.lineNumber)),
                      std::string::npos)
                << refusal.description();
        }
    }
    EXPECT_EQ(FirmwareImage::kNotCorrectTitle, "The firmware file is not correct");
}

// An image file is a regular file of at most the cap, judged before it is
// read: a device that never ends, or a FIFO nobody writes to, is refused at
// once.
TEST(FirmwareImageTest, ReadsOnlyARegularFileOfBoundedSize) {
    // The process id keeps test processes running at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tdl-image-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string small = (folder / "small.s19").string();
    std::ofstream(small) << "S1130000\n";
    const std::string fifo = (folder / "fifo.s19").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto sized = [&](const char* name, std::uintmax_t size) {
        const std::string path = (folder / name).string();
        // resize_file needs an existing file, so an empty one is made first. The braces matter:
        // with parentheses this would declare a variable called path.
        std::ofstream{path};
        std::filesystem::resize_file(path, size);
        return path;
    };
    const std::string atCap = sized("at-cap.s19", FirmwareImage::kMaxBytes);
    const std::string aboveCap = sized("above-cap.s19", FirmwareImage::kMaxBytes + 1);
    struct Case {
        std::string path;
        std::optional<std::size_t> size;
        std::string reason;
    };
    // A file exactly at the cap is accepted and one byte more is refused. The small file holds no
    // complete record and still reads, because judging the content is left to prepare.
    const Case cases[] = {
        {small, 9, ""},
        {atCap, FirmwareImage::kMaxBytes, ""},
        {aboveCap, std::nullopt,
         "it holds 16777217 bytes, more than the 16777216 a file of its kind may hold"},
        {"/dev/zero", std::nullopt, "it is not a regular file"},
        {fifo, std::nullopt, "it is not a regular file"},
        {folder.string(), std::nullopt, "it is a folder"},
        {(folder / "missing.s19").string(), std::nullopt, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string reason;
        const std::optional<std::string> bytes = FirmwareImage::readFile(c.path, &reason);
        // Comparing sizes keeps a mismatch from printing megabytes of content. On success the
        // reason must be empty.
        EXPECT_EQ(bytes ? std::optional<std::size_t>(bytes->size()) : std::nullopt, c.size)
            << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // The checks in the loop are EXPECTs, so a mismatch there still reaches this removal.
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tdl
