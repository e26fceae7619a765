// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LongOperation.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tdl::test {

// Holds work on another thread (a slow score) until the test lets it
// through, or until its operation is cancelled.
class ScoreGate {
public:
    // True when let through; false when cancelled while held.
    [[nodiscard]] bool hold(const LongOperation& operation) {
        std::unique_lock lock(mutex_);
        ++entered_;
        while (passes_ == 0 && !open_) {
            if (operation.cancelled()) {
                ++cancelled_;
                return false;
            }
            changed_.wait_for(lock, std::chrono::milliseconds(2));
        }
        if (!open_) {
            --passes_;
        }
        return true;
    }

    void letOneThrough() {
        const std::lock_guard lock(mutex_);
        ++passes_;
        changed_.notify_all();
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    [[nodiscard]] int entered() const {
        const std::lock_guard lock(mutex_);
        return entered_;
    }
    [[nodiscard]] int cancelled() const {
        const std::lock_guard lock(mutex_);
        return cancelled_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int passes_ = 0;
    bool open_ = false;
    int entered_ = 0;
    int cancelled_ = 0;
};

} // namespace tdl::test
