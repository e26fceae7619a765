// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WakeSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tdl {

WakeSignal::WakeSignal() : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

WakeSignal::~WakeSignal() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void WakeSignal::notify() {
    const std::uint64_t one = 1;
    // Fails only when the counter is full, and then the descriptor is
    // readable already.
    [[maybe_unused]] const ssize_t put = ::write(fd_, &one, sizeof one);
}

void WakeSignal::clear() {
    std::uint64_t count = 0;
    // Non-blocking: nothing to take back reads as EAGAIN.
    [[maybe_unused]] const ssize_t got = ::read(fd_, &count, sizeof count);
}

} // namespace tdl
