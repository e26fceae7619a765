// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LongOperation.h"

#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tdl {

// One piece of work at a time on a thread of its own, for work that touches
// nothing of the window (a contest score): the work runs there and hands
// back what is to happen on the main thread, which runs in a queued call.
// Starting new work cancels the old (through its LongOperation's
// cancelled()) and drops whatever it hands back, so a result never arrives
// for something no longer wanted. start(), cancel() and busy() belong to the
// main thread. Destroying the task cancels the work and waits for it, which
// is short for work that asks cancelled() between its steps.
class BackgroundTask final : public QObject {
    Q_OBJECT

public:
    // What happens on the main thread with the work's result; empty for
    // nothing.
    using Done = std::function<void()>;
    // Runs on the task's thread.
    using Work = std::function<Done(const LongOperation& operation)>;

    explicit BackgroundTask(QObject* parent = nullptr);
    ~BackgroundTask() override;

    void start(Work work);
    // Cancels the running and the waiting work; neither hands anything back.
    void cancel();
    // From start() until the work's result has been handed over or the work
    // was cancelled.
    [[nodiscard]] bool busy() const { return busy_; }

private:
    class Operation;
    struct Job {
        Work work;
        std::uint64_t generation = 0;
    };

    void runJobs();
    void deliver(std::uint64_t generation, const Done& done);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> waiting_;
    std::shared_ptr<Operation> running_;
    bool stopping_ = false;
    // Main thread only: what start() and cancel() last gave out.
    std::uint64_t generation_ = 0;
    bool busy_ = false;
    // Last, so that it starts after everything it reads.
    std::thread thread_;
};

} // namespace tdl
