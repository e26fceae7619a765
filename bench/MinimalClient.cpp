// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinimalClient.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace tdl::bench {
namespace {

// Speaks the instrument's request-and-answer protocol over a raw serial port. Its exchanges are
// built on writeAll and readUpTo, which share the descriptor and the byte counter. An exchange
// writes a request, reads a fixed-size head and takes from it whether more bytes or further rounds
// follow. Track and list downloads repeat one unchanged request and keep no position, while the
// pilot data request carries values from the previous answer. A short head or a wrong type byte
// ends the exchange without a result.
constexpr std::size_t kSectorHead = 4;
constexpr std::size_t kSectorPayload = 255;
constexpr std::size_t kLineAnswer = 4;
constexpr const char* kClosingRecord = "SE050001DE2CEF";
constexpr std::size_t kListAnswer = 89;
constexpr std::size_t kListEndMarker = 49;
// After the end marker's length, what follows of a longer list answer comes
// at once.
constexpr int kListGuardMilliseconds = 20;
constexpr std::size_t kPilotRequest = 12;
constexpr std::size_t kPilotResponse = 11;
constexpr std::size_t kPilotRecord = 513;
constexpr std::uint8_t kPilotMoreData = 2;
constexpr std::uint8_t kPilotNoData = 4;

// The casts come before the shifts because a plain byte promotes to int, where 0x80 << 24 would
// reach the sign bit. Bytes 01 02 00 00 give 513.
std::uint32_t littleEndian32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

void putLittleEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

} // namespace

// When the open fails, fd_ stays negative and isOpen() reports it. O_NOCTTY keeps the port from
// becoming the process's controlling terminal.
MinimalClient::MinimalClient(const std::string& portPath)
    : fd_(::open(portPath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    if (fd_ < 0) {
        return;
    }
    termios attributes{};
    ::tcgetattr(fd_, &attributes);
    ::cfmakeraw(&attributes);
    // With VMIN 0 and VTIME 1 a read returns what is there, or 0 after a tenth of a second, so it
    // cannot block for good after poll.
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = 1;
    // This replaces all control flags, leaving no parity and one stop bit. It precedes the speed
    // calls because Linux keeps the speed in the same field.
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

// The kernel may take only part of the buffer, so the loop advances by what was taken. Bytes
// written before a failure stay counted.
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
        bytesExchanged_ += static_cast<std::uint64_t>(put);
    }
    return true;
}

// The timeout restarts with each chunk, so it limits the silence between chunks and not the whole
// read. Silence, end of file and errors all show up only as a short count.
std::size_t MinimalClient::readUpTo(std::uint8_t* bytes, std::size_t size,
                                    int silenceMilliseconds) {
    std::size_t got = 0;
    while (got < size) {
        pollfd watch{fd_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, silenceMilliseconds);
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
        bytesExchanged_ += static_cast<std::uint64_t>(n);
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
        // A length byte of 0 means the length is not announced: the read then asks for 255 bytes
        // and stops at silence.
        const std::size_t got = readUpTo(payload, head[3] == 0 ? sizeof payload : head[3]);
        data.insert(data.end(), payload, payload + got);
        // Tested after the append, so the last sector's payload is kept.
        if (head[1] == 0 && head[2] == 0) {
            return data;
        }
    }
}

std::optional<std::uint8_t> MinimalClient::measurementUnits() {
    const std::uint8_t request[] = {0x0D};
    std::uint8_t answer[2];
    if (!writeAll(request, sizeof request) || readUpTo(answer, sizeof answer) != sizeof answer) {
        return std::nullopt;
    }
    return answer[1];
}

std::optional<std::vector<std::uint16_t>> MinimalClient::listFlights() {
    const std::uint8_t request[] = {0x03, 0x05, 0x00, 0x00};
    std::vector<std::uint16_t> flights;
    std::uint8_t answer[kListAnswer];
    for (;;) {
        if (!writeAll(request, sizeof request) ||
            readUpTo(answer, kListEndMarker) != kListEndMarker || answer[0] != 0x05) {
            return std::nullopt;
        }
        // The read is split at 49 bytes so that an end marker costs only the short guard. A full
        // entry brings 40 more bytes, 49 + 40 = 89.
        const std::size_t got =
            kListEndMarker +
            readUpTo(answer + kListEndMarker, kListAnswer - kListEndMarker, kListGuardMilliseconds);
        if (got == kListEndMarker) {
            return flights;
        }
        if (got < 53) {
            return std::nullopt;
        }
        // Bytes 6 and 7 hold the number, high byte first: 01 02 is flight 258.
        flights.push_back(static_cast<std::uint16_t>(answer[6] << 8 | answer[7]));
        if (answer[1] == 0 && answer[2] == 0) {
            return flights;
        }
    }
}

std::optional<std::vector<std::uint8_t>> MinimalClient::readPilotData() {
    std::vector<std::uint8_t> record;
    std::uint8_t request[kPilotRequest] = {0x0E, 0x00};
    request[10] = 1; // status OK
    std::uint8_t response[kPilotResponse];
    for (;;) {
        if (!writeAll(request, sizeof request) ||
            readUpTo(response, sizeof response) != sizeof response || response[0] != 0x0E) {
            return std::nullopt;
        }
        // This status ends the loop before any chunk is read. If it comes first, the result is an
        // empty record, not a failure.
        if (response[9] == kPilotNoData) {
            return record;
        }
        const std::uint32_t length = littleEndian32(response + 5);
        // Checked before the resize, so a wrong length cannot grow the buffer: with 500 bytes
        // held, 13 more fit and 14 fail.
        if (record.size() + length > kPilotRecord) {
            return std::nullopt;
        }
        const std::size_t at = record.size();
        record.resize(at + length);
        if (readUpTo(record.data() + at, length) != length) {
            return std::nullopt;
        }
        if (response[9] != kPilotMoreData) {
            return record;
        }
        // The next request returns bytes 1 to 4 of the answer and the chunk's length. In the first
        // request these eight bytes are zero.
        std::copy(response + 1, response + 5, request + 2);
        putLittleEndian32(request + 6, length);
    }
}

bool MinimalClient::programFirmware(const std::vector<std::string>& lines) {
    std::vector<std::uint8_t> message;
    // Frames a text as 0x0B, its 16-bit number with the high byte first, the characters and a
    // closing zero.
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
    // The closing record takes the number after the last line, and no answer is awaited, so true
    // here means only that it was written.
    return send(kClosingRecord, lines.size());
}

} // namespace tdl::bench
