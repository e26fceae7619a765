// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <chrono>
#include <cstddef>
#include <thread>

namespace tdl {

// How far a long piece of work has come: `done` of `total` units (bytes of a
// track, lines of a firmware image; `total` 0 when it is not known in
// advance) and, for a track, the data received so far (valid during the
// call only).
struct OperationProgress {
    std::size_t done = 0;
    std::size_t total = 0;
    ByteView data;
};

// The one seam between long work in the core (a track download, a firmware
// programming, a run over many flights) and whoever started it: the work
// reports its progress, asks between its steps whether it is to stop, and
// waits only through `wait`, so that a window can keep painting meanwhile.
// The window, the command line and tests each implement it once; this base
// reports nowhere, never stops and sleeps.
class LongOperation {
public:
    LongOperation() = default;
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;
    virtual ~LongOperation() = default;

    virtual void progressed(const OperationProgress& progress) { (void)progress; }
    [[nodiscard]] virtual bool cancelled() const { return false; }
    virtual void wait(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }
};

} // namespace tdl
