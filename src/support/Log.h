#pragma once

#include <functional>
#include <string>
#include <string_view>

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

} // namespace tdl
