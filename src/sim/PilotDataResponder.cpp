// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/PilotDataResponder.h"

#include "sim/SimLink.h"

#include <algorithm>

namespace tdl::sim {
namespace {

// A written chunk longer than this is not read: no host sends one.
constexpr std::uint32_t kLongestWrittenChunk = 4096;

} // namespace

bool PilotDataResponder::accepts(std::uint8_t command) const {
    return command == PilotDataMessage::kCommand;
}

// Leaves a read under way at its position, so its next chunk comes from the new record. A write
// under way keeps assembling the copy it started from and replaces this record when it ends.
void PilotDataResponder::setRecord(std::optional<PilotData> record) {
    const std::lock_guard lock(mutex_);
    record_ = std::move(record);
}

std::optional<PilotData> PilotDataResponder::record() const {
    const std::lock_guard lock(mutex_);
    return record_;
}

void PilotDataResponder::setChunkSize(std::uint32_t size) {
    const std::lock_guard lock(mutex_);
    // A size of 0 would keep the loop in effectivePlan from advancing.
    chunkSize_ = std::max<std::uint32_t>(size, 1);
    // A plan takes precedence over the chunk size, so an old one has to go for the size to count.
    plan_.clear();
}

void PilotDataResponder::setChunkPlan(std::vector<Chunk> plan) {
    const std::lock_guard lock(mutex_);
    plan_ = std::move(plan);
}

void PilotDataResponder::setWriteTakeLimit(std::optional<std::uint32_t> limit) {
    const std::lock_guard lock(mutex_);
    writeTakeLimit_ = limit;
}

void PilotDataResponder::setWriteErrorAtChunk(std::optional<int> index) {
    const std::lock_guard lock(mutex_);
    writeErrorAtChunk_ = index;
}

std::vector<PilotDataRequest> PilotDataResponder::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Bytes> PilotDataResponder::writtenChunks() const {
    const std::lock_guard lock(mutex_);
    return writtenChunks_;
}

// The caller must hold mutex_. An empty plan_ means cutting the record evenly: for a 10-byte
// record, chunks of 4 would give lengths 4, 4 and 2, the last with the end status.
std::vector<PilotDataResponder::Chunk> PilotDataResponder::effectivePlan() const {
    if (!plan_.empty()) {
        return plan_;
    }
    std::vector<Chunk> plan;
    for (std::uint32_t start = 0; start < PilotData::kSize; start += chunkSize_) {
        const std::uint32_t length = std::min<std::uint32_t>(chunkSize_, PilotData::kSize - start);
        const bool last = start + length >= PilotData::kSize;
        plan.push_back({length, std::nullopt,
                        last ? std::uint16_t{kPilotDataStatusEndOfData}
                             : std::uint16_t{kPilotDataStatusMoreData}});
    }
    return plan;
}

void PilotDataResponder::handle(std::uint8_t command, SimLink& link) {
    // Accounts for the line time of the command byte, which was read before this call; readExact
    // paces the rest.
    link.paceRequestBytes(1);
    const std::optional<Bytes> rest = link.readExact(PilotDataMessage::kRequestLength - 1);
    if (!rest) {
        return;
    }
    // decodeRequest takes the request with its command byte, so that byte is put back in front.
    Bytes whole{command};
    whole.insert(whole.end(), rest->begin(), rest->end());
    const std::optional<PilotDataRequest> request = PilotDataMessage::decodeRequest(whole);
    if (!request) {
        return;
    }
    {
        // The lock ends with this block because answerRead and answerWrite take the same mutex,
        // which is not recursive. A request with an unknown direction is still recorded but gets
        // no answer.
        const std::lock_guard lock(mutex_);
        requests_.push_back(*request);
    }
    if (request->direction == PilotDataMessage::kDirectionRead) {
        answerRead(*request, link);
    } else if (request->direction == PilotDataMessage::kDirectionWrite) {
        answerWrite(*request, link);
    }
}

void PilotDataResponder::answerRead(const PilotDataRequest& request, SimLink& link) {
    Bytes answer;
    {
        const std::lock_guard lock(mutex_);
        if (!record_) {
            readInProgress_ = false;
            answer = PilotDataMessage::encode(
                PilotDataResponse{PilotDataMessage::kCommand, 0, 0, kPilotDataStatusNoData});
        } else {
            // A request that acknowledges the last chunk continues the read;
            // any other starts it again.
            const bool continues = readInProgress_ && request.offset == lastAnswer_.offset &&
                                   request.length == lastAnswer_.length;
            if (!continues) {
                readAnswer_ = 0;
                readPosition_ = 0;
            }
            const std::vector<Chunk> plan = effectivePlan();
            // A plan that ends on a chunk with the more-data status leads here on the next
            // request.
            const Chunk chunk = readAnswer_ < plan.size() ? plan[readAnswer_]
                                                          : Chunk{0, 0, kPilotDataStatusEndOfData};
            lastAnswer_ = PilotDataResponse{PilotDataMessage::kCommand,
                                            static_cast<std::uint32_t>(readPosition_), chunk.length,
                                            chunk.status};
            answer = PilotDataMessage::encode(lastAnswer_);
            const std::uint32_t sent = chunk.sent.value_or(chunk.length);
            for (std::uint32_t i = 0; i < sent; ++i) {
                const std::size_t at = readPosition_ + i;
                // A plan may run past the end of the record; zeros fill those places.
                answer.push_back(at < PilotData::kSize ? record_->bytes()[at] : 0);
            }
            // Moves by the announced length, not by the bytes sent: a chunk that announces 100 and
            // sends 60 is followed by one at offset 100.
            readPosition_ += chunk.length;
            ++readAnswer_;
            // With any other status the next request starts again at the first chunk of the plan.
            readInProgress_ = chunk.status == kPilotDataStatusMoreData;
        }
    }
    // Sent after the lock is released, so a paced answer does not hold up the setters.
    link.send(answer);
}

void PilotDataResponder::answerWrite(const PilotDataRequest& request, SimLink& link) {
    if (request.length > kLongestWrittenChunk) {
        return;
    }
    const std::optional<Bytes> data = link.readExact(request.length);
    if (!data) {
        return;
    }
    PilotDataResponse response{PilotDataMessage::kCommand, request.offset, 0, kPilotDataStatusOk};
    {
        const std::lock_guard lock(mutex_);
        // Logged as it arrived, even if the chunk is then refused or taken only in part.
        writtenChunks_.push_back(*data);
        if (!writeInProgress_) {
            // Starting from the stored record lets a write that covers only some bytes keep the
            // others.
            incoming_ = record_.value_or(PilotData{});
            writeChunk_ = 0;
        }
        // Incremented before the comparison, so the first chunk of a write is number 1.
        ++writeChunk_;
        if (writeErrorAtChunk_ && *writeErrorAtChunk_ == writeChunk_) {
            response.status = kPilotDataStatusError;
            // The refused write is dropped with its assembled copy; record_ keeps its old content
            // and the answer reports 0 bytes taken.
            writeInProgress_ = false;
        } else {
            const std::uint32_t take =
                std::min(request.length, writeTakeLimit_.value_or(request.length));
            for (std::uint32_t i = 0; i < take; ++i) {
                // Added in 64 bits, since an offset near the top of 32 bits would otherwise wrap
                // round to the start of the record. Bytes past the record's end are discarded but
                // still count as taken.
                const std::uint64_t at = std::uint64_t{request.offset} + i;
                if (at < PilotData::kSize) {
                    incoming_.bytes()[at] = (*data)[i];
                }
            }
            response.length = take;
            writeInProgress_ = request.status == kPilotDataStatusMoreData;
            // Only the end status stores the assembled record; a status other than more-data or
            // end closes the write without storing it.
            if (request.status == kPilotDataStatusEndOfData) {
                record_ = incoming_;
            }
        }
    }
    link.send(PilotDataMessage::encode(response));
}

} // namespace tdl::sim
