// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Log.h"

#include "support/CFormat.h"
#include "support/SystemLogWriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <optional>
#include <sys/time.h>
#include <unistd.h>

namespace tdl {
namespace {

// The mirror goes to standard error in writes of about this size.
constexpr std::size_t kMirrorChunk = 64 * 1024;

// Cuts a line's text into datagrams of at most kPartTextLimit bytes of text
// each, and hands each to `send`; once one is dropped, the rest of the line
// is not made.
class PartWriter {
public:
    // The part count is the text size divided by the limit, rounded up: exactly the limit gives 1,
    // one byte more gives 2. An empty line still counts as one part, so it is sent too.
    PartWriter(SystemLogWriter::Send send, std::string header, std::size_t totalSize)
        : send_(std::move(send)), header_(std::move(header)),
          parts_(std::max<std::size_t>(1, (totalSize + Log::kPartTextLimit - 1) /
                                              Log::kPartTextLimit)) {
        start();
    }

    void add(std::string_view chunk) {
        while (!chunk.empty() && !dropped_) {
            // A full part is sent only when more text follows, so a line of exactly the limit does
            // not end in an empty second part.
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
        // send() may have moved the buffer away; assigning the header gives it a known content
        // again.
        buffer_.assign(header_);
        textSize_ = 0;
    }

    void send() {
        if (parts_ > 1) {
            // The suffix is not counted in textSize_; it fits, with the header, in the room that
            // kPartTextLimit leaves below the datagram limit. The maximum keeps the total from
            // falling below the current number should more text come than was announced.
            cformatAppend(buffer_, " (part %zu of %zu)", part_, std::max(part_, parts_));
        }
        if (!dropped_) {
            dropped_ = !send_(std::move(buffer_));
        }
    }

    const SystemLogWriter::Send send_;
    bool dropped_ = false;
    std::string buffer_;
    const std::string header_;
    const std::size_t parts_;
    std::size_t part_ = 0;
    std::size_t textSize_ = 0;
};

// Standard error in writes of bounded size, under the stream's lock so that
// a long line is not interleaved with other output.
class MirrorWriter {
public:
    // Holds the lock on standard error until the destructor, which is what allows the unlocked
    // writes below. The buffer belongs to the caller, so its capacity serves one line after
    // another.
    MirrorWriter(std::string& buffer, const std::string& stamp) : buffer_(buffer) {
        flockfile(stderr);
        buffer_.assign(stamp);
        buffer_.append(" tdl: ");
    }
    ~MirrorWriter() { funlockfile(stderr); }
    MirrorWriter(const MirrorWriter&) = delete;
    MirrorWriter& operator=(const MirrorWriter&) = delete;

    void add(std::string_view chunk) {
        // What is buffered goes out first to keep the order. A chunk larger than the limit always
        // passes here, so the buffer is empty when such a chunk is written directly.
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

// The mutex guards the sink, the line counter and the mirror buffer, and keeps lines whole and in
// order. The writer has locks of its own, so awaitWritten can use it without this mutex.
struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::uint64_t lines = 0;
    std::string mirrorBuffer;
    // Last, so that it is the first to go at exit: its thread sends what is
    // queued.
    SystemLogWriter writer;
};

LogState& state() {
    static LogState instance;
    return instance;
}

// Atomic because the switch is set and read without the mutex of LogState.
std::atomic<bool> mirror{false};

std::string timestamp() {
    timeval now{};
    gettimeofday(&now, nullptr);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // Microseconds are cut, not rounded, to milliseconds: 999999 gives ".999" and never carries
    // into the seconds.
    return cformat("%s.%03ld", text, static_cast<long>(now.tv_usec / 1000));
}

// Writes one line wherever it goes. `feed(consume)` hands the line's text to
// `consume` in consecutive chunks, the same chunks every time it is called;
// `size` is the text's length when known without a pass over it.
template <class Feed> void emit(LogState& s, const Feed& feed, std::optional<std::size_t> size) {
    // This may try to open the socket, not just look at it.
    const bool toSystem = s.writer.ready();
    const bool toMirror = mirror.load();
    const bool toSink = static_cast<bool>(s.sink);
    if (!toSystem && !toMirror && !toSink) {
        return;
    }
    // Only numbered parts need the length in advance. The measuring pass runs the feed once more,
    // which is why its chunks must be the same every time.
    if (!size && toSystem) {
        std::size_t measured = 0;
        feed([&](std::string_view chunk) { measured += chunk.size(); });
        size = measured;
    }
    std::optional<PartWriter> parts;
    if (toSystem) {
        // All parts of a line carry the same line number, so that several dropped parts count as
        // one dropped line.
        parts.emplace(
            [&s, line = ++s.lines](std::string datagram) {
                s.writer.push(std::move(datagram), line);
                // push does not tell whether it queued the datagram, so every part is made and
                // offered; push itself counts what it drops.
                return true;
            },
            SystemLogWriter::header(), size.value_or(0));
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
        // The sink runs with the log's mutex held. It must not write to the log or replace the
        // sink itself, as the mutex cannot be locked twice by one thread.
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

// One string is reused for all pieces. With the system log connected, appendPiece runs twice per
// index, first to measure and then to write, both times under the log's mutex.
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

// Waits without the log's mutex, so other threads can go on writing lines meanwhile.
bool Log::awaitWritten(std::chrono::milliseconds limit) {
    return state().writer.drain(limit);
}

void Log::writePiecesLater(std::shared_ptr<const void> keep, std::size_t count,
                           AppendPiece appendPiece) {
    LogState& s = state();
    {
        const std::lock_guard lock(s.mutex);
        if (!mirror.load() && !s.sink) {
            // Nobody would take the line, so it is not even made.
            if (!s.writer.ready()) {
                return;
            }
            // The job runs on the writer's thread after this call has returned, so appendPiece may
            // only read what `keep` holds or what otherwise lives that long. Here `keep` is
            // captured for ownership alone.
            s.writer.pushJob(
                [keep = std::move(keep), count,
                 appendPiece = std::move(appendPiece)](const SystemLogWriter::Send& send) {
                    std::string piece;
                    std::size_t size = 0;
                    for (std::size_t i = 0; i < count; ++i) {
                        piece.clear();
                        appendPiece(i, piece);
                        size += piece.size();
                    }
                    // The first pass gave the size for the "of N" numbering. This `send` reports
                    // failure, so after a dropped part the remaining pieces are still produced but
                    // no longer cut or sent.
                    PartWriter parts(send, SystemLogWriter::header(), size);
                    for (std::size_t i = 0; i < count; ++i) {
                        piece.clear();
                        appendPiece(i, piece);
                        parts.add(piece);
                    }
                    parts.finish();
                },
                ++s.lines);
            return;
        }
    }
    // The block above has released the mutex, which writePieces locks again itself.
    writePieces(count, appendPiece);
}

void Log::writef(const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    // Formatting happens before write takes the mutex, so it does not hold up other threads.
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
    s.writer.setPath(std::move(path));
}

} // namespace tdl
