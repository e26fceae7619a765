#include "support/Log.h"

#include "support/CFormat.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <sys/time.h>
#include <syslog.h>

namespace tdl {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    bool opened = false;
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

} // namespace

void Log::write(std::string_view line) {
    LogState& s = state();
    const std::lock_guard lock(s.mutex);
    if (!s.opened) {
        openlog("tdl", LOG_PID | LOG_NDELAY, LOG_USER);
        s.opened = true;
    }
    syslog(LOG_NOTICE, "%.*s", static_cast<int>(line.size()), line.data());
    if (mirror.load()) {
        const std::string stamp = timestamp();
        std::fprintf(stderr, "%s tdl: %.*s\n", stamp.c_str(), static_cast<int>(line.size()),
                     line.data());
    }
    if (s.sink) {
        s.sink(line);
    }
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

} // namespace tdl
