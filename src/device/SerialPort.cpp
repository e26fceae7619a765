// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace tdl {
namespace {

// A read waits at most this long for the next byte (the line's VTIME of
// 0.1 s); polling first keeps the rule even on a line not configured yet.
constexpr int kSilenceMilliseconds = 100;
constexpr std::size_t kLargestSingleRead = 64 * 1024;
constexpr const char* kHungUp = "the instrument hung up";

std::string reason(int error) {
    return std::strerror(error);
}

} // namespace

std::unique_ptr<SerialPort> SerialPort::open(const std::string& path, PortOpenError& error) {
    const auto fail = [&](PortOpenError::Kind kind, std::string why, std::string message) {
        error = {kind, std::move(why), std::move(message)};
        return nullptr;
    };
    const auto inUse = [&] {
        return fail(PortOpenError::Kind::InUse, reason(EBUSY),
                    "the instrument at " + path + " is in use by another program");
    };
    // Non-blocking, so that neither a FIFO nor a modem line waiting for its
    // carrier holds the open.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int cause = errno;
        if (cause == EBUSY) {
            return inUse();
        }
        return fail(PortOpenError::Kind::System, reason(cause), reason(cause));
    }
    auto port = std::make_unique<SerialPort>(fd);
    // A regular file, a FIFO or /dev/null would take the protocol's bytes
    // as if they were a line; only a character device with terminal
    // attributes is one.
    struct stat status {};
    termios attributes{};
    if (::fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode) ||
        ::tcgetattr(fd, &attributes) != 0) {
        const std::string notATerminal = path + " is not a serial port";
        return fail(PortOpenError::Kind::NotATerminal, notATerminal, notATerminal);
    }
    // Root passes TIOCEXCL; the lock on the node holds for every program.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return inUse();
        }
        return fail(PortOpenError::Kind::System, reason(errno), reason(errno));
    }
    port->exclusive_ = ::ioctl(fd, TIOCEXCL) == 0;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        return fail(PortOpenError::Kind::System, reason(errno), reason(errno));
    }
    return port;
}

SerialPort::~SerialPort() {
    // The exclusive flag belongs to the terminal, not to this descriptor: a
    // pseudo-terminal whose other side stays open would keep refusing
    // everyone else after this close.
    if (exclusive_) {
        ::ioctl(fd_, TIOCNXCL);
    }
    ::close(fd_);
}

bool SerialPort::farEndHasHungUp() const {
    pollfd watch{fd_, POLLIN, 0};
    return ::poll(&watch, 1, 0) > 0 && (watch.revents & POLLHUP) != 0;
}

bool SerialPort::failAsHungUp(std::string& error, std::string why) {
    hungUp_ = true;
    error = std::move(why);
    return false;
}

std::optional<Bytes> SerialPort::read(std::uint64_t count, std::string& error) {
    return readUntilSilent(count, count, kSilenceMilliseconds, error);
}

std::optional<Bytes> SerialPort::readAnnounced(std::uint64_t count, std::uint64_t announced,
                                               std::chrono::milliseconds guard,
                                               std::string& error) {
    const auto guardMilliseconds =
        static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(guard.count(), 0, 1000));
    return readUntilSilent(count, announced, guardMilliseconds, error);
}

// The bytes before `announced` may each take the line's 0.1 s; after them,
// `guardMilliseconds` of silence ends the read.
std::optional<Bytes> SerialPort::readUntilSilent(std::uint64_t count, std::uint64_t announced,
                                                 int guardMilliseconds, std::string& error) {
    if (hungUp_) {
        error = kHungUp;
        return std::nullopt;
    }
    Bytes out;
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, kLargestSingleRead)));
    std::uint8_t buffer[4096];
    while (out.size() < count) {
        pollfd watch{fd_, POLLIN, 0};
        const int silence = out.size() < announced ? kSilenceMilliseconds : guardMilliseconds;
        const int ready = ::poll(&watch, 1, silence);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = reason(errno);
            return std::nullopt;
        }
        if (ready == 0) {
            break; // silence ends the read
        }
        const bool hangUpSignalled = (watch.revents & POLLHUP) != 0;
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(count - out.size(), sizeof buffer));
        const ssize_t got = ::read(fd_, buffer, wanted);
        if (got > 0) {
            out.insert(out.end(), buffer, buffer + got);
            continue;
        }
        if (got == 0) {
            // End of file is a hang-up (a pulled-out port, a closed far
            // end); without one it is VTIME running out on a silent line.
            if (hangUpSignalled || farEndHasHungUp()) {
                failAsHungUp(error, kHungUp);
                return std::nullopt;
            }
            break;
        }
        if (errno == EINTR || errno == EAGAIN) {
            continue;
        }
        const int cause = errno;
        if (hangUpSignalled || farEndHasHungUp()) {
            failAsHungUp(error, reason(cause));
            return std::nullopt;
        }
        error = reason(cause);
        return std::nullopt;
    }
    return out;
}

ByteChannel::LineSetup SerialPort::configureLine() {
    LineSetup setup;
    setup.hasLine = fd_ > 0;
    if (!setup.hasLine) {
        return setup;
    }
    termios attributes{};
    setup.readAttributesFailed = ::tcgetattr(fd_, &attributes) != 0;
    ::cfmakeraw(&attributes);
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = 1;
    // 8N1 without flow control. The receiver stays enabled and the modem
    // lines are ignored; the speed lives in c_cflag here, so it is set
    // after the flag word.
    attributes.c_cflag = CS8 | CREAD | CLOCAL;
    ::cfsetispeed(&attributes, B115200);
    ::cfsetospeed(&attributes, B115200);
    setup.writeAttributesFailed = ::tcsetattr(fd_, TCSANOW, &attributes) != 0;
    setup.flushFailed = ::tcflush(fd_, TCIOFLUSH) != 0;
    return setup;
}

bool SerialPort::write(ByteView bytes, std::string& error) {
    if (hungUp_) {
        error = kHungUp;
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (put > 0) {
            done += static_cast<std::size_t>(put);
            continue;
        }
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0 && errno == EAGAIN) {
            pollfd watch{fd_, POLLOUT, 0};
            ::poll(&watch, 1, kSilenceMilliseconds);
            continue;
        }
        if (put < 0) {
            const int cause = errno;
            if (farEndHasHungUp()) {
                return failAsHungUp(error, reason(cause));
            }
            error = reason(cause);
            return false;
        }
        error = "the port accepted no bytes";
        return false;
    }
    return true;
}

} // namespace tdl
