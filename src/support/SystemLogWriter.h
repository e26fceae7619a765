// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace tdl {

// The datagrams for the system log, sent by a thread of their own so that
// the work that logs never waits for the log's reader. The queue is bounded:
// when the reader falls that far behind, or has taken nothing for a while
// (a stuck daemon), lines are dropped, counted, and reported in a line of
// their own once the log takes lines again.
//
// The socket is connected by the thread that logs, so that whether a line
// goes out is decided as it is written; a daemon that went away is connected
// afresh by the sending thread.
class SystemLogWriter {
public:
    // The queue holds at most this many bytes of datagrams.
    static constexpr std::size_t kQueueLimit = 32 * 1024 * 1024;
    // A reader that takes nothing for this long is taken as stuck.
    static constexpr std::chrono::milliseconds kStall{1000};
    static constexpr std::chrono::seconds kRetryInterval{1};
    // The longest datagram sent; the socket's send buffer is set to it.
    static constexpr std::size_t kDatagramLimit = 212'992;

    SystemLogWriter() = default;
    ~SystemLogWriter();
    SystemLogWriter(const SystemLogWriter&) = delete;
    SystemLogWriter& operator=(const SystemLogWriter&) = delete;

    // Forgets what is queued and connects to `path` with the next line.
    void setPath(std::string path);
    // Whether a line written now is sent: connected, or connected now (at
    // most one attempt per retry interval).
    [[nodiscard]] bool ready();
    // Sends one datagram; false when it was dropped.
    using Send = std::function<bool(std::string datagram)>;
    // Makes the datagrams of a line on the sending thread and sends each.
    using Job = std::function<void(const Send& send)>;
    // At most this many jobs wait; each holds what its line is made from.
    static constexpr std::size_t kJobLimit = 4;

    // Queues one datagram of line `line` (a number the caller gives each
    // line; the parts of a long line share it).
    void push(std::string datagram, std::uint64_t line);
    // Queues a line whose datagrams the sending thread makes, in its place
    // among the others.
    void pushJob(Job job, std::uint64_t line);
    // Waits, at most `limit`, until the queue is empty and what its jobs
    // were made from is let go, or the reader is stuck; false at the limit.
    bool drain(std::chrono::milliseconds limit);

    // Lines dropped since the last report.
    [[nodiscard]] std::size_t droppedLines() const;

    // "<13>Dec 21 12:13:05 tdl[4242]: ", the head the system log expects,
    // with the month in English whatever the process's locale.
    [[nodiscard]] static std::string header();

private:
    using Clock = std::chrono::steady_clock;
    enum class Attempt { sent, full, gone };

    struct Datagram {
        std::string text;
        Job job;
        std::uint64_t line;
    };

    void run();
    void start();
    // Sends one datagram of `line` as the log's state allows; false when it
    // was dropped.
    bool sendOne(const std::string& text, std::uint64_t line);
    bool connectLocked();
    void closeLocked();
    // One send that does not wait; `fd` is the socket it used.
    Attempt sendOnce(const std::string& text, int& fd);
    // Sends, waiting while the reader takes datagrams; false when it has
    // taken nothing for kStall, or there is no log.
    bool deliver(const std::string& text);
    // While stuck: sends only when the reader has room now, the report of
    // the dropped lines first.
    bool sendIfTaken(const std::string& text);
    void countDroppedLocked(std::uint64_t line);
    void reportDropped();
    bool pastExitDeadline(Clock::time_point now);

    // The socket; held only for a system call that does not block.
    std::mutex socketMutex_;
    std::string path_ = "/dev/log";
    int fd_ = -1;
    bool attempted_ = false;
    Clock::time_point nextAttempt_;

    mutable std::mutex queueMutex_;
    std::condition_variable queued_;
    std::condition_variable emptied_;
    std::deque<Datagram> queue_;
    std::size_t queuedBytes_ = 0;
    std::size_t queuedJobs_ = 0;
    bool sending_ = false;
    bool stuck_ = false;
    bool stopping_ = false;
    Clock::time_point stopDeadline_;
    std::size_t dropped_ = 0;
    std::uint64_t lastDroppedLine_ = UINT64_MAX;
    std::thread thread_;
    int owner_ = 0;
};

} // namespace tdl
