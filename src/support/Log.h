#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tdl {

// The diagnostic log: one timestamped line per event, no levels. Lines go to
// the system log under the identifier "tdl"; a switch mirrors them to
// standard error, and a sink lets tests read them.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // printf-style, formatted in the "C" locale.
    [[gnu::format(printf, 1, 2)]] static void writef(const char* format, ...);

    static void setMirrorToStandardError(bool mirror);
    static bool mirrorsToStandardError();
    // Replaces the test sink; an empty function removes it.
    static void setSink(Sink sink);
};

// Collects every log line written while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    std::size_t count(std::string_view line) const;
    bool containsPrefix(std::string_view prefix) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace tdl
