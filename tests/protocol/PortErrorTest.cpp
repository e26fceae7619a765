// SPDX-License-Identifier: GPL-3.0-or-later
// A port that reports an error in the middle of a logbook or track download:
// the download fails with its own line and keeps nothing it had read.
#include "LogCapture.h"
#include "RecordingDelegate.h"
#include "device/ByteChannel.h"
#include "protocol/FlightListMessage.h"
#include "protocol/TovrinDevice.h"
#include "protocol/UploadSectorMessage.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/Log.h"

#include <deque>
#include <gtest/gtest.h>

namespace tdl {
namespace {

// Serves the queued answers one read at a time; read number `failingRead`
// (from 0) reports an error instead.
class FailingReadChannel final : public ByteChannel {
public:
    // Answers must be listed in the order the driver reads them, with one entry for each read that
    // succeeds.
    FailingReadChannel(std::vector<Bytes> answers, std::size_t failingRead)
        : answers_(answers.begin(), answers.end()), failingRead_(failingRead) {}

    // The requested byte count is ignored: a read hands over one whole queued answer. Each entry
    // must therefore already have the size the driver expects at that point.
    std::optional<Bytes> read(std::uint64_t, std::string& error) override {
        // Every call is counted, and the failing one takes nothing from the queue.
        if (reads_++ == failingRead_) {
            error = "Input/output error";
            // No value means that the port failed. An exhausted queue returns an empty Bytes below
            // instead, which stands for silence; the two must stay distinct, as these tests are
            // about the first.
            return std::nullopt;
        }
        if (answers_.empty()) {
            return Bytes{};
        }
        Bytes answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }
    // Writes succeed without being recorded, so a failure can only come from the reads.
    bool write(ByteView, std::string&) override { return true; }
    int fileDescriptor() const override { return -1; }

private:
    std::deque<Bytes> answers_;
    std::size_t failingRead_;
    std::size_t reads_ = 0;
};

// A driver on a failing port. `delegate` must stay declared before `device`, which receives its
// address: it is then constructed first and destroyed last.
struct Device {
    Device(std::vector<Bytes> answers, std::size_t failingRead) : device(&delegate) {
        // The driver takes ownership of the channel, so each case needs a Device of its own to
        // start again at read 0.
        device.setDeviceFile(std::make_unique<FailingReadChannel>(std::move(answers), failingRead));
    }
    test::RecordingDelegate delegate;
    TovrinDevice device;
};

Bytes flightAnswer(std::uint16_t flightNumber, std::uint16_t blockNumber) {
    FlightListMessage::Entry entry;
    entry.flightNumber = flightNumber;
    return FlightListMessage::encode(entry, blockNumber, 85);
}

TEST(PortError, FlightListFailsWithItsLineAndKeepsNoFlight) {
    // Answers read 0, which comes before the flights. The first flight answer is therefore read 1,
    // and the failing reads below are counted from there.
    const Bytes units{0x0D, 0x00};
    struct Case {
        const char* name;
        std::vector<Bytes> answers;
        std::size_t failingRead;
    };
    // In the second case flight 7 has already arrived when read 2 fails, so the list breaks off
    // with something in hand.
    const Case cases[] = {
        {"first answer", {units}, 1},
        {"after one flight", {units, flightAnswer(7, 1)}, 2},
    };
    for (const Case& c : cases) {
        Device d(c.answers, c.failingRead);
        const LogCapture log;
        EXPECT_FALSE(d.device.listFlights()) << c.name;
        EXPECT_TRUE(log.contains("listTracksData is nil")) << c.name;
        // Sorting follows a complete list; the missing line shows that the flight already read was
        // not processed further.
        EXPECT_FALSE(log.contains("Sorting flights by flight number")) << c.name;
    }
}

TEST(PortError, TrackFailsWithItsLineAndLeavesTheRecords) {
    // A first sector that holds a whole track: leading header, one block
    // header, one location record and an HRecord.
    Bytes track{0xFE, 0, 0, 0, 0, 0, 0, 0, 0, 0xFE, 9, 0, 0, 2, 5, 13};
    // With the 16 header bytes before it, this 15-byte record brings the track to 31 bytes.
    const Bytes location{0xFA, 0x00, 0x3C, 0x12, 0x16, 0x00, 0x00, 0x02,
                         0xC8, 0x04, 0xD2, 0x01, 0xF4, 0x01, 0xF9};
    track.insert(track.end(), location.begin(), location.end());
    track.push_back(HRecord::kRecordType);
    // The type byte is already in place, so kSize - 1 filler bytes complete the HRecord. One fewer
    // and it would count as cut off and never be recognised.
    track.resize(track.size() + HRecord::kSize - 1, 'x');
    // The length has to fit the one-byte field of the sector head; above 255 the cast below would
    // silently shorten it.
    ASSERT_LE(track.size(), 255u);
    const Bytes moreToCome =
        UploadSectorMessage::encodeHead(1, static_cast<std::uint8_t>(track.size()));
    struct Case {
        const char* name;
        std::vector<Bytes> answers;
        std::size_t failingRead;
    };
    // A sector takes two reads, head and then bytes. Read 1 is thus the first sector's bytes and
    // read 3 the second's, by which time a complete HRecord has been received.
    const Case cases[] = {
        {"first sector's bytes", {moreToCome}, 1},
        {"second sector's bytes", {moreToCome, track, moreToCome}, 3},
    };
    for (const Case& c : cases) {
        Device d(c.answers, c.failingRead);
        HRecord h;
        // A marked byte, so that a record cleared or overwritten by the download would differ from
        // the copy.
        h.bytes()[5] = 0x55;
        const HRecord before = h;
        GRecord g;
        const LogCapture log;
        EXPECT_FALSE(d.device.downloadLocationSamplesForFlightNumber(1, h, g)) << c.name;
        EXPECT_TRUE(log.contains("response is nil!")) << c.name;
        // The first sector alone would yield an HRecord. The missing line shows that the data is
        // not split until all sectors are in.
        EXPECT_FALSE(log.contains("Found HRecord")) << c.name;
        EXPECT_EQ(h, before) << c.name;
        EXPECT_TRUE(g.isAllZero()) << c.name;
    }
}

} // namespace
} // namespace tdl
