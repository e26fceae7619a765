#pragma once

#include "device/ByteChannel.h"

#include <memory>
#include <string>

namespace tdl {

// An open serial device node. Owns its descriptor.
class SerialPort final : public ByteChannel {
public:
    // Opens `path` for reading and writing without becoming its controlling
    // terminal and without waiting for a carrier; the descriptor is then
    // switched to blocking mode. Null with the reason in `error` on failure.
    static std::unique_ptr<SerialPort> open(const std::string& path, std::string& error);

    // Takes ownership of an open descriptor.
    explicit SerialPort(int fd) : fd_(fd) {}
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    std::optional<Bytes> read(std::uint64_t count, std::string& error) override;
    bool write(ByteView bytes, std::string& error) override;
    LineSetup configureLine() override;
    int fileDescriptor() const override { return fd_; }

private:
    int fd_;
};

} // namespace tdl
