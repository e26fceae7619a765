// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>

namespace tdl::cli {

// While one lives, an interrupt (SIGINT, Ctrl-C) or a request to terminate
// (SIGTERM) does not end the program at once: it is noted, and the track
// download under way stops once it has asked the instrument for the rest of
// its run of sectors (left in the middle, the run may go on into the next
// program's download). A second one ends the program at once.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // True once a signal came while one lived.
    [[nodiscard]] static bool requested();
    // 128 plus the number of the signal that came, as a shell reports it.
    [[nodiscard]] static int exitStatus();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace tdl::cli
