// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LongOperation.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace tdl::test {

// The tests' side of long work: keeps every progress told and every wait
// asked for (and sleeps it, so that a peer on the line sees the pause), and
// is cancelled from the progress told once `cancelWhen` says so.
class RecordingOperation final : public LongOperation {
public:
    struct Step {
        std::size_t done = 0;
        std::size_t total = 0;
        std::size_t dataSize = 0;
    };

    void progressed(const OperationProgress& progress) override {
        steps.push_back({progress.done, progress.total, progress.data.size()});
        if (cancelWhen && cancelWhen(steps.size())) {
            cancel = true;
        }
    }
    [[nodiscard]] bool cancelled() const override { return cancel; }
    void wait(std::chrono::milliseconds duration) override {
        waits.push_back(duration);
        LongOperation::wait(duration);
    }

    // Given the number of steps told so far, including the one just told.
    std::function<bool(std::size_t steps)> cancelWhen;
    bool cancel = false;
    std::vector<Step> steps;
    std::vector<std::chrono::milliseconds> waits;
};

} // namespace tdl::test
