#include "device/SerialPort.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tdl {
namespace {

// A read waits at most this long for the next byte (the line's VTIME of
// 0.1 s); polling first keeps the rule even on a line not configured yet.
constexpr int kSilenceMilliseconds = 100;
constexpr std::size_t kLargestSingleRead = 64 * 1024;

std::string reason(int error) {
    return std::strerror(error);
}

} // namespace

std::unique_ptr<SerialPort> SerialPort::open(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = reason(errno);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        error = reason(errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<SerialPort>(fd);
}

SerialPort::~SerialPort() {
    ::close(fd_);
}

std::optional<Bytes> SerialPort::read(std::uint64_t count, std::string& error) {
    Bytes out;
    out.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(count, kLargestSingleRead)));
    std::uint8_t buffer[4096];
    while (out.size() < count) {
        pollfd watch{fd_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, kSilenceMilliseconds);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = reason(errno);
            return std::nullopt;
        }
        if (ready == 0) {
            break; // 0.1 s of silence ends the read
        }
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(count - out.size(), sizeof buffer));
        const ssize_t got = ::read(fd_, buffer, wanted);
        if (got > 0) {
            out.insert(out.end(), buffer, buffer + got);
            continue;
        }
        if (got == 0) {
            break; // no byte within VTIME, or the far end has hung up
        }
        if (errno == EINTR || errno == EAGAIN) {
            continue;
        }
        error = reason(errno);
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
        error = put < 0 ? reason(errno) : std::string("the port accepted no bytes");
        return false;
    }
    return true;
}

} // namespace tdl
