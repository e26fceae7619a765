// SPDX-License-Identifier: GPL-3.0-or-later
// One log line, by our log and by the C library's syslog(3): with nobody
// listening (the C library then tries socket and connect again for every
// line) and with a listening socket. The C library's syslog(3) only writes
// to /dev/log, so its listening case runs only where a log daemon listens
// there.
#include "support/Log.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <syslog.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kLine = "deviceReadDataOfLength 4: 04 00 D4 FF";

// A datagram socket whose datagrams a thread reads and drops.
class ListeningLog {
public:
    ListeningLog() : path_("/tmp/tdl-bench-log-" + std::to_string(getpid()) + ".sock") {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path_.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        reader_ = std::thread([this] {
            std::vector<char> buffer(256 * 1024);
            while (!stop_) {
                pollfd watch{fd_, POLLIN, 0};
                if (::poll(&watch, 1, 20) > 0) {
                    [[maybe_unused]] const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
                }
            }
        });
    }
    ~ListeningLog() {
        stop_ = true;
        reader_.join();
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    ListeningLog(const ListeningLog&) = delete;
    ListeningLog& operator=(const ListeningLog&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    std::atomic<bool> stop_{false};
    std::thread reader_;
};

bool systemLogListens() {
    struct stat info {};
    return ::stat("/dev/log", &info) == 0 && S_ISSOCK(info.st_mode);
}

void BM_OurLogNobodyListening(benchmark::State& state) {
    tdl::Log::setSystemLogPath("/tmp/tdl-bench-log-nobody-listens.sock");
    for (auto _ : state) {
        tdl::Log::write(kLine);
    }
    tdl::Log::setSystemLogPath("/dev/log");
}
BENCHMARK(BM_OurLogNobodyListening);

void BM_OurLogListening(benchmark::State& state) {
    const ListeningLog daemon;
    tdl::Log::setSystemLogPath(daemon.path());
    for (auto _ : state) {
        tdl::Log::write(kLine);
    }
    tdl::Log::setSystemLogPath("/dev/log");
}
BENCHMARK(BM_OurLogListening);

void BM_Syslog3(benchmark::State& state) {
    const bool listening = systemLogListens();
    if (state.range(0) != (listening ? 1 : 0)) {
        state.SkipWithError(listening ? "a log daemon listens on /dev/log"
                                      : "no log daemon listens on /dev/log");
        return;
    }
    openlog("tdl", LOG_PID | LOG_NDELAY, LOG_USER);
    for (auto _ : state) {
        syslog(LOG_NOTICE, "%s", kLine);
    }
    closelog();
}
// 0: nobody listening on /dev/log, 1: a daemon listening there.
BENCHMARK(BM_Syslog3)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
