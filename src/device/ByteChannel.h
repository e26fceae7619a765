#pragma once

#include "support/Bytes.h"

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

    // Writes every byte; false with the reason in `error` on failure.
    virtual bool write(ByteView bytes, std::string& error) = 0;

    // The descriptor behind the channel, or -1 when there is none.
    virtual int fileDescriptor() const = 0;
};

} // namespace tdl
