// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tdl::sim {

// The instrument's end of the line: the master side of the pseudo-terminal.
// Reads requests and sends answers, optionally paced at a line rate, and can
// vanish (close its side) so that the host's port hangs up. Whatever has
// arrived is taken in with one read and handed out byte by byte, across
// requests.
class SimLink {
public:
    SimLink(int masterFd, const std::atomic<bool>& stopping);

    // Reads exactly `count` request bytes, waiting up to `patience` for each.
    // None when they do not all come.
    std::optional<Bytes> readExact(std::size_t count,
                                   std::chrono::milliseconds patience = defaultPatience());
    // Reads up to and including `terminator`, at most `limit` bytes.
    std::optional<Bytes> readUntil(std::uint8_t terminator, std::size_t limit,
                                   std::chrono::milliseconds patience = defaultPatience());
    // Waits for the next byte for at most `patience`.
    std::optional<std::uint8_t> readByte(std::chrono::milliseconds patience);
    // Sleeps until the first byte of the next request comes, or until
    // `wakeDescriptor` is readable (none then: the owner has something to
    // do between two requests).
    std::optional<std::uint8_t> waitForRequest(int wakeDescriptor);
    // Puts a byte read with readByte back: the next read gives it again.
    void unread(std::uint8_t byte) { putBack_ = byte; }

    // Paces request bytes that were read with readByte (the command byte
    // that chose the handler, or a whole request). With the time its first
    // byte came, the reading overlaps the bytes' time on the line as it
    // would on a serial line.
    void paceRequestBytes(std::size_t count) { paceBytes(count); }
    void paceRequestBytes(std::size_t count, std::chrono::steady_clock::time_point firstByteAt);

    // Sends an answer (paced when a line rate is set).
    void send(ByteView bytes);

    // Closes the instrument's side once `count` more answer bytes have gone.
    void vanishAfter(std::size_t count);
    // Closes the instrument's side now.
    void vanish();
    bool vanished() const { return fd_ < 0; }

    // 0 means full speed; 11520 is 115,200 baud 8N1.
    void setBytesPerSecond(double bytesPerSecond) { bytesPerSecond_ = bytesPerSecond; }
    double bytesPerSecond() const { return bytesPerSecond_; }

    // Drops every byte that arrives for `duration` (an instrument busy
    // restarting).
    void ignoreInputFor(std::chrono::milliseconds duration);

    static std::chrono::milliseconds defaultPatience() { return std::chrono::milliseconds(1000); }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<std::uint8_t> readByteBy(Clock::time_point deadline);
    std::optional<std::uint8_t> nextByte(std::optional<Clock::time_point> deadline,
                                         int wakeDescriptor);
    // Sleeps until input comes, `deadline` passes or `wakeDescriptor` is
    // readable, then takes in every byte there is. False when none came.
    bool fill(std::optional<Clock::time_point> deadline, int wakeDescriptor);
    void paceBytes(std::size_t count);
    // Sleeps until `until`; request bytes that come meanwhile have their
    // time of arrival noted.
    void sleepWatchingInput(Clock::time_point until);

    int fd_;
    const std::atomic<bool>& stopping_;
    double bytesPerSecond_ = 0;
    std::optional<std::size_t> vanishBudget_;
    std::optional<std::uint8_t> putBack_;
    std::chrono::steady_clock::time_point lineFreeAt_{};
    // When the request bytes not yet paced came: their time on the line
    // starts then (or once the line is free), not when they were read.
    std::optional<Clock::time_point> inputArrivedAt_;
    // Bytes taken off the line at once, read one by one: from inputAt_ to
    // inputEnd_.
    std::array<std::uint8_t, 4096> input_{};
    std::size_t inputAt_ = 0;
    std::size_t inputEnd_ = 0;
};

} // namespace tdl::sim
