// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tdl {

// A descriptor that one thread makes readable to wake another that sleeps in
// poll(2) or watches it from an event loop. Signals given before the
// sleeper clears it are not lost; several of them wake it once.
class WakeSignal {
public:
    WakeSignal();
    ~WakeSignal();
    WakeSignal(const WakeSignal&) = delete;
    WakeSignal& operator=(const WakeSignal&) = delete;

    // Readable from notify() until clear(); -1 when none could be made.
    int descriptor() const { return fd_; }
    // Any thread.
    void notify();
    // Takes back every signal given so far.
    void clear();

private:
    int fd_;
};

} // namespace tdl
