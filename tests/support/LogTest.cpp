// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Log.h"

#include "LogCapture.h"
#include "support/CFormat.h"
#include "support/SystemLogWriter.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <regex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tdl {
namespace {

std::string socketPath() {
    return (std::filesystem::temp_directory_path() /
            ("tdl-log-test-" + std::to_string(getpid()) + ".sock"))
        .string();
}

// A system log daemon: a datagram socket at `path` whose datagrams a thread
// collects (a long line's parts only go out as fast as they are read).
class ListeningLog {
public:
    enum class Reading { atOnce, notYet };

    // Reading::notYet gives a daemon that has stopped reading: a small
    // queue that fills at once, until startReading().
    explicit ListeningLog(const std::string& path, Reading reading = Reading::atOnce)
        : path_(path) {
        std::filesystem::remove(path_);
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (reading == Reading::notYet) {
            const int small = 4096;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path_.begin(), path_.end(), address.sun_path);
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (reading == Reading::atOnce) {
            startReading();
        }
    }
    ~ListeningLog() {
        stop_ = true;
        if (reader_.joinable()) {
            reader_.join();
        }
        ::close(fd_);
        std::filesystem::remove(path_);
    }
    ListeningLog(const ListeningLog&) = delete;
    ListeningLog& operator=(const ListeningLog&) = delete;

    bool bound() const { return bound_; }

    void startReading() {
        reader_ = std::thread([this] { read(); });
    }

    // The datagrams received once `count` have come, or after two seconds.
    std::vector<std::string> waitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(2),
                          [&] { return datagrams_.size() >= count; });
        return datagrams_;
    }

private:
    void read() {
        std::vector<char> buffer(2 * Log::kDatagramLimit);
        while (!stop_) {
            pollfd watch{fd_, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
            if (n < 0) {
                continue;
            }
            const std::lock_guard lock(mutex_);
            datagrams_.emplace_back(buffer.data(), static_cast<std::size_t>(n));
            arrived_.notify_all();
        }
    }

    std::string path_;
    int fd_ = -1;
    bool bound_ = false;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> datagrams_;
    std::thread reader_;
};

class LogTest : public ::testing::Test {
protected:
    LogTest() { Log::setSystemLogPath(path); }
    ~LogTest() override { Log::setSystemLogPath("/dev/log"); }

    // The message of a datagram, after the head the system log parses.
    static std::string message(const std::string& datagram) {
        static const std::regex head(
            R"(^<13>[A-Z][a-z]{2} [ 123]\d \d\d:\d\d:\d\d tdl\[(\d+)\]: )");
        std::smatch match;
        if (!std::regex_search(datagram, match, head) ||
            match[1].str() != std::to_string(getpid())) {
            ADD_FAILURE() << "no system log head: " << datagram.substr(0, 80);
            return {};
        }
        return datagram.substr(static_cast<std::size_t>(match.length(0)));
    }

    const std::string path = socketPath();
};

TEST_F(LogTest, LineReachesTheSystemLogWithTheHeadItParses) {
    ListeningLog daemon(path);
    ASSERT_TRUE(daemon.bound());
    Log::write("Selected record number: 7");
    const std::vector<std::string> received = daemon.waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(message(received[0]), "Selected record number: 7");
}

// A text of `size` bytes in numbered lines, so that a lost, doubled or
// reordered stretch shows.
std::string numberedText(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) {
        cformatAppend(text, "\n    B%07zu 4730.123N 01133.456E", i);
    }
    text.resize(size);
    return text;
}

// Writes `text` as pieces of uneven sizes.
void writeInPieces(const std::string& text) {
    const std::size_t pieceSize = 37;
    Log::writePieces(
        (text.size() + pieceSize - 1) / pieceSize,
        [&](std::size_t i, std::string& out) { out.append(text, i * pieceSize, pieceSize); });
}

TEST_F(LogTest, LongLineArrivesInNumberedPartsThatEachFitAndJoinToTheLine) {
    struct Case {
        std::size_t size;
        std::size_t parts;
    };
    const Case cases[] = {{Log::kPartTextLimit, 1}, {Log::kPartTextLimit + 1, 2}, {4'200'000, 21}};
    for (const Case& c : cases) {
        for (const bool pieces : {false, true}) {
            SCOPED_TRACE(cformat("%zu bytes%s", c.size, pieces ? " in pieces" : ""));
            const std::string text = numberedText(c.size);
            ListeningLog daemon(path);
            ASSERT_TRUE(daemon.bound());
            Log::setSystemLogPath(path);
            LogCapture capture;
            if (pieces) {
                writeInPieces(text);
            } else {
                Log::write(text);
            }
            const std::vector<std::string> received = daemon.waitFor(c.parts);
            ASSERT_EQ(received.size(), c.parts);
            std::string joined;
            for (std::size_t k = 0; k < received.size(); ++k) {
                EXPECT_LE(received[k].size(), Log::kDatagramLimit);
                std::string part = message(received[k]);
                if (c.parts > 1) {
                    const std::string suffix = cformat(" (part %zu of %zu)", k + 1, c.parts);
                    ASSERT_TRUE(part.ends_with(suffix)) << part.substr(part.size() - 40);
                    part.resize(part.size() - suffix.size());
                }
                joined += part;
            }
            EXPECT_TRUE(joined == text);
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_TRUE(capture.lines()[0] == text);
        }
    }
}

// A restarted daemon binds a new socket at the same path: the next line
// reaches it.
TEST_F(LogTest, LinesReachARestartedSystemLog) {
    {
        ListeningLog first(path);
        ASSERT_TRUE(first.bound());
        Log::write("before");
        EXPECT_EQ(first.waitFor(1).size(), 1u);
    }
    ListeningLog second(path);
    ASSERT_TRUE(second.bound());
    Log::write("after");
    const std::vector<std::string> received = second.waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(message(received[0]), "after");
}

// Without a listener no line is sent and connecting is not tried for every
// line; once a log listens, lines reach it again within a second.
TEST_F(LogTest, WithoutAListenerLinesAreDroppedUntilTheRetryFindsOne) {
    Log::write("nobody listens");
    ListeningLog daemon(path);
    ASSERT_TRUE(daemon.bound());
    Log::write("too soon");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    Log::write("found");
    const std::vector<std::string> received = daemon.waitFor(1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(message(received[0]), "found");
}

// A daemon that stops reading must not hold up the program: lines that
// cannot go are dropped, and once the daemon reads again the next line is
// preceded by the count of those dropped.
TEST_F(LogTest, AStuckSystemLogHoldsNothingUpAndTheDroppedLinesAreReported) {
    ListeningLog daemon(path, ListeningLog::Reading::notYet);
    ASSERT_TRUE(daemon.bound());
    std::atomic<bool> written{false};
    std::thread work([&] {
        for (int i = 0; i < 300; ++i) {
            Log::write(cformat("line %d ", i) + std::string(1000, 'x'));
        }
        written = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!written && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(written) << "a line waited for the stuck system log";
    // Wait out the stall so that the queue has been given up on.
    std::this_thread::sleep_for(SystemLogWriter::kStall + std::chrono::milliseconds(500));
    daemon.startReading();
    work.join();
    // What the daemon's small queue held.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::size_t taken = daemon.waitFor(0).size();
    Log::write("after");
    const std::vector<std::string> received = daemon.waitFor(taken + 2);
    ASSERT_EQ(received.size(), taken + 2);
    const std::regex report(
        R"(^(\d+) log lines were dropped: the system log did not take them in time$)");
    std::smatch match;
    const std::string reported = message(received[taken]);
    ASSERT_TRUE(std::regex_match(reported, match, report)) << reported;
    EXPECT_EQ(std::stoul(match[1].str()) + taken, 300u);
    EXPECT_EQ(message(received[taken + 1]), "after");
}

// A long list is made on the log's own thread from what the caller hands
// over (and may drop at once): it arrives whole, in its place between the
// lines written before and after it.
TEST_F(LogTest, AListMadeLaterArrivesWholeInItsPlace) {
    ListeningLog daemon(path);
    ASSERT_TRUE(daemon.bound());
    const std::size_t size = 2 * Log::kPartTextLimit + 1000;
    auto text = std::make_shared<const std::string>(numberedText(size));
    const std::string expected = *text;
    const std::size_t pieceSize = 37;
    Log::write("before");
    Log::writePiecesLater(text, (size + pieceSize - 1) / pieceSize,
                          [raw = text.get()](std::size_t i, std::string& out) {
                              out.append(*raw, i * pieceSize, pieceSize);
                          });
    text.reset();
    Log::write("after");
    const std::vector<std::string> received = daemon.waitFor(5);
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(message(received[0]), "before");
    std::string joined;
    for (std::size_t k = 1; k <= 3; ++k) {
        std::string part = message(received[k]);
        const std::string suffix = cformat(" (part %zu of 3)", k);
        ASSERT_TRUE(part.ends_with(suffix));
        joined += part.substr(0, part.size() - suffix.size());
    }
    EXPECT_TRUE(joined == expected);
    EXPECT_EQ(message(received[4]), "after");
}

// A caller that needs the memory of a line made later waits for it to go:
// once the daemon has read it, what it was made from is let go; a daemon
// that reads nothing holds the caller no longer than asked.
TEST_F(LogTest, AwaitingTheLinesWrittenLetsGoWhatTheyWereMadeFrom) {
    for (const auto reading : {ListeningLog::Reading::atOnce, ListeningLog::Reading::notYet}) {
        const bool reads = reading == ListeningLog::Reading::atOnce;
        SCOPED_TRACE(reads ? "a daemon that reads" : "a daemon that reads nothing");
        ListeningLog daemon(path, reading);
        ASSERT_TRUE(daemon.bound());
        const std::size_t size = 8 * Log::kPartTextLimit;
        auto text = std::make_shared<const std::string>(numberedText(size));
        const std::weak_ptr<const std::string> held = text;
        Log::writePiecesLater(text, size / 1000,
                              [raw = text.get()](std::size_t i, std::string& out) {
                                  out.append(*raw, i * 1000, 1000);
                              });
        text.reset();
        const auto start = std::chrono::steady_clock::now();
        const bool written = Log::awaitWritten(std::chrono::milliseconds(reads ? 10000 : 300));
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(written, reads);
        EXPECT_EQ(held.expired(), reads);
        if (reads) {
            EXPECT_EQ(daemon.waitFor(8).size(), 8u);
        } else {
            EXPECT_LT(waited, std::chrono::seconds(1));
            // The stall given up on, so that the next case starts afresh.
            EXPECT_TRUE(Log::awaitWritten(SystemLogWriter::kStall * 5));
            EXPECT_TRUE(held.expired());
        }
    }
}

} // namespace
} // namespace tdl
