// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/PilotDataExchange.h"

#include "LogCapture.h"
#include "common/ScriptedDevice.h"
#include "protocol/PilotDataMessage.h"
#include "protocol/TovrinDevice.h"
#include "support/Log.h"

#include <gtest/gtest.h>
#include <numeric>

namespace tdl {
namespace {

using test::ScriptedByteChannel;

// Encodes the fixed head of an instrument's answer, 11 bytes long. A chunk's bytes are appended
// with operator+, so a case can announce one length and supply another. The command can be
// overridden to build an answer that the exchange has to reject.
Bytes response(std::uint32_t offset, std::uint32_t length, std::uint16_t status,
               std::uint8_t command = PilotDataMessage::kCommand) {
    return PilotDataMessage::encode(PilotDataResponse{command, offset, length, status});
}

// The request the driver is expected to send. Offset and length repeat those of the answer just
// received, and both are 0 in the first request. The status is Ok even while more chunks are due.
Bytes readRequest(std::uint32_t offset, std::uint32_t length) {
    return PilotDataMessage::encode(PilotDataRequest{PilotDataMessage::kCommand,
                                                     PilotDataMessage::kDirectionRead, offset,
                                                     length, kPilotDataStatusOk});
}

// Record bytes 1, 2, 3, ... (mod 251, never 0) so that every position is
// told apart.
Bytes recordBytes(std::size_t from, std::size_t count) {
    // `from` continues the pattern across chunks: recordBytes(300, 213) is exactly the tail of
    // recordBytes(0, 513), so joined chunks can be compared with the whole record.
    Bytes out(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The result runs from 1 to 251 and so fits a byte. Position 250 gives 251 and position
        // 251 gives 1 again; position 278 gives 28, so a chunk taken from the wrong place shows
        // up.
        out[i] = static_cast<std::uint8_t>((from + i) % 251 + 1);
    }
    return out;
}

// The left operand is taken by value and extended, so a head or chunk used in several rows of a
// table is not changed.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The scripted base supplies `device` and `channel`; the log capture lives as long as the test.
// Tests that loop over cases therefore have to renew the channel and clear the log for each row.
class PilotDataExchangeTest : public ::testing::Test, protected test::ScriptedDevice {
protected:
    LogCapture log;
};

// One scripted read. The answers are listed in the order of the requests that draw them out, and
// `requests` is the exact sequence the driver must write, so a superfluous request fails the case
// as well as a missing one.
struct ReadCase {
    const char* name;
    std::vector<Bytes> answers;
    PilotDataReadOutcome outcome;
    Bytes record; // the expected record's first bytes; the rest zero
    std::vector<Bytes> requests;
    const char* logLine; // a line the read must log, or null
    // Checked in both directions: where it is false, the line must be absent. In the table it is
    // true just for the rows whose last chunk is accepted with status 3.
    bool endOfDataLogged;
};

std::vector<ReadCase> readCases() {
    // Expected when the chunks add up to more than the record: 400 bytes are held, 200 more are
    // announced, and 600 exceeds 513.
    static constexpr const char* tooLarge =
        "downloadPilotData: the returned chunk is larger than the whole buffer (struct "
        "PilotData). Something's not right";
    // The status steers the read: 2 asks for another chunk, 3 ends it with the end-of-data line, 1
    // and 9 end it without that line, 4 means no data and 0 fails. In ChunksPlacedInArrivalOrder
    // the answer gives offset 999 and length 300, so the next request repeats 999 and 300, yet the
    // chunks still fill bytes 0 to 299 and 300 to 512.
    return {
        {"OneChunkOf513",
         {response(0, 513, 3) + recordBytes(0, 513)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 513),
         {readRequest(0, 0)},
         nullptr,
         true},
        {"ChunksOf300And213",
         {response(0, 300, 2) + recordBytes(0, 300), response(300, 213, 3) + recordBytes(300, 213)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 513),
         {readRequest(0, 0), readRequest(0, 300)},
         nullptr,
         true},
        {"StatusOkEndsWithoutEndOfDataLine",
         {response(0, 100, 1) + recordBytes(0, 100)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 100),
         {readRequest(0, 0)},
         nullptr,
         false},
        {"StatusAboveFourEndsTheRead",
         {response(0, 10, 9) + recordBytes(0, 10)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 10),
         {readRequest(0, 0)},
         nullptr,
         false},
        // The answer's offset acknowledges the chunk; it does not place it.
        {"ChunksPlacedInArrivalOrder",
         {response(999, 300, 2) + recordBytes(0, 300), response(7, 213, 3) + recordBytes(300, 213)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 513),
         {readRequest(0, 0), readRequest(999, 300)},
         nullptr,
         true},
        {"ZeroByteChunkAsksAgain",
         {response(0, 0, 2), response(0, 513, 3) + recordBytes(0, 513)},
         PilotDataReadOutcome::Complete,
         recordBytes(0, 513),
         {readRequest(0, 0), readRequest(0, 0)},
         nullptr,
         true},
        {"ChunkBeyondTheRecord",
         {response(0, 400, 2) + recordBytes(0, 400), response(400, 200, 3) + recordBytes(400, 200)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0), readRequest(0, 400)},
         tooLarge,
         false},
        {"NoData",
         {response(0, 0, 4)},
         PilotDataReadOutcome::NoData,
         {},
         {readRequest(0, 0)},
         "pilotDataHeader.status == PILOT_DATA_STATUS_NO_DATA",
         false},
        {"ErrorStatus",
         {response(0, 513, 0) + recordBytes(0, 513)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0)},
         "pilotDataHeader.status == PILOT_DATA_STATUS_ERROR",
         false},
        {"WrongCommand",
         {response(0, 513, 3, 0x0F) + recordBytes(0, 513)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0)},
         "downloadPilotData: response's readDevPilotData->command is not 14",
         false},
        {"ShortAnswer",
         {Bytes(10, 0x0E)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0)},
         "readData is not of size DRV_DEV_PILOTDATA_RESPONSE",
         false},
        {"Silence",
         {},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0)},
         "readData is not of size DRV_DEV_PILOTDATA_RESPONSE",
         false},
        // Bytes that did not arrive never enter the record.
        {"ChunkShorterThanAnnounced",
         {response(0, 513, 3) + recordBytes(0, 100)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0)},
         "downloadPilotData: chunk of 513 bytes announced, 100 arrived",
         false},
        {"SecondChunkShorterThanAnnounced",
         {response(0, 300, 2) + recordBytes(0, 300), response(300, 213, 3) + recordBytes(300, 5)},
         PilotDataReadOutcome::Failed,
         {},
         {readRequest(0, 0), readRequest(0, 300)},
         "downloadPilotData: chunk of 213 bytes announced, 5 arrived",
         false},
    };
}

// Runs every row through the same checks, so a new case needs only a table entry.
TEST_F(PilotDataExchangeTest, ReadCases) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.name);
        // Some rows stop with bytes still queued, such as the oversized second chunk. A fresh
        // channel keeps those bytes, and the writes recorded so far, out of the next row.
        useFreshChannel();
        channel->answerWrites(c.answers);
        // The capture is shared by all rows; without this, an earlier row's end-of-data line would
        // break the rows that expect none.
        log.clear();

        const PilotDataRead read = exchange::readPilotData(device);

        EXPECT_EQ(read.outcome, c.outcome);
        // Rows that do not complete list an empty record, so this comparison also proves that a
        // failed read returns all zeros and not the chunks it had already received.
        PilotData expected(c.record);
        EXPECT_TRUE(read.record == expected);
        EXPECT_EQ(channel->writes(), c.requests);
        // Holds for failing rows too, because the line is logged before the outcome is known.
        EXPECT_TRUE(log.contains("Downloading pilot data"));
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        }
        // An equality and not a plain EXPECT_TRUE, so that an unexpected end-of-data line is
        // caught as well.
        EXPECT_EQ(log.contains("Met end of data marker"), c.endOfDataLogged);
    }
}

// Pins down when the size check happens: after the second head has been read, but before its chunk
// is fetched.
TEST_F(PilotDataExchangeTest, ChunkBeyondTheRecordLeavesItsBytesUnread) {
    channel->answerWrites(
        {response(0, 400, 2) + recordBytes(0, 400), response(400, 200, 3) + recordBytes(400, 200)});
    EXPECT_TRUE(device.downloadPilotData().isAllZero());
    // Both heads and the first 400 bytes have been consumed. The 200 bytes of the refused chunk
    // are still waiting in the channel.
    EXPECT_EQ(channel->pendingBytes(), 200u);
}

TEST_F(PilotDataExchangeTest, EndlessEmptyChunksEndTheRead) {
    // Empty chunks ask again, but not for ever.
    channel->setResponder([](ByteView, ScriptedByteChannel& answering) {
        // Each request gets a bare head with length 0 and the more-data status, so the record
        // never fills and only the limit on answers can end the loop.
        answering.feed(response(0, 0, kPilotDataStatusMoreData));
    });
    const PilotDataRead read = exchange::readPilotData(device);
    EXPECT_EQ(read.outcome, PilotDataReadOutcome::Failed);
    EXPECT_TRUE(read.record.isAllZero());
    // The first request counts too: 1024 requests for 1024 answers, and no further request once
    // the limit is reached.
    EXPECT_EQ(channel->writes().size(), 1024u);
    EXPECT_TRUE(log.contains("downloadPilotData: no end of data after 1024 answers"));
}

TEST_F(PilotDataExchangeTest, FailedRequestWrite) {
    // Write number 0 is the first request, so the exchange fails before the instrument could have
    // answered.
    channel->failWrite(0);
    EXPECT_TRUE(device.downloadPilotData().isAllZero());
    EXPECT_TRUE(log.contains("deviceWriteData devPilotDataReq failure"));
    // No read was even attempted. Waiting for an answer to a request that was never sent would
    // only run into silence.
    EXPECT_TRUE(channel->readCounts().empty());
}

// Without a port both directions must fail cleanly, and the read must still return a usable
// all-zero record.
TEST_F(PilotDataExchangeTest, NoPortReadsNothing) {
    device.setDeviceFile(nullptr);
    const PilotDataRead read = exchange::readPilotData(device);
    EXPECT_EQ(read.outcome, PilotDataReadOutcome::Failed);
    EXPECT_TRUE(read.record.isAllZero());
    EXPECT_TRUE(log.contains("Fatal ERROR! deviceFile is nil"));
    // The port is checked before the read announces itself, so the log does not claim a download
    // that never began.
    EXPECT_FALSE(log.contains("Downloading pilot data"));
    EXPECT_FALSE(device.uploadPilotData(PilotData(recordBytes(0, 513))));
}

// Head of a write request; the chunk's bytes follow it in the same write. The expected status is 2
// for the first chunk and 3 for the last.
Bytes writeRequest(std::uint32_t offset, std::uint32_t length, std::uint16_t status) {
    return PilotDataMessage::encode(PilotDataRequest{
        PilotDataMessage::kCommand, PilotDataMessage::kDirectionWrite, offset, length, status});
}

// One scripted upload. `writes` holds whole messages, head and chunk together, so wrong record
// bytes are caught as well as wrong offsets.
struct WriteCase {
    const char* name;
    std::vector<Bytes> answers;
    bool accepted;
    std::vector<Bytes> writes;
    // Null when the row expects no particular line, as for a silent instrument.
    const char* logLine;
};

std::vector<WriteCase> writeCases() {
    // The same in every row, because the first 278 bytes go out before any answer can influence
    // the exchange. The other 235 complete the 513.
    const Bytes first = writeRequest(0, 278, 2) + recordBytes(0, 278);
    // An answer with offset 0 and length 200 moves the next offset to 200, but the second chunk
    // still starts at record byte 278. The upload succeeds only if the taken lengths sum to 513:
    // 200 + 313 does, 200 + 235 = 435 does not. In the wrap-around row 4294967295 + 514 is
    // 4294967809, which cut to 32 bits would be exactly 513, so the sum must be kept wider.
    return {
        {"BothChunksAccepted",
         {response(0, 278, 1), response(278, 235, 1)},
         true,
         {first, writeRequest(278, 235, 3) + recordBytes(278, 235)},
         "Pilot data uploaded successfully"},
        // The next offset comes from the answer; the bytes from the record.
        // What the instrument says it took must add up to the whole record.
        {"OffsetFromTheAnswerTakenInFull",
         {response(0, 200, 1), response(200, 313, 1)},
         true,
         {first, writeRequest(200, 235, 3) + recordBytes(278, 235)},
         "Pilot data uploaded successfully"},
        {"PartOfTheRecordTaken",
         {response(0, 200, 1), response(200, 235, 1)},
         false,
         {first, writeRequest(200, 235, 3) + recordBytes(278, 235)},
         "uploadPilotData: the instrument took 435 of 513 bytes"},
        {"TakenLengthsThatWrapAroundTheOffset",
         {response(0, 0xFFFFFFFF, 1), response(0xFFFFFFFF, 514, 1)},
         false,
         {first, writeRequest(0xFFFFFFFF, 235, 3) + recordBytes(278, 235)},
         "uploadPilotData: the instrument took 4294967809 of 513 bytes"},
        {"FirstChunkRefused",
         {response(0, 0, 0)},
         false,
         {first},
         "uploadPilotData: device returned error when trying to upload pilot data"},
        {"SecondChunkRefused",
         {response(0, 278, 1), response(278, 0, 0)},
         false,
         {first, writeRequest(278, 235, 3) + recordBytes(278, 235)},
         "uploadPilotData: device returned error when trying to upload pilot data"},
        {"WrongCommand",
         {response(0, 278, 1, 0x0D)},
         false,
         {first},
         "uploadPilotData: device returned invalid command"},
        {"WrongLength",
         {Bytes(5, 0x0E)},
         false,
         {first},
         "Device returned wrong amount of bytes :/ Shouldn't be here"},
        {"Silence", {}, false, {first}, nullptr},
    };
}

// Every row uploads the same record, so differences in the writes come from the answers alone.
TEST_F(PilotDataExchangeTest, WriteCases) {
    const PilotData record(recordBytes(0, 513));
    for (const WriteCase& c : writeCases()) {
        SCOPED_TRACE(c.name);
        useFreshChannel();
        channel->answerWrites(c.answers);
        log.clear();

        EXPECT_EQ(device.uploadPilotData(record), c.accepted);
        EXPECT_EQ(channel->writes(), c.writes);
        if (c.logLine) {
            EXPECT_TRUE(log.contains(c.logLine)) << c.logLine;
        }
        // Also covers the row without an expected line: whatever the reason for the failure,
        // success must not be logged.
        if (!c.accepted) {
            EXPECT_FALSE(log.contains("Pilot data uploaded successfully"));
        }
    }
}

// Each message is a 12-byte head plus its chunk: 12 + 278 = 290 and 12 + 235 = 247.
TEST_F(PilotDataExchangeTest, WholeRecordGoesIn290And247Bytes) {
    channel->answerWrites({response(0, 278, 1), response(278, 235, 1)});
    ASSERT_TRUE(device.uploadPilotData(PilotData(recordBytes(0, 513))));
    // An ASSERT, since the next two lines index both writes.
    ASSERT_EQ(channel->writes().size(), 2u);
    EXPECT_EQ(channel->writes()[0].size(), 290u);
    EXPECT_EQ(channel->writes()[1].size(), 247u);
}

// No answers are scripted, so the upload fails for want of a reply. Other layers may log
// something, but the upload's own messages must not appear.
TEST_F(PilotDataExchangeTest, SilenceAfterWriteLogsNothingOfItsOwn) {
    ASSERT_FALSE(device.uploadPilotData(PilotData{}));
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("uploadPilotData"), std::string::npos) << line;
        EXPECT_EQ(line.find("Device returned"), std::string::npos) << line;
    }
}

TEST_F(PilotDataExchangeTest, FailedChunkWrite) {
    channel->failWrite(0);
    EXPECT_FALSE(device.uploadPilotData(PilotData{}));
    // After a failed first chunk the upload gives up at once and does not wait for an
    // acknowledgement.
    EXPECT_TRUE(channel->readCounts().empty());
}

// Fixes the byte layout independently of the helpers above, which use the same encoder as the code
// under test and would not notice a changed layout.
TEST(PilotDataMessageTest, LittleEndianLayout) {
    // Every byte within a multi-byte field differs, so a swapped order is visible: 0x01020304 must
    // come out as 04 03 02 01.
    EXPECT_EQ(PilotDataMessage::encode(PilotDataRequest{14, 1, 0x01020304, 0x0A0B0C0D, 0x0203}),
              (Bytes{0x0E, 0x01, 0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A, 0x03, 0x02}));
    // Offset 278 is 0x0116 and is stored as 16 01 00 00; length 213 is 0xD5.
    const Bytes answer{0x0E, 0x16, 0x01, 0x00, 0x00, 0xD5, 0x00, 0x00, 0x00, 0x03, 0x00};
    EXPECT_EQ(PilotDataMessage::decodeResponse(answer), (PilotDataResponse{14, 278, 213, 3}));
    EXPECT_EQ(PilotDataMessage::encode(PilotDataResponse{14, 278, 213, 3}), answer);
    // One byte short of the 11-byte head, so decoding must yield no value.
    EXPECT_FALSE(PilotDataMessage::decodeResponse(ByteView(answer).first(10)));
}

TEST(PilotDataTextFieldsTest, LimitsLeaveAZeroByteExceptTheSerialNumber) {
    // Byte 0 belongs to no text field; the first one starts at 1.
    std::size_t end = 1;
    for (const PilotData::TextField& f : PilotData::kTextFields) {
        SCOPED_TRACE(f.name);
        // Each field must begin exactly where the one before it ended, which rules out gaps and
        // overlaps and also fixes the order of the table.
        EXPECT_EQ(f.field.offset, end);
        end = f.field.offset + f.field.size;
        if (f.field.offset == PilotData::kFrSerialNo.offset) {
            EXPECT_EQ(f.inputLimit, 3u);
        } else {
            // Text of the greatest permitted length still leaves the field's last byte zero. The
            // serial number is the one field held to a fixed limit instead.
            EXPECT_EQ(f.inputLimit, f.field.size - 1);
        }
    }
    // The last field must end with the record, so no trailing bytes go unnamed.
    EXPECT_EQ(end, PilotData::kSize);
}

} // namespace
} // namespace tdl
