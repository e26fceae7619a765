// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TrackDataSplitter.h"

#include "LogCapture.h"
#include "protocol/UploadSectorMessage.h"
#include "support/CFormat.h"
#include "support/Log.h"
#include "support/UtcTime.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

// The nine bytes that open a track. They carry no time, so records directly after them have none.
const Bytes kLeading{0xFE, 1, 2, 3, 4, 5, 6, 7, 8};
// After the type byte come hour, minute, second, day, month and the year counted from 2000: 0x0D
// is 13, hence 2013.
const Bytes kBlock2013{0xFE, 0x09, 0x00, 0x00, 0x02, 0x05, 0x0D}; // 2013-05-02 09:00:00
// A 15-byte location record. 0x003C is its time, 60 seconds after the block header; the last two
// pairs are the altitudes, 0x01F4 = 500 and 0x01F9 = 505.
const Bytes kRecord{0xFA, 0x00, 0x3C, 0x12, 0x16, 0x00, 0x00, 0x02,
                    0xC8, 0x04, 0xD2, 0x01, 0xF4, 0x01, 0xF9};

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// An item of `size` bytes counting its type byte, so size must be at least 1.
Bytes filled(std::uint8_t type, std::size_t size, std::uint8_t fill) {
    Bytes out(size, fill);
    out[0] = type;
    return out;
}

// The exact line the splitter logs for a skipped byte, with two upper-case hex digits.
std::string cformatType(std::uint8_t type) {
    return cformat("skipping unrecognized byte 0x%02X", type);
}

// Dereferences the result unchecked, so it may only be given components that form a real date.
std::int64_t utc(int y, int mo, int d, int h, int mi, int s) {
    return *UtcTime::fromComponents(y, mo, d, h, mi, s);
}

// `samples` without a value means the split failed; an empty vector is a valid track without
// locations.
struct Split {
    std::optional<std::vector<LocationSample>> samples;
    HRecord h;
    GRecord g;
};

// Starts from new records, so anything found in `h` or `g` afterwards came from the data.
Split split(const Bytes& data) {
    Split s;
    s.samples = TrackDataSplitter::split(data, s.h, s.g);
    return s;
}

TEST(TrackDataSplitter, WorkedExample) {
    const Split s = split(join({kLeading, kBlock2013, kRecord}));
    ASSERT_TRUE(s.samples);
    ASSERT_EQ(s.samples->size(), 1u);
    const LocationSample& p = s.samples->front();
    // Block header time 09:00:00 plus the record's 60 seconds.
    EXPECT_EQ(p.sampleDate, utc(2013, 5, 2, 9, 1, 0));
    // Compared exactly, not with a tolerance: the value is just below 46.5 because of rounding, so
    // even a reordering of the arithmetic would be noticed.
    EXPECT_EQ(p.latitude, 46.49999999999999);
    EXPECT_EQ(p.longitude, 7.2020566666666666);
    EXPECT_EQ(p.barometerElevation, 500);
    EXPECT_EQ(p.gpsElevation, 505);
}

TEST(TrackDataSplitter, LeadingHeaderAloneIsAnEmptyTrack) {
    // Covers every truncation of the leading header down to its type byte. None of them is an
    // error, and none may be read past its end.
    for (std::size_t length = 1; length <= 9; ++length) {
        const Split s = split(Bytes(kLeading.begin(), kLeading.begin() + length));
        ASSERT_TRUE(s.samples) << length;
        EXPECT_TRUE(s.samples->empty());
    }
}

TEST(TrackDataSplitter, DataNotBeginningWithFEFails) {
    {
        // The inner block ends this capture before the second one starts, so each sees only its
        // own lines.
        const LogCapture log;
        EXPECT_FALSE(split(Bytes{0xFA, 0x01}).samples);
        EXPECT_EQ(log.lines(),
                  (std::vector<std::string>{"blockHeader->headerType is not 0xFE, it is fa",
                                            "(and the whole flightData is fa 01)"}));
    }
    const LogCapture log;
    EXPECT_FALSE(split(Bytes{}).samples);
    // With no data there is no type byte to show, so it is reported as 0 and the dump is empty.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"blockHeader->headerType is not 0xFE, it is 0",
                                                     "(and the whole flightData is )"}));
}

TEST(TrackDataSplitter, EachBlockHeaderSetsTheTimeOfTheRecordsAfterIt) {
    const Bytes later{0xFE, 0x17, 0x3B, 0x1E, 0x1F, 0x0C, 0x63}; // 2099-12-31 23:59:30
    const Split s = split(join({kLeading, kBlock2013, kRecord, later, kRecord, kRecord}));
    ASSERT_TRUE(s.samples);
    ASSERT_EQ(s.samples->size(), 3u);
    EXPECT_EQ((*s.samples)[0].sampleDate, utc(2013, 5, 2, 9, 1, 0));
    // 23:59:30 plus 60 seconds crosses midnight, the year and the century.
    EXPECT_EQ((*s.samples)[1].sampleDate, utc(2100, 1, 1, 0, 0, 30));
    // The same time as the record before it: the seconds count from the block header and do not
    // add up from record to record.
    EXPECT_EQ((*s.samples)[2].sampleDate, utc(2100, 1, 1, 0, 0, 30));
}

// Components that name no date give samples without time, which keep their
// positions and altitudes.
TEST(TrackDataSplitter, NoValidDateMeansNoTime) {
    // Each row is wrong in one component. The last two have day and month within their usual
    // ranges, so checking each component by itself would not be enough.
    const Bytes headers[] = {
        {0xFE, 0x09, 0x00, 0x00, 0x02, 0x0D, 0x0D}, // month 13
        {0xFE, 0x18, 0x00, 0x00, 0x02, 0x05, 0x0D}, // hour 24
        {0xFE, 0x09, 0x00, 0x00, 0x02, 0x05, 0x64}, // year byte 100
        {0xFE, 0x09, 0x00, 0x00, 0x1F, 0x04, 0x0D}, // 31 April
        {0xFE, 0x09, 0x00, 0x00, 0x1D, 0x02, 0x0D}, // 29 February 2013
    };
    for (const Bytes& header : headers) {
        const Split s = split(join({kLeading, header, kRecord}));
        ASSERT_TRUE(s.samples && s.samples->size() == 1);
        EXPECT_FALSE(s.samples->front().sampleDate);
        EXPECT_EQ(s.samples->front().barometerElevation, 500);
    }
    // A record before the first block header has no time either, and the header that follows does
    // not supply it afterwards.
    const Split before = split(join({kLeading, kRecord, kBlock2013, kRecord}));
    ASSERT_TRUE(before.samples && before.samples->size() == 2);
    EXPECT_FALSE((*before.samples)[0].sampleDate);
    EXPECT_EQ((*before.samples)[0].latitude, 46.49999999999999);
    EXPECT_TRUE((*before.samples)[1].sampleDate);
}

// An item that does not fit into the rest of the data is one unrecognised
// byte; what follows it is read as new items.
TEST(TrackDataSplitter, ItemsCutOffAtTheEndAreSkippedByteByByte) {
    struct Case {
        std::uint8_t type;
        std::size_t size;
    };
    // Sizes are those of the complete items, type byte included.
    for (const Case c :
         {Case{0xFE, 7}, Case{0xF8, 15}, Case{0xFB, 15}, Case{0xF5, 166}, Case{0xF6, 35}}) {
        const LogCapture log;
        // One byte short of a whole item, the narrowest miss, which catches a length check that is
        // off by one.
        const Split s = split(join({kLeading, filled(c.type, c.size - 1, 0x00)}));
        ASSERT_TRUE(s.samples);
        EXPECT_TRUE(s.samples->empty());
        EXPECT_EQ(log.count(cformatType(c.type)), 1u) << int{c.type};
        // The item has size - 1 bytes and the first is its type. For 0xFE with size 7, six bytes
        // are left: one 0xFE and five zeros.
        EXPECT_EQ(log.count("skipping unrecognized byte 0x00"), c.size - 2);
        EXPECT_TRUE(s.h.isAllZero());
        EXPECT_TRUE(s.g.isAllZero());
    }
    // A cut-off HRecord whose bytes hold a whole location record.
    Bytes cut = filled(0xF5, 20, 0x00);
    // The 15-byte location record fills bytes 2 to 16 of the 20. Once 0xF5 and one zero are
    // skipped, the splitter must recognise it.
    std::copy(kRecord.begin(), kRecord.end(), cut.begin() + 2);
    const Split s = split(join({kLeading, kBlock2013, cut}));
    ASSERT_TRUE(s.samples);
    EXPECT_EQ(s.samples->size(), 1u);
}

TEST(TrackDataSplitter, UnknownBytesAreSkippedOneByOne) {
    const Bytes junk{0xF7, 0xFC, 0xFD, 0xFF, 0x00, 0x41, 0xF4};
    const LogCapture log;
    // The junk stands both before and after the record, so each of its bytes is logged twice and
    // the record between must still be found.
    const Split s = split(join({kLeading, kBlock2013, junk, kRecord, junk}));
    ASSERT_TRUE(s.samples);
    EXPECT_EQ(s.samples->size(), 1u);
    for (const char* line : {"skipping unrecognized byte 0xF7", "skipping unrecognized byte 0xFC",
                             "skipping unrecognized byte 0xFD", "skipping unrecognized byte 0xFF",
                             "skipping unrecognized byte 0x00", "skipping unrecognized byte 0x41",
                             "skipping unrecognized byte 0xF4"}) {
        EXPECT_EQ(log.count(line), 2u) << line;
    }
}

TEST(TrackDataSplitter, RecordsAreCopiedWholeAndTheLastOneWins) {
    // Different fill bytes in the two HRecords tell which one was kept.
    const Bytes h1 = filled(0xF5, 166, 0x31);
    const Bytes h2 = filled(0xF5, 166, 0x32);
    const Bytes g1 = filled(0xF6, 35, 0xA1);
    // Bytes inside an item are never taken for item types.
    const Bytes g2 = filled(0xF6, 35, 0xFE);
    const LogCapture log;
    const Split s = split(join({kLeading, h1, g1, kBlock2013, kRecord, h2, g2}));
    ASSERT_TRUE(s.samples);
    EXPECT_EQ(s.samples->size(), 1u);
    EXPECT_EQ(s.h, HRecord(h2));
    EXPECT_EQ(s.g, GRecord(g2));
    EXPECT_EQ(log.count("Found HRecord"), 2u);
    EXPECT_EQ(log.count("Found GRecord"), 2u);
    // Four lines are the two HRecords and two GRecords, so no byte was logged as skipped: each
    // item was stepped over by its full length.
    EXPECT_TRUE(log.lines().size() == 4u);

    // Records not in the data keep what the caller had.
    HRecord mine(filled(0xF5, 166, 0x77));
    GRecord myG(filled(0xF6, 35, 0x66));
    // The records are in-out arguments, written only when the data contains one. A caller that
    // wants them empty has to pass them empty.
    ASSERT_TRUE(TrackDataSplitter::split(join({kLeading, kBlock2013, kRecord}), mine, myG));
    EXPECT_EQ(mine, HRecord(filled(0xF5, 166, 0x77)));
    EXPECT_EQ(myG, GRecord(filled(0xF6, 35, 0x66)));
}

TEST(UploadSectorMessage, RequestCarriesTheLowSixteenBits) {
    using R = std::array<std::uint8_t, 4>;
    // 300 is 0x012C, sent with the high byte first.
    EXPECT_EQ(UploadSectorMessage::request(300), (R{0x03, 0x03, 0x01, 0x2C}));
    // 65836 is 65536 + 300, so its low sixteen bits give the same request as 300.
    EXPECT_EQ(UploadSectorMessage::request(65836), (R{0x03, 0x03, 0x01, 0x2C}));
    EXPECT_EQ(UploadSectorMessage::request(65535), (R{0x03, 0x03, 0xFF, 0xFF}));
    EXPECT_EQ(UploadSectorMessage::request(-1), (R{0x03, 0x03, 0xFF, 0xFF}));
}

TEST(UploadSectorMessage, HeadAndPayloadLength) {
    // A head is exactly four bytes; three and five are both refused.
    EXPECT_FALSE(UploadSectorMessage::decodeHead(Bytes{0x04, 0x00, 0x01}));
    EXPECT_FALSE(UploadSectorMessage::decodeHead(Bytes{0x04, 0x00, 0x01, 0x10, 0x00}));
    // The block number is big-endian, 0x0102 = 258, unlike the little-endian pilot data messages.
    const auto head = UploadSectorMessage::decodeHead(Bytes{0x05, 0x01, 0x02, 0x0A});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->messageId, 0x05);
    EXPECT_EQ(head->blockNumber, 0x0102);
    EXPECT_EQ(head->payloadLength, 10);
    EXPECT_FALSE(head->isLastSector());

    // A payload length beyond the bytes received is a short sector: nothing
    // is kept and the sector fails.
    struct Case {
        std::uint8_t payloadLength;
        std::size_t received;
        std::optional<std::size_t> kept;
    };
    // Length 0 means that everything received is kept, be it 255, 17 or 0 bytes. Length 10 keeps
    // the first 10 of 255, and length 255 fails with 254 received.
    for (const Case c : {Case{10, 255, 10}, Case{0, 255, 255}, Case{0, 17, 17}, Case{0, 0, 0},
                         Case{255, 100, std::nullopt}, Case{1, 0, std::nullopt},
                         Case{255, 254, std::nullopt}, Case{255, 255, 255}}) {
        // One byte from an earlier sector, to show that the payload is appended and that a failed
        // sector leaves what was there.
        Bytes data{0xAB};
        const Bytes received(c.received, 0x5A);
        const bool ok =
            UploadSectorMessage::appendPayload({0x04, 0, c.payloadLength}, received, data);
        EXPECT_EQ(ok, c.kept.has_value()) << int{c.payloadLength} << " " << c.received;
        // A failed sector keeps nothing, so the size stays 1 and not 1 plus the bytes that did
        // arrive.
        EXPECT_EQ(data.size(), 1 + c.kept.value_or(0)) << int{c.payloadLength} << " " << c.received;
        EXPECT_EQ(data[0], 0xAB);
    }
}

} // namespace
} // namespace tdl
