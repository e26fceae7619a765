// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/SimRequestHandler.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tdl::sim {

class DeviceInfoResponder;

// Answers firmware lines (0B, the line number, the text, 00): status 0 for
// a line whose S-record checksum holds, a non-zero status otherwise. On the
// closing record the instrument restarts: it takes no input for a moment
// and then reports the new firmware version, when one is set and every line
// since the last restart was accepted.
class FirmwareResponder final : public SimRequestHandler {
public:
    static constexpr std::uint8_t kBadChecksum = 2;

    explicit FirmwareResponder(DeviceInfoResponder& deviceInfo) : deviceInfo_(deviceInfo) {}

    bool accepts(std::uint8_t command) const override;
    void handle(std::uint8_t command, SimLink& link) override;

    // Faults, counted by the lines received since the last restart (from 0).
    void setRejectLine(std::optional<std::size_t> index, std::uint8_t status = 5);
    void setSilentFromLine(std::optional<std::size_t> index);

    void setNewFirmwareVersion(std::optional<std::uint16_t> version);
    void setRestartDuration(std::chrono::milliseconds duration) { restartMs_ = duration.count(); }
    // Called on the instrument's thread at the end of every restart, when
    // the instrument answers again (with its new version, if it has one).
    // Set before the instrument starts.
    void setRestartObserver(std::function<void()> answeringAgain) {
        answeringAgain_ = std::move(answeringAgain);
    }

    // Wire numbers of every line received, in order.
    std::vector<std::uint16_t> lineNumbers() const;
    // The text of every line received, in order.
    std::vector<std::string> lines() const;
    // Wire numbers that came with closing records, in order.
    std::vector<std::uint16_t> closingNumbers() const;
    int restarts() const { return restarts_.load(); }

    // The checksum test the instrument applies.
    static bool checksumHolds(const std::string& line);

private:
    // The rest of a line request: number and text, paced as one request
    // that began when its command byte came.
    static std::optional<std::string> readLine(SimLink& link, std::uint16_t& number);
    void restart(SimLink& link);

    DeviceInfoResponder& deviceInfo_;
    mutable std::mutex mutex_;
    std::optional<std::size_t> rejectLine_;
    std::uint8_t rejectStatus_ = 5;
    std::optional<std::size_t> silentFromLine_;
    std::optional<std::uint16_t> newVersion_;
    std::atomic<long> restartMs_{500};
    std::vector<std::uint16_t> numbers_;
    std::vector<std::string> lines_;
    std::vector<std::uint16_t> closingNumbers_;
    std::size_t sessionStart_ = 0; // first line since the last restart
    bool rejectedSinceRestart_ = false;
    std::atomic<int> restarts_{0};
    std::function<void()> answeringAgain_;
};

} // namespace tdl::sim
