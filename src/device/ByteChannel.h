// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tdl {

// What the device object reads from and writes to: the open serial port, or
// a stand-in in tests and fuzzers.
class ByteChannel {
public:
    virtual ~ByteChannel() = default;

    // Up to `count` bytes: returns as soon as the last one has arrived, or
    // after 0.1 s without a byte with what came (possibly nothing). None when
    // the port reports an error; `error` then holds the system's reason.
    virtual std::optional<Bytes> read(std::uint64_t count, std::string& error) = 0;

    // Like read(), for an answer that said how long it is: its first
    // `announced` bytes are waited for as read() waits, and whatever follows
    // them (up to `count`) only while each next byte comes within `guard`.
    // A stand-in that serves what it holds at once needs no other form.
    virtual std::optional<Bytes> readAnnounced(std::uint64_t count, std::uint64_t announced,
                                               std::chrono::milliseconds guard,
                                               std::string& error) {
        (void)announced;
        (void)guard;
        return read(count, error);
    }

    // Writes every byte; false with the reason in `error` on failure.
    virtual bool write(ByteView bytes, std::string& error) = 0;

    // Which steps of a line set-up failed. A channel without a line to set up
    // (a stand-in) reports no line at all.
    struct LineSetup {
        bool hasLine = false;
        bool readAttributesFailed = false;
        bool writeAttributesFailed = false;
        bool flushFailed = false;
    };
    // Raw 8N1 at 115,200 baud without flow control, reads ending after 0.1 s
    // of silence; then both directions flushed.
    virtual LineSetup configureLine() { return {}; }

    // True once the far end has hung up (the instrument pulled out, the
    // other side of a pseudo-terminal closed). The read or write that found
    // it failed, and every later one fails at once.
    virtual bool hungUp() const { return false; }

    // The descriptor behind the channel, for a poller that watches it; -1
    // when there is none.
    virtual int fileDescriptor() const = 0;
};

} // namespace tdl
