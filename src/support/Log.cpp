// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Log.h"

#include "support/CFormat.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

namespace tdl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRetryInterval = std::chrono::seconds(1);
constexpr int kPriority = LOG_USER | LOG_NOTICE;
constexpr const char* kIdentifier = "tdl";
// The mirror goes to standard error in writes of about this size.
constexpr std::size_t kMirrorChunk = 64 * 1024;

// The connection to the system log: a datagram socket connected once and
// kept. Without a listener it stays closed, and connecting is tried again at
// most once per retry interval, so that a machine without a log daemon pays
// nothing per line.
class SystemLogSocket {
public:
    SystemLogSocket() = default;
    ~SystemLogSocket() { close(); }
    SystemLogSocket(const SystemLogSocket&) = delete;
    SystemLogSocket& operator=(const SystemLogSocket&) = delete;

    void setPath(std::string path) {
        close();
        path_ = std::move(path);
        attempted_ = false;
    }

    // Connected now, connecting first when a retry is due.
    bool ready() { return fd_ >= 0 || connect(); }

    pid_t pid() const { return pid_; }

    void send(std::string_view datagram) {
        if (fd_ < 0 || sendOnce(datagram)) {
            return;
        }
        if (errno == EMSGSIZE) {
            return;
        }
        // The daemon went away or was restarted: connect afresh once.
        close();
        attempted_ = false;
        if (connect()) {
            [[maybe_unused]] const bool sent = sendOnce(datagram);
        }
    }

private:
    bool connect() {
        const Clock::time_point now = Clock::now();
        if (attempted_ && now < nextAttempt_) {
            return false;
        }
        attempted_ = true;
        nextAttempt_ = now + kRetryInterval;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.size() >= sizeof address.sun_path) {
            return false;
        }
        std::copy(path_.begin(), path_.end(), address.sun_path);
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            return false;
        }
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close();
            return false;
        }
        // Room for the longest part whatever the machine's default.
        const int size = static_cast<int>(Log::kDatagramLimit);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        pid_ = ::getpid();
        return true;
    }

    bool sendOnce(std::string_view datagram) {
        for (;;) {
            if (::send(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL) >= 0) {
                return true;
            }
            if (errno != EINTR) {
                return false;
            }
        }
    }

    void close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    std::string path_ = "/dev/log";
    int fd_ = -1;
    pid_t pid_ = 0;
    bool attempted_ = false;
    Clock::time_point nextAttempt_;
};

// "<13>Dec 21 12:13:05 tdl[4242]: ", the head the system log expects, with
// the month in English whatever the process's locale.
std::string systemLogHeader(pid_t pid) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return cformat("<%d>%s %2d %02d:%02d:%02d %s[%d]: ", kPriority, kMonths[local.tm_mon % 12],
                   local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, kIdentifier,
                   static_cast<int>(pid));
}

// Cuts a line's text into datagrams of at most kPartTextLimit bytes of text
// each, built in one reused buffer.
class PartWriter {
public:
    PartWriter(SystemLogSocket& socket, std::string& buffer, std::string header,
               std::size_t totalSize)
        : socket_(socket), buffer_(buffer), header_(std::move(header)),
          parts_(std::max<std::size_t>(1, (totalSize + Log::kPartTextLimit - 1) /
                                              Log::kPartTextLimit)) {
        start();
    }

    void add(std::string_view chunk) {
        while (!chunk.empty()) {
            if (textSize_ == Log::kPartTextLimit) {
                send();
                start();
            }
            const std::size_t take = std::min(chunk.size(), Log::kPartTextLimit - textSize_);
            buffer_.append(chunk.substr(0, take));
            textSize_ += take;
            chunk.remove_prefix(take);
        }
    }

    void finish() { send(); }

private:
    void start() {
        ++part_;
        buffer_.assign(header_);
        textSize_ = 0;
    }

    void send() {
        if (parts_ > 1) {
            cformatAppend(buffer_, " (part %zu of %zu)", part_, std::max(part_, parts_));
        }
        socket_.send(buffer_);
    }

    SystemLogSocket& socket_;
    std::string& buffer_;
    const std::string header_;
    const std::size_t parts_;
    std::size_t part_ = 0;
    std::size_t textSize_ = 0;
};

// Standard error in writes of bounded size, under the stream's lock so that
// a long line is not interleaved with other output.
class MirrorWriter {
public:
    MirrorWriter(std::string& buffer, const std::string& stamp) : buffer_(buffer) {
        flockfile(stderr);
        buffer_.assign(stamp);
        buffer_.append(" tdl: ");
    }
    ~MirrorWriter() { funlockfile(stderr); }
    MirrorWriter(const MirrorWriter&) = delete;
    MirrorWriter& operator=(const MirrorWriter&) = delete;

    void add(std::string_view chunk) {
        if (buffer_.size() + chunk.size() > kMirrorChunk) {
            flush();
        }
        if (chunk.size() > kMirrorChunk) {
            fwrite_unlocked(chunk.data(), 1, chunk.size(), stderr);
            return;
        }
        buffer_.append(chunk);
    }

    void finish() {
        buffer_.push_back('\n');
        flush();
    }

private:
    void flush() {
        fwrite_unlocked(buffer_.data(), 1, buffer_.size(), stderr);
        buffer_.clear();
    }

    std::string& buffer_;
};

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    SystemLogSocket socket;
    std::string datagram;
    std::string mirrorBuffer;
};

LogState& state() {
    static LogState instance;
    return instance;
}

std::atomic<bool> mirror{false};

std::string timestamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return cformat("%s.%03ld", text, static_cast<long>(now.tv_usec / 1000));
}

// Writes one line wherever it goes. `feed(consume)` hands the line's text to
// `consume` in consecutive chunks, the same chunks every time it is called;
// `size` is the text's length when known without a pass over it.
template <class Feed> void emit(LogState& s, const Feed& feed, std::optional<std::size_t> size) {
    const bool toSystem = s.socket.ready();
    const bool toMirror = mirror.load();
    const bool toSink = static_cast<bool>(s.sink);
    if (!toSystem && !toMirror && !toSink) {
        return;
    }
    if (!size && toSystem) {
        std::size_t measured = 0;
        feed([&](std::string_view chunk) { measured += chunk.size(); });
        size = measured;
    }
    std::optional<PartWriter> parts;
    if (toSystem) {
        parts.emplace(s.socket, s.datagram, systemLogHeader(s.socket.pid()), size.value_or(0));
    }
    std::optional<MirrorWriter> mirrored;
    if (toMirror) {
        mirrored.emplace(s.mirrorBuffer, timestamp());
    }
    std::string whole;
    feed([&](std::string_view chunk) {
        if (parts) {
            parts->add(chunk);
        }
        if (mirrored) {
            mirrored->add(chunk);
        }
        if (toSink) {
            whole.append(chunk);
        }
    });
    if (parts) {
        parts->finish();
    }
    if (mirrored) {
        mirrored->finish();
    }
    if (toSink) {
        s.sink(whole);
    }
}

} // namespace

void Log::write(std::string_view line) {
    LogState& s = state();
    const std::lock_guard lock(s.mutex);
    emit(
        s, [line](const auto& consume) { consume(line); }, line.size());
}

void Log::writePieces(std::size_t count, const AppendPiece& appendPiece) {
    LogState& s = state();
    const std::lock_guard lock(s.mutex);
    std::string piece;
    emit(
        s,
        [&](const auto& consume) {
            for (std::size_t i = 0; i < count; ++i) {
                piece.clear();
                appendPiece(i, piece);
                consume(piece);
            }
        },
        std::nullopt);
}

void Log::writef(const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    cformatAppendV(text, format, args);
    va_end(args);
    write(text);
}

void Log::setMirrorToStandardError(bool on) {
    mirror.store(on);
}

bool Log::mirrorsToStandardError() {
    return mirror.load();
}

void Log::setSink(Sink sink) {
    LogState& s = state();
    const std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::setSystemLogPath(std::string path) {
    LogState& s = state();
    const std::lock_guard lock(s.mutex);
    s.socket.setPath(std::move(path));
}

} // namespace tdl
