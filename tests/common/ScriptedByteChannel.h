// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ByteChannel.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tdl::test {

// A stand-in for the serial port: records every write and serves reads from
// the bytes queued so far, as a line would after its 0.1 s of silence.
// Answers can be queued up front, one per write, or made by a callback.
class ScriptedByteChannel final : public ByteChannel {
public:
    using Responder = std::function<void(ByteView written, ScriptedByteChannel& channel)>;

    // Queues bytes for the reads.
    void feed(ByteView bytes) { pending_.insert(pending_.end(), bytes.begin(), bytes.end()); }
    // Each write queues the next of these answers (nothing once they run out).
    void answerWrites(std::vector<Bytes> answers) {
        answers_.assign(answers.begin(), answers.end());
    }
    void setResponder(Responder responder) { responder_ = std::move(responder); }
    // The write with this index (from 0) fails.
    void failWrite(std::size_t index) { failingWrite_ = index; }

    const std::vector<Bytes>& writes() const { return writes_; }
    const std::vector<std::uint64_t>& readCounts() const { return readCounts_; }
    std::size_t pendingBytes() const { return pending_.size(); }

    std::optional<Bytes> read(std::uint64_t count, std::string&) override {
        readCounts_.push_back(count);
        const std::size_t take =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, pending_.size()));
        Bytes out(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(take));
        return out;
    }

    bool write(ByteView bytes, std::string& error) override {
        if (failingWrite_ && *failingWrite_ == writes_.size()) {
            writes_.emplace_back(bytes.begin(), bytes.end());
            error = "Input/output error";
            return false;
        }
        writes_.emplace_back(bytes.begin(), bytes.end());
        if (!answers_.empty()) {
            feed(answers_.front());
            answers_.pop_front();
        }
        if (responder_) {
            responder_(bytes, *this);
        }
        return true;
    }

    int fileDescriptor() const override { return -1; }

private:
    std::deque<std::uint8_t> pending_;
    std::deque<Bytes> answers_;
    Responder responder_;
    std::optional<std::size_t> failingWrite_;
    std::vector<Bytes> writes_;
    std::vector<std::uint64_t> readCounts_;
};

} // namespace tdl::test
