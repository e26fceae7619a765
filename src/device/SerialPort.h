// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ByteChannel.h"
#include "device/PortOpenError.h"

#include <memory>
#include <string>

namespace tdl {

// An open serial device node. Owns its descriptor.
class SerialPort final : public ByteChannel {
public:
    // Opens `path` for reading and writing without becoming its controlling
    // terminal and without waiting for a carrier, refuses anything but a
    // terminal before a byte is written, and takes the port for this program
    // alone (TIOCEXCL and an exclusive flock on the node); the descriptor is
    // then switched to blocking mode. Null with the reason on failure.
    static std::unique_ptr<SerialPort> open(const std::string& path, PortOpenError& error);

    // Takes ownership of an open descriptor.
    explicit SerialPort(int fd) : fd_(fd) {}
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    std::optional<Bytes> read(std::uint64_t count, std::string& error) override;
    std::optional<Bytes> readAnnounced(std::uint64_t count, std::uint64_t announced,
                                       std::chrono::milliseconds guard,
                                       std::string& error) override;
    bool write(ByteView bytes, std::string& error) override;
    LineSetup configureLine() override;
    int fileDescriptor() const override { return fd_; }
    bool hungUp() const override { return hungUp_; }

private:
    std::optional<Bytes> readUntilSilent(std::uint64_t count, std::uint64_t announced,
                                         int guardMilliseconds, std::string& error);
    bool farEndHasHungUp() const;
    bool failAsHungUp(std::string& error, std::string why);

    int fd_;
    bool exclusive_ = false;
    bool hungUp_ = false;
};

} // namespace tdl
