// SPDX-License-Identifier: GPL-3.0-or-later
// The pilot data exchanges against the simulated instrument over a
// pseudo-terminal: real reads with their 0.1 s of patience.
#include "LogCapture.h"
#include "common/SimConnection.h"
#include "protocol/PilotDataExchange.h"
#include "sim/PilotDataResponder.h"
#include "support/Log.h"

#include <gtest/gtest.h>

namespace tdl {
namespace {

using Chunk = sim::PilotDataResponder::Chunk;

// Fills each text field to its input limit with the first letter of its name, so a shifted or
// truncated transfer is likely to change some field.
PilotData sampleRecord() {
    PilotData record;
    // A non-zero header byte makes its loss visible, as no text field covers it.
    record.setHeaderByte(0x5A);
    for (const PilotData::TextField& f : PilotData::kTextFields) {
        record.setFieldText(f.field, std::string(f.inputLimit, f.name[0]));
    }
    return record;
}

// Every test starts with the instrument holding the sample record. The tests set up the responder
// first and then call connect() themselves.
class PilotDataSimTest : public ::testing::Test {
protected:
    // `pilot` is a reference to the handler registered with the instrument, so `sim` must be
    // declared before it: members are initialised in order of declaration.
    PilotDataSimTest() : pilot(sim.instrument.emplaceHandler<sim::PilotDataResponder>()) {
        pilot.setRecord(sampleRecord());
    }

    test::SimConnection sim;
    sim::PilotDataResponder& pilot;
};

// A chunk in a plan gives the announced length, the number of bytes really sent if that differs,
// and the status.
TEST_F(PilotDataSimTest, ReadsInEveryChunkPlan) {
    struct Case {
        const char* name;
        std::vector<Chunk> plan;
        std::size_t requests;
    };
    // The lengths in each plan add up to the full 513 bytes, 500 + 13 for example. Each chunk
    // costs one request, even an empty one.
    const Case cases[] = {
        {"OneChunk", {{513, std::nullopt, 3}}, 1},
        {"ThreeHundredAndTwoHundredThirteen", {{300, std::nullopt, 2}, {213, std::nullopt, 3}}, 2},
        {"ZeroByteChunksFirst",
         {{0, std::nullopt, 2}, {0, std::nullopt, 2}, {513, std::nullopt, 3}},
         3},
        {"EndsWithStatusOk", {{500, std::nullopt, 2}, {13, std::nullopt, 1}}, 2},
    };
    sim.connect();
    // The responder's request list keeps growing over the cases, so each case counts only what was
    // added since the one before.
    std::size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the read, as the first request is already answered from the plan.
        pilot.setChunkPlan(c.plan);
        const PilotDataRead read = exchange::readPilotData(sim.device);
        EXPECT_EQ(read.outcome, PilotDataReadOutcome::Complete);
        EXPECT_TRUE(read.record == sampleRecord());
        const std::vector<PilotDataRequest> requests = pilot.requests();
        EXPECT_EQ(requests.size() - before, c.requests);
        before = requests.size();
    }
}

TEST_F(PilotDataSimTest, SecondRequestAcknowledgesTheFirstChunk) {
    pilot.setChunkSize(300);
    sim.connect();
    ASSERT_TRUE(sim.device.downloadPilotData() == sampleRecord());
    const std::vector<PilotDataRequest> requests = pilot.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Command 14, direction 0 for read, then the first answer's offset 0 and length 300, with
    // status 1. The offset is that of the chunk received, not of the one wanted next.
    EXPECT_EQ(requests[1], (PilotDataRequest{14, 0, 0, 300, 1}));
}

TEST_F(PilotDataSimTest, FailedReadsGiveTheAllZeroRecord) {
    struct Case {
        const char* name;
        std::vector<Chunk> plan;
        PilotDataReadOutcome outcome;
    };
    // The second plan announces 300 bytes but sends 100, so the read must give up once no more
    // arrive and must drop those 100.
    const Case cases[] = {
        {"ErrorStatus", {{0, std::nullopt, 0}}, PilotDataReadOutcome::Failed},
        {"AnnouncesMoreThanItSends", {{300, 100, 3}}, PilotDataReadOutcome::Failed},
    };
    sim.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pilot.setChunkPlan(c.plan);
        const PilotDataRead read = exchange::readPilotData(sim.device);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_TRUE(read.record.isAllZero());
    }
    // An instrument without a record reports no data. The caller gets the same zeros as after a
    // failure, so only the outcome tells the two apart.
    pilot.setRecord(std::nullopt);
    const PilotDataRead none = exchange::readPilotData(sim.device);
    EXPECT_EQ(none.outcome, PilotDataReadOutcome::NoData);
    EXPECT_TRUE(none.record.isAllZero());
}

TEST_F(PilotDataSimTest, WrittenRecordReadsBack) {
    sim.connect();
    PilotData changed = sampleRecord();
    // One field differs from the record the instrument started with; otherwise the final
    // comparison would pass even if nothing had been stored.
    changed.setFieldText(PilotData::kPilot, "Jane Roe");
    ASSERT_TRUE(sim.device.uploadPilotData(changed));
    const std::vector<Bytes> chunks = pilot.writtenChunks();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].size(), 278u);
    EXPECT_EQ(chunks[1].size(), 235u);
    EXPECT_TRUE(sim.device.downloadPilotData() == changed);
}

// The bytes on the wire follow what the instrument took, but a record taken
// only in part is a failed write.
TEST_F(PilotDataSimTest, InstrumentTakingLessMovesTheNextOffsetAndFailsTheWrite) {
    // The limit applies to each chunk: 200 of 278 bytes, then 200 of 235, which gives the 400 in
    // the log line.
    pilot.setWriteTakeLimit(200);
    sim.connect();
    const LogCapture log;
    EXPECT_FALSE(sim.device.uploadPilotData(sampleRecord()));
    EXPECT_TRUE(log.contains("uploadPilotData: the instrument took 400 of 513 bytes"));
    EXPECT_FALSE(log.contains("Pilot data uploaded successfully"));
    const std::vector<PilotDataRequest> requests = pilot.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The offset follows the 200 bytes taken, yet the length is still the 235 bytes left after the
    // first chunk of 278. The 78 bytes not taken are not sent again.
    EXPECT_EQ(requests[1], (PilotDataRequest{14, 1, 200, 235, 3}));
}

TEST_F(PilotDataSimTest, RefusedChunkEndsTheWrite) {
    // Chunks are counted from 1 here: the first one is refused, and no second request follows.
    pilot.setWriteErrorAtChunk(1);
    sim.connect();
    LogCapture log;
    EXPECT_FALSE(sim.device.uploadPilotData(PilotData{}));
    // Checked before the download below, which adds requests of its own to the list.
    EXPECT_EQ(pilot.requests().size(), 1u);
    EXPECT_TRUE(
        log.contains("uploadPilotData: device returned error when trying to upload pilot data"));
    // The upload offered an all-zero record, so getting the sample back shows that the refused
    // write left the stored one alone.
    EXPECT_TRUE(sim.device.downloadPilotData() == sampleRecord());
}

} // namespace
} // namespace tdl
