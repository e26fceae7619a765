// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qt/BackgroundTask.h"

#include "support/Log.h"

#include <QMetaObject>
#include <atomic>
#include <exception>

namespace tdl {

// Carries work from the main thread to a worker and its result back through the event loop. A
// single waiting slot holds the next job, so a newer start() replaces one not yet begun. The mutex
// guards that slot, the running operation and the stop flag, while the generation number lets the
// main thread recognise results that are out of date.
class BackgroundTask::Operation final : public LongOperation {
public:
    [[nodiscard]] bool cancelled() const override { return cancelled_.load(); }
    void cancel() { cancelled_.store(true); }

private:
    std::atomic<bool> cancelled_{false};
};

BackgroundTask::BackgroundTask(QObject* parent) : QObject(parent), thread_([this] { runJobs(); }) {}

BackgroundTask::~BackgroundTask() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.reset();
        if (running_) {
            running_->cancel();
        }
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundTask::start(Work work) {
    busy_ = true;
    {
        const std::lock_guard lock(mutex_);
        if (running_) {
            running_->cancel();
        }
        waiting_ = Job{std::move(work), ++generation_};
    }
    wake_.notify_one();
}

void BackgroundTask::cancel() {
    busy_ = false;
    const std::lock_guard lock(mutex_);
    ++generation_;
    waiting_.reset();
    if (running_) {
        running_->cancel();
    }
}

void BackgroundTask::runJobs() {
    while (true) {
        Job job;
        std::shared_ptr<Operation> operation;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_; });
            if (stopping_) {
                return;
            }
            job = std::move(*waiting_);
            waiting_.reset();
            operation = std::make_shared<Operation>();
            running_ = operation;
        }
        Done done;
        try {
            done = job.work(*operation);
        } catch (const std::exception& error) {
            // The result stays empty, yet it is still delivered, so that busy() ends after a
            // failure too.
            Log::writef("Background work failed: %s", error.what());
        }
        {
            const std::lock_guard lock(mutex_);
            running_.reset();
        }
        if (operation->cancelled()) {
            continue;
        }
        // Queued on this object: a call still waiting when it is destroyed
        // is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, generation = job.generation, done = std::move(done)] {
                deliver(generation, done);
            },
            Qt::QueuedConnection);
    }
}

void BackgroundTask::deliver(std::uint64_t generation, const Done& done) {
    // Catches what the cancelled flag cannot: a cancel() or start() that came after running_ was
    // reset or while this call was queued. The generation is read without the mutex because only
    // the main thread changes it.
    if (generation != generation_) {
        return;
    }
    // Cleared before the result runs, so that a start() made from done() leaves busy() true.
    busy_ = false;
    if (done) {
        done();
    }
}

} // namespace tdl
