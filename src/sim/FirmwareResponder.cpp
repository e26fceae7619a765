// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/FirmwareResponder.h"

#include "protocol/FirmwareLineMessage.h"
#include "sim/DeviceInfoResponder.h"
#include "sim/SimLink.h"

#include <cctype>

namespace tdl::sim {
namespace {

// Longer than any S-record line (at most 4 + 2 * 255 characters).
constexpr std::size_t kLongestLine = 600;

// Value of a hex digit in either case, or -1 for another character: 'b' gives 11. The casts matter
// because isdigit and toupper are undefined for negative char values.
int nibble(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
        return c - '0';
    }
    const int upper = std::toupper(static_cast<unsigned char>(c));
    return upper >= 'A' && upper <= 'F' ? upper - 'A' + 10 : -1;
}

} // namespace

bool FirmwareResponder::accepts(std::uint8_t command) const {
    return command == FirmwareLineMessage::kCommand;
}

// Index and status change under one lock, so handle cannot pair a new index with the old status.
void FirmwareResponder::setRejectLine(std::optional<std::size_t> index, std::uint8_t status) {
    const std::lock_guard lock(mutex_);
    rejectLine_ = index;
    rejectStatus_ = status;
}

void FirmwareResponder::setSilentFromLine(std::optional<std::size_t> index) {
    const std::lock_guard lock(mutex_);
    silentFromLine_ = index;
}

void FirmwareResponder::setNewFirmwareVersion(std::optional<std::uint16_t> version) {
    const std::lock_guard lock(mutex_);
    newVersion_ = version;
}

std::vector<std::uint16_t> FirmwareResponder::lineNumbers() const {
    const std::lock_guard lock(mutex_);
    return numbers_;
}

std::vector<std::string> FirmwareResponder::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::uint16_t> FirmwareResponder::closingNumbers() const {
    const std::lock_guard lock(mutex_);
    return closingNumbers_;
}

// The count byte and all bytes after it must add up to 0xFF in their low eight bits. For
// S9030000FC, 03 + 00 + 00 + FC is FF, and the count 3 gives 3 * 2 + 4 = 10 characters, the line's
// length.
bool FirmwareResponder::checksumHolds(const std::string& line) {
    // Six characters hold the type, the count and one byte more; the even length lets the loop
    // read line[i + 1].
    if (line.size() < 6 || line.size() % 2 != 0 || line[0] != 'S') {
        return false;
    }
    unsigned sum = 0;
    for (std::size_t i = 2; i < line.size(); i += 2) {
        const int high = nibble(line[i]);
        const int low = nibble(line[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        sum += static_cast<unsigned>(high * 16 + low);
    }
    // The loop has already found these two digits valid, so neither is -1 here.
    const unsigned count = static_cast<unsigned>(nibble(line[2]) * 16 + nibble(line[3]));
    return count * 2 + 4 == line.size() && (sum & 0xFF) == 0xFF;
}

std::optional<std::string> FirmwareResponder::readLine(SimLink& link, std::uint16_t& number) {
    const auto firstByteAt = std::chrono::steady_clock::now();
    const std::optional<std::uint8_t> high = link.readByte(SimLink::defaultPatience());
    const std::optional<std::uint8_t> low =
        high ? link.readByte(SimLink::defaultPatience()) : std::nullopt;
    if (!low) {
        return std::nullopt;
    }
    number = static_cast<std::uint16_t>((*high << 8) | *low);
    std::string line;
    // Text that reaches the limit without a terminator gives none, so a stream of stray bytes
    // cannot grow the line for ever.
    while (line.size() < kLongestLine) {
        const std::optional<std::uint8_t> byte = link.readByte(SimLink::defaultPatience());
        if (!byte) {
            return std::nullopt;
        }
        if (*byte == FirmwareLineMessage::kTerminator) {
            link.paceRequestBytes(FirmwareLineMessage::kTextOffset + line.size() + 1, firstByteAt);
            return line;
        }
        line.push_back(static_cast<char>(*byte));
    }
    return std::nullopt;
}

void FirmwareResponder::handle(std::uint8_t, SimLink& link) {
    std::uint16_t wireNumber = 0;
    const std::optional<std::string> text = readLine(link, wireNumber);
    // A line cut short gets no answer and is not recorded.
    if (!text) {
        return;
    }
    const std::string& line = *text;
    // A closing record gets no status and stays out of the received lines. The inner block frees
    // the mutex before restart, which locks it again; holding it would deadlock.
    if (line == FirmwareLineMessage::kClosingRecord) {
        {
            const std::lock_guard lock(mutex_);
            closingNumbers_.push_back(wireNumber);
        }
        restart(link);
        return;
    }
    std::uint8_t status = 0;
    {
        const std::lock_guard lock(mutex_);
        // Taken before the line is added: with 10 lines from earlier sessions, sessionStart_ is 10
        // and the next line has index 0.
        const std::size_t index = numbers_.size() - sessionStart_;
        numbers_.push_back(wireNumber);
        lines_.push_back(line);
        // Silence lasts from this index until the next restart and wins over a rejection. The line
        // is still recorded, and the session no longer counts as complete.
        if (silentFromLine_ && index >= *silentFromLine_) {
            rejectedSinceRestart_ = true;
            return;
        }
        // The set status replaces the checksum test for this line, even when it is 0.
        if (rejectLine_ && index == *rejectLine_) {
            status = rejectStatus_;
        } else if (!checksumHolds(line)) {
            status = kBadChecksum;
        }
        if (status != 0) {
            rejectedSinceRestart_ = true;
        }
    }
    // Sent with the mutex free, so a slow link does not hold up threads that read the lists or set
    // faults.
    link.send(FirmwareLineMessage::encodeStatus(wireNumber, status));
}

void FirmwareResponder::restart(SimLink& link) {
    bool complete = false;
    std::optional<std::uint16_t> version;
    {
        const std::lock_guard lock(mutex_);
        // A closing record with no lines before it is not a complete update and leaves the version
        // alone.
        complete = !rejectedSinceRestart_ && numbers_.size() > sessionStart_;
        version = newVersion_;
        // Only the start moves: fault indexes count from 0 again while the lists keep the lines of
        // every session.
        sessionStart_ = numbers_.size();
        rejectedSinceRestart_ = false;
    }
    ++restarts_;
    link.ignoreInputFor(std::chrono::milliseconds(restartMs_.load()));
    if (complete && version) {
        deviceInfo_.setFirmwareVersion(*version);
    }
    // Runs without the mutex, so the observer may call methods such as lineNumbers() that lock it.
    if (answeringAgain_) {
        answeringAgain_();
    }
}

} // namespace tdl::sim
