// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinimalClient.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tdl::bench {
namespace {

constexpr std::size_t kSectorHead = 4;
constexpr std::size_t kSectorPayload = 255;
constexpr std::size_t kLineAnswer = 4;
constexpr const char* kClosingRecord = "SE050001DE2CEF";
constexpr int kSilenceMilliseconds = 100;

} // namespace

MinimalClient::MinimalClient(const std::string& portPath)
    : fd_(::open(portPath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (fd_ < 0) {
        return;
    }
    termios attributes{};
    ::tcgetattr(fd_, &attributes);
    ::cfmakeraw(&attributes);
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = 1;
    attributes.c_cflag = CS8 | CREAD | CLOCAL;
    ::cfsetispeed(&attributes, B115200);
    ::cfsetospeed(&attributes, B115200);
    ::tcsetattr(fd_, TCSANOW, &attributes);
    ::tcflush(fd_, TCIOFLUSH);
}

MinimalClient::~MinimalClient() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool MinimalClient::writeAll(const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd_, bytes, size);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

std::size_t MinimalClient::readUpTo(std::uint8_t* bytes, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        pollfd watch{fd_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, kSilenceMilliseconds);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            break;
        }
        const ssize_t n = ::read(fd_, bytes + got, size - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::optional<std::vector<std::uint8_t>> MinimalClient::downloadTrack(std::uint16_t flight) {
    const std::uint8_t request[] = {0x03, 0x03, static_cast<std::uint8_t>(flight >> 8),
                                    static_cast<std::uint8_t>(flight)};
    std::vector<std::uint8_t> data;
    std::uint8_t head[kSectorHead];
    std::uint8_t payload[kSectorPayload];
    for (;;) {
        if (!writeAll(request, sizeof request) || readUpTo(head, sizeof head) != sizeof head ||
            head[0] != 0x04) {
            return std::nullopt;
        }
        const std::size_t got = readUpTo(payload, sizeof payload);
        const std::size_t kept = head[3] == 0 || head[3] > got ? got : head[3];
        data.insert(data.end(), payload, payload + kept);
        if (head[1] == 0 && head[2] == 0) {
            return data;
        }
    }
}

bool MinimalClient::programFirmware(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> message;
    const auto send = [&](const std::string& text, std::size_t number) {
        message.assign(
            {0x0B, static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)});
        message.insert(message.end(), text.begin(), text.end());
        message.push_back(0);
        return writeAll(message.data(), message.size());
    };
    std::uint8_t answer[kLineAnswer];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!send(lines[i], i) || readUpTo(answer, sizeof answer) != sizeof answer ||
            answer[3] != 0) {
            return false;
        }
    }
    return send(kClosingRecord, lines.size());
}

} // namespace tdl::bench
