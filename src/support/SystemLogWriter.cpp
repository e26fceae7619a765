// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SystemLogWriter.h"

#include "support/CFormat.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

namespace tdl {
namespace {

using Clock = std::chrono::steady_clock;

// Facility and severity share one number, 8 | 1 << 0 | 4 being 13, so a header starts with "<13>".
constexpr int kPriority = LOG_USER | LOG_NOTICE;
// How long the queue is still sent at exit while the reader takes it.
constexpr std::chrono::seconds kExitDrain{3};
// Bounds a single wait in deliver, so that the stall limit and the exit deadline are looked at
// again regularly.
constexpr int kPollInterval = 50; // milliseconds

} // namespace

// The cache is per thread because headers are made both by threads that write lines and by the
// sending thread; this way it needs no lock.
std::string SystemLogWriter::header() {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The head changes once a second; working out the local time for every
    // line would cost more than the line.
    thread_local std::time_t cachedSecond = -1;
    thread_local std::string cached;
    const std::time_t now = std::time(nullptr);
    if (now != cachedSecond) {
        tm local{};
        localtime_r(&now, &local);
        cached = cformat("<%d>%s %2d %02d:%02d:%02d tdl[%d]: ", kPriority,
                         kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec, static_cast<int>(::getpid()));
        cachedSecond = now;
    }
    return cached;
}

// Sets the stop flag and its deadline under the queue's lock, wakes the thread and joins it before
// closing the socket, because the thread goes on sending what is queued until then.
SystemLogWriter::~SystemLogWriter() {
    {
        const std::lock_guard lock(queueMutex_);
        stopping_ = true;
        stopDeadline_ = Clock::now() + kExitDrain;
    }
    queued_.notify_all();
    if (thread_.joinable()) {
        // A child made by fork has the object but not the thread.
        if (owner_ == ::getpid()) {
            thread_.join();
        } else {
            thread_.detach();
        }
    }
    if (dropped_ > 0) {
        std::fprintf(stderr, "tdl: %zu log lines did not reach the system log\n", dropped_);
    }
    const std::lock_guard lock(socketMutex_);
    closeLocked();
}

void SystemLogWriter::setPath(std::string path) {
    {
        std::unique_lock lock(queueMutex_);
        queuedBytes_ = 0;
        queue_.clear();
        // run() signals `emptied_` only when it finds the queue empty, so the queue is cleared
        // before this wait. Waiting for the line in flight keeps its outcome from altering the
        // state reset below.
        emptied_.wait(lock, [this] { return !sending_; });
        stuck_ = false;
        dropped_ = 0;
    }
    const std::lock_guard lock(socketMutex_);
    closeLocked();
    path_ = std::move(path);
    // Lifts the retry interval, so the next line tries the new path at once.
    attempted_ = false;
}

// An open socket counts as ready without being tested; a reader that has gone shows only when
// something is sent.
bool SystemLogWriter::ready() {
    const std::lock_guard lock(socketMutex_);
    return fd_ >= 0 || connectLocked();
}

void SystemLogWriter::push(std::string datagram, std::uint64_t line) {
    {
        const std::lock_guard lock(queueMutex_);
        // A datagram that would take the queue past its limit is dropped here, so the caller never
        // waits for the reader.
        if (queuedBytes_ + datagram.size() > kQueueLimit) {
            countDroppedLocked(line);
            return;
        }
        start();
        queuedBytes_ += datagram.size();
        queue_.push_back({std::move(datagram), {}, line});
    }
    queued_.notify_one();
}

void SystemLogWriter::pushJob(Job job, std::uint64_t line) {
    {
        const std::lock_guard lock(queueMutex_);
        // The text of a job does not exist yet and its size is unknown, so jobs are limited by
        // number and add nothing to queuedBytes_.
        if (queuedJobs_ == kJobLimit) {
            countDroppedLocked(line);
            return;
        }
        start();
        ++queuedJobs_;
        queue_.push_back({{}, std::move(job), line});
    }
    queued_.notify_one();
}

// Called with queueMutex_ held, so two callers cannot both create the thread. The process id is
// kept for the destructor, which must not join in a forked child.
void SystemLogWriter::start() {
    if (!thread_.joinable()) {
        owner_ = ::getpid();
        thread_ = std::thread([this] { run(); });
    }
}

bool SystemLogWriter::drain(std::chrono::milliseconds limit) {
    std::unique_lock lock(queueMutex_);
    // The queue alone is not enough: run() takes an entry off before sending it. A stuck reader
    // ends the wait too.
    return emptied_.wait_for(lock, limit,
                             [this] { return (queue_.empty() && !sending_) || stuck_; });
}

std::size_t SystemLogWriter::droppedLines() const {
    const std::lock_guard lock(queueMutex_);
    return dropped_;
}

void SystemLogWriter::run() {
    std::unique_lock lock(queueMutex_);
    for (;;) {
        queued_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        // Reached with an empty queue only when stopping, so everything queued is still handled
        // before the thread ends.
        if (queue_.empty()) {
            return;
        }
        Datagram next = std::move(queue_.front());
        queue_.pop_front();
        queuedBytes_ -= next.text.size();
        // Set under the same lock as the removal, so no waiter sees an empty queue while its last
        // line is still on the way.
        sending_ = true;
        const bool isJob = static_cast<bool>(next.job);
        // Sending can wait for the reader; without the lock, other threads can keep queueing.
        lock.unlock();
        if (isJob) {
            next.job(
                [this, line = next.line](const std::string& text) { return sendOne(text, line); });
            // What the line was made from goes before the next one is taken.
            next.job = nullptr;
        } else {
            sendOne(next.text, next.line);
        }
        lock.lock();
        if (isJob) {
            // A running job still counts towards the limit. sendOne may have reset the count to 0
            // meanwhile, and the minimum keeps it from wrapping below zero.
            queuedJobs_ -= std::min<std::size_t>(queuedJobs_, 1);
        }
        sending_ = false;
        if (queue_.empty()) {
            emptied_.notify_all();
        }
    }
}

// Works in two modes. Normally deliver gives the reader time to make room; once a line has failed,
// stuck_ makes later lines try without waiting until one gets through. The flags are copied and
// the lock released, because the methods called next lock queueMutex_ themselves.
bool SystemLogWriter::sendOne(const std::string& text, std::uint64_t line) {
    bool wasStuck = false;
    bool toReport = false;
    {
        const std::lock_guard lock(queueMutex_);
        wasStuck = stuck_;
        toReport = dropped_ > 0;
    }
    if (toReport && !wasStuck) {
        reportDropped();
    }
    const bool sent = wasStuck ? sendIfTaken(text) : deliver(text);
    const std::lock_guard lock(queueMutex_);
    if (sent) {
        stuck_ = false;
        return true;
    }
    countDroppedLocked(line);
    if (!wasStuck) {
        // The reader takes nothing: what waits behind this line would only
        // wait as long.
        stuck_ = true;
        for (const Datagram& waiting : queue_) {
            countDroppedLocked(waiting.line);
        }
        queue_.clear();
        queuedBytes_ = 0;
        queuedJobs_ = 0;
    }
    return false;
}

// The caller holds socketMutex_. Failed attempts count as well, so without a reader this tries at
// most once per kRetryInterval.
bool SystemLogWriter::connectLocked() {
    const Clock::time_point now = Clock::now();
    if (attempted_ && now < nextAttempt_) {
        return false;
    }
    attempted_ = true;
    nextAttempt_ = now + kRetryInterval;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as the array would leave no room for the terminating zero, which the zeroed
    // structure otherwise supplies.
    if (path_.size() >= sizeof address.sun_path) {
        return false;
    }
    std::copy(path_.begin(), path_.end(), address.sun_path);
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return false;
    }
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Closing here keeps the rule that fd_ is -1 unless the socket is connected.
        closeLocked();
        return false;
    }
    // Room for the longest part whatever the machine's default.
    const int size = static_cast<int>(kDatagramLimit);
    ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    return true;
}

void SystemLogWriter::closeLocked() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

// Never waits, so socketMutex_ is held only briefly. On `full`, `fd` tells the caller which
// descriptor to poll after the lock is released.
SystemLogWriter::Attempt SystemLogWriter::sendOnce(const std::string& text, int& fd) {
    const std::lock_guard lock(socketMutex_);
    if (fd_ < 0 && !connectLocked()) {
        return Attempt::gone;
    }
    fd = fd_;
    for (;;) {
        if (::send(fd_, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL) >= 0) {
            return Attempt::sent;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return Attempt::full;
        }
        if (errno == EMSGSIZE) {
            // Parts are cut below the limit; a datagram still too large for
            // this machine cannot go at all.
            return Attempt::sent;
        }
        // The daemon went away or was restarted: connect afresh once.
        closeLocked();
        // Without this, connectLocked would refuse if the last attempt was less than
        // kRetryInterval ago.
        attempted_ = false;
        if (!connectLocked()) {
            return Attempt::gone;
        }
        fd = fd_;
    }
}

// Repeats sendOnce while the socket is full, polling between attempts without a lock. It gives up
// when the reader is gone, after kStall, or past the exit deadline.
bool SystemLogWriter::deliver(const std::string& text) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        int fd = -1;
        switch (sendOnce(text, fd)) {
        case Attempt::sent:
            return true;
        case Attempt::gone:
            return false;
        case Attempt::full:
            break;
        }
        const Clock::time_point now = Clock::now();
        if (now - start > kStall || pastExitDeadline(now)) {
            return false;
        }
        pollfd watch{fd, POLLOUT, 0};
        ::poll(&watch, 1, kPollInterval);
    }
}

bool SystemLogWriter::sendIfTaken(const std::string& text) {
    int fd = -1;
    {
        const std::lock_guard lock(socketMutex_);
        if (fd_ < 0 && !connectLocked()) {
            return false;
        }
        fd = fd_;
    }
    pollfd watch{fd, POLLOUT, 0};
    // A timeout of 0 only asks whether there is room now.
    if (::poll(&watch, 1, 0) != 1 || (watch.revents & POLLOUT) == 0) {
        return false;
    }
    // The report goes ahead of the line. If it takes the last room, the line itself is not sent
    // and counts as dropped.
    reportDropped();
    int unused = -1;
    return sendOnce(text, unused) == Attempt::sent;
}

void SystemLogWriter::reportDropped() {
    std::size_t dropped = 0;
    {
        const std::lock_guard lock(queueMutex_);
        dropped = dropped_;
    }
    if (dropped == 0) {
        return;
    }
    const std::string line =
        header() +
        cformat("%zu log lines were dropped: the system log did not take them in time", dropped);
    int unused = -1;
    if (sendOnce(line, unused) == Attempt::sent) {
        const std::lock_guard lock(queueMutex_);
        // Subtracts what was reported instead of clearing the count: if 5 were reported and 7 have
        // been dropped by now, 2 remain for the next report.
        dropped_ -= std::min(dropped_, dropped);
    }
}

void SystemLogWriter::countDroppedLocked(std::uint64_t line) {
    // Parts of a line arrive one after another with the same number, so comparing with the last
    // one suffices: drops for 7, 7, 8 count as two lines. The caller holds queueMutex_.
    if (line != lastDroppedLine_) {
        lastDroppedLine_ = line;
        ++dropped_;
    }
}

bool SystemLogWriter::pastExitDeadline(Clock::time_point now) {
    const std::lock_guard lock(queueMutex_);
    // Until the destructor sets stopping_ there is no deadline, and only kStall limits a delivery.
    return stopping_ && now > stopDeadline_;
}

} // namespace tdl
