// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/PilotDataMessage.h"
#include "records/PilotData.h"
#include "sim/SimRequestHandler.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace tdl::sim {

// Answers the pilot data command (0E). Keeps one record, or none (answered
// with status 4), serves it in chunks as a plan says, and takes written
// records in the chunks that arrive. Thread-safe: tests change it while the
// instrument runs.
class PilotDataResponder final : public SimRequestHandler {
public:
    // One answer of a read: the length announced, the record bytes really
    // sent (none given: as announced) and the status.
    struct Chunk {
        std::uint32_t length = 0;
        std::optional<std::uint32_t> sent;
        std::uint16_t status = kPilotDataStatusEndOfData;
    };

    bool accepts(std::uint8_t command) const override;
    void handle(std::uint8_t command, SimLink& link) override;

    void setRecord(std::optional<PilotData> record);
    std::optional<PilotData> record() const;

    // Serves the record in chunks of `size` bytes (status 2, the last one 3).
    void setChunkSize(std::uint32_t size);
    // Serves the answers of `plan` in order; answers beyond the plan end
    // the read with status 3 and no bytes.
    void setChunkPlan(std::vector<Chunk> plan);

    // Takes at most `limit` bytes of every written chunk and answers with
    // the count it took (none: all of them).
    void setWriteTakeLimit(std::optional<std::uint32_t> limit);
    // Answers the `index`-th written chunk of a write (1-based) with status
    // 0 (none: accepts all).
    void setWriteErrorAtChunk(std::optional<int> index);

    // Every request the instrument received, in order.
    std::vector<PilotDataRequest> requests() const;
    // Record bytes that came with each written chunk.
    std::vector<Bytes> writtenChunks() const;

private:
    void answerRead(const PilotDataRequest& request, SimLink& link);
    void answerWrite(const PilotDataRequest& request, SimLink& link);
    std::vector<Chunk> effectivePlan() const;

    mutable std::mutex mutex_;
    std::optional<PilotData> record_;
    std::vector<Chunk> plan_;
    std::uint32_t chunkSize_ = PilotData::kSize;
    std::optional<std::uint32_t> writeTakeLimit_;
    std::optional<int> writeErrorAtChunk_;
    std::vector<PilotDataRequest> requests_;
    std::vector<Bytes> writtenChunks_;

    // The read in progress: the next answer of the plan and the record
    // position it starts at.
    std::size_t readAnswer_ = 0;
    std::size_t readPosition_ = 0;
    bool readInProgress_ = false;
    PilotDataResponse lastAnswer_;
    // The write in progress: the record being assembled and its chunk count.
    PilotData incoming_;
    int writeChunk_ = 0;
    bool writeInProgress_ = false;
};

} // namespace tdl::sim
