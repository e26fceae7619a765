// SPDX-License-Identifier: GPL-3.0-or-later
#include "Interruption.h"

#include <unistd.h>

namespace tdl::cli {
namespace {

// Makes the first SIGINT or SIGTERM leave only a mark for the download to look at, and the second
// end the process. The constructor installs noteSignal and keeps the former actions, which the
// destructor restores. The mark is not cleared there, so requested() stays true afterwards.
volatile std::sig_atomic_t receivedSignal = 0;

constexpr char kNotice[] = "\ntdl-cli: stopping once the instrument has sent the rest of the "
                           "flight (interrupt again to leave at once)\n";

void noteSignal(int number) {
    // Only _exit and write are called in here because both may be used inside a signal handler,
    // unlike exit or printf.
    if (receivedSignal != 0) {
        ::_exit(128 + number);
    }
    receivedSignal = number;
    if (::write(STDERR_FILENO, kNotice, sizeof kNotice - 1) < 0) {
        return; // nowhere to say it
    }
}

} // namespace

Interruption::Interruption() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

Interruption::~Interruption() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool Interruption::requested() {
    return receivedSignal != 0;
}

int Interruption::exitStatus() {
    return 128 + receivedSignal;
}

} // namespace tdl::cli
