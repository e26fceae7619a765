// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SimLink.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tdl::sim {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kPaceChunk = 32;
// The longest sleep between two looks at the stop flag.
constexpr Clock::duration kStopCheck = std::chrono::milliseconds(20);
// A wake-up this much late after a request's time on the line does not
// delay the answer: on a line the answer follows the request at once.
constexpr Clock::duration kWakeSlack = std::chrono::milliseconds(1);

timespec timespecOf(Clock::duration duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration);
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(duration - seconds);
    return timespec{static_cast<time_t>(seconds.count()), static_cast<long>(nanoseconds.count())};
}

} // namespace

SimLink::SimLink(int masterFd, const std::atomic<bool>& stopping)
    : fd_(masterFd), stopping_(stopping) {}

std::optional<std::uint8_t> SimLink::readByte(std::chrono::milliseconds patience) {
    return readByteBy(Clock::now() + patience);
}

std::optional<std::uint8_t> SimLink::waitForRequest(int wakeDescriptor) {
    return nextByte(std::nullopt, wakeDescriptor);
}

std::optional<std::uint8_t> SimLink::readByteBy(Clock::time_point deadline) {
    return nextByte(deadline, -1);
}

std::optional<std::uint8_t> SimLink::nextByte(std::optional<Clock::time_point> deadline,
                                              int wakeDescriptor) {
    if (putBack_) {
        return std::exchange(putBack_, std::nullopt);
    }
    if (inputAt_ == inputEnd_ && !fill(deadline, wakeDescriptor)) {
        return std::nullopt;
    }
    if (fd_ < 0 || stopping_.load()) {
        return std::nullopt;
    }
    return input_[inputAt_++];
}

bool SimLink::fill(std::optional<Clock::time_point> deadline, int wakeDescriptor) {
    while (fd_ >= 0 && !stopping_.load()) {
        // The exact time left: a wait rounded down to whole milliseconds
        // would end early and spin through its last fraction. Without a
        // deadline, only a wake-up ends the sleep (or a look at the stop
        // flag when there is nothing to wake it).
        std::optional<timespec> wait;
        if (deadline) {
            const Clock::duration left =
                std::max(*deadline - Clock::now(), Clock::duration::zero());
            wait = timespecOf(std::min(left, kStopCheck));
        } else if (wakeDescriptor < 0) {
            wait = timespecOf(kStopCheck);
        }
        // poll(2) skips the negative descriptor of a missing wake-up.
        pollfd watch[] = {{fd_, POLLIN, 0}, {wakeDescriptor, POLLIN, 0}};
        const int ready = ::ppoll(watch, 2, wait ? &*wait : nullptr, nullptr);
        if (ready > 0 && (watch[1].revents & POLLIN) != 0) {
            return false;
        }
        if (ready > 0 && watch[0].revents != 0) {
            const ssize_t got = ::read(fd_, input_.data(), input_.size());
            if (got > 0) {
                inputAt_ = 0;
                inputEnd_ = static_cast<std::size_t>(got);
                if (!inputArrivedAt_) {
                    inputArrivedAt_ = Clock::now();
                }
                return true;
            }
            if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                // EIO while no host holds the port open: wait for one.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (deadline && Clock::now() >= *deadline) {
            return false;
        }
    }
    return false;
}

std::optional<Bytes> SimLink::readExact(std::size_t count, std::chrono::milliseconds patience) {
    Bytes out;
    out.reserve(count);
    while (out.size() < count) {
        const std::optional<std::uint8_t> byte = readByte(patience);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
    }
    paceBytes(count);
    return out;
}

std::optional<Bytes> SimLink::readUntil(std::uint8_t terminator, std::size_t limit,
                                        std::chrono::milliseconds patience) {
    Bytes out;
    while (out.size() < limit) {
        const std::optional<std::uint8_t> byte = readByte(patience);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
        if (*byte == terminator) {
            paceBytes(out.size());
            return out;
        }
    }
    return std::nullopt;
}

void SimLink::paceBytes(std::size_t count) {
    const std::optional<Clock::time_point> arrived = std::exchange(inputArrivedAt_, std::nullopt);
    if (bytesPerSecond_ <= 0) {
        return;
    }
    const auto start = std::max(arrived.value_or(Clock::now()), lineFreeAt_);
    lineFreeAt_ = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(count / bytesPerSecond_));
    std::this_thread::sleep_until(lineFreeAt_);
}

void SimLink::paceRequestBytes(std::size_t count, Clock::time_point firstByteAt) {
    inputArrivedAt_.reset();
    if (bytesPerSecond_ <= 0) {
        return;
    }
    const auto start = std::max(firstByteAt, lineFreeAt_);
    lineFreeAt_ = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(count / bytesPerSecond_));
    std::this_thread::sleep_until(lineFreeAt_);
}

void SimLink::send(ByteView bytes) {
    // The answer's bytes follow each other on the line from the moment it
    // begins: a late wake-up between two chunks delays no later byte.
    if (inputAt_ == inputEnd_ && !putBack_) {
        inputArrivedAt_.reset(); // what came before was answered
    }
    const auto now = Clock::now();
    const bool justLate = now > lineFreeAt_ && now - lineFreeAt_ < kWakeSlack;
    const auto begins = justLate ? lineFreeAt_ : std::max(now, lineFreeAt_);
    std::size_t done = 0;
    while (done < bytes.size() && fd_ >= 0) {
        std::size_t chunk = bytes.size() - done;
        if (bytesPerSecond_ > 0) {
            chunk = std::min(chunk, kPaceChunk);
        }
        if (vanishBudget_) {
            chunk = std::min(chunk, *vanishBudget_);
            if (chunk == 0) {
                vanish();
                return;
            }
        }
        const ssize_t put = ::write(fd_, bytes.data() + done, chunk);
        if (put < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                pollfd watch{fd_, POLLOUT, 0};
                ::poll(&watch, 1, 20);
                continue;
            }
            return;
        }
        done += static_cast<std::size_t>(put);
        if (vanishBudget_) {
            *vanishBudget_ -= static_cast<std::size_t>(put);
        }
        if (bytesPerSecond_ > 0) {
            lineFreeAt_ = begins + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(done / bytesPerSecond_));
            sleepWatchingInput(lineFreeAt_);
        }
    }
    if (vanishBudget_ && *vanishBudget_ == 0) {
        vanish();
    }
}

void SimLink::sleepWatchingInput(Clock::time_point until) {
    // The host may send its next request as soon as the last chunk has come,
    // before that chunk's time on the line is over.
    while (!inputArrivedAt_ && inputAt_ == inputEnd_ && fd_ >= 0) {
        const Clock::duration left = until - Clock::now();
        if (left <= Clock::duration::zero()) {
            break;
        }
        const timespec wait = timespecOf(left);
        pollfd watch{fd_, POLLIN, 0};
        const int ready = ::ppoll(&watch, 1, &wait, nullptr);
        if (ready > 0 && (watch.revents & POLLIN) != 0) {
            inputArrivedAt_ = Clock::now();
        } else if (ready != 0) {
            break; // no host on the line, or an error: a plain sleep
        }
    }
    std::this_thread::sleep_until(until);
}

void SimLink::vanishAfter(std::size_t count) {
    vanishBudget_ = count;
    if (count == 0) {
        vanish();
    }
}

void SimLink::vanish() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void SimLink::ignoreInputFor(std::chrono::milliseconds duration) {
    const auto until = Clock::now() + duration;
    while (Clock::now() < until && fd_ >= 0 && !stopping_.load()) {
        readByteBy(until);
    }
}

} // namespace tdl::sim
