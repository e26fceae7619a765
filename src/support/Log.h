// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/SystemLogWriter.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tdl {

// The diagnostic log: one timestamped line per event, no levels. Lines go to
// the system log under the identifier "tdl"; a switch mirrors them to
// standard error, and a sink lets tests read them.
//
// The system log socket is opened once and kept. While none exists nothing is
// sent, and the connection is tried again at most once a second. Datagrams
// go out from a thread of their own and never hold up the caller: a reader
// that falls far behind or stops gets lines dropped, counted and reported
// (SystemLogWriter). A line too
// long for one datagram goes as numbered parts that each fit, "... (part 3 of
// 20)"; joined, the parts give the line's text exactly.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    // Appends piece `index` of a line to `out`; the same index gives the same
    // text every time.
    using AppendPiece = std::function<void(std::size_t index, std::string& out)>;

    // The longest datagram the system log socket takes by default; longer
    // lines are split so that each part with its header stays below it.
    static constexpr std::size_t kDatagramLimit = SystemLogWriter::kDatagramLimit;
    static constexpr std::size_t kPartTextLimit = kDatagramLimit - 4'096;

    static void write(std::string_view line);
    // printf-style, formatted in the "C" locale.
    [[gnu::format(printf, 1, 2)]] static void writef(const char* format, ...);
    // One line made of `count` pieces, written part by part without ever
    // holding the whole text (but for the test sink, which gets it whole).
    static void writePieces(std::size_t count, const AppendPiece& appendPiece);
    // The same line made on the system log's own thread when only the system
    // log takes it, so that a long list costs the caller nothing; `keep`
    // holds what `appendPiece` reads until the line is made. Lines keep their
    // order. With the mirror or the test sink on, the line is written at once.
    static void writePiecesLater(std::shared_ptr<const void> keep, std::size_t count,
                                 AppendPiece appendPiece);
    // Waits, at most `limit`, until the lines written so far have gone to
    // the system log (or were dropped, its reader stuck) and what the later
    // ones were made from is let go; false at the limit.
    static bool awaitWritten(std::chrono::milliseconds limit);

    static void setMirrorToStandardError(bool mirror);
    static bool mirrorsToStandardError();
    // Replaces the test sink; an empty function removes it.
    static void setSink(Sink sink);
    // The system log socket (default /dev/log); the next line connects to it
    // at once.
    static void setSystemLogPath(std::string path);
};

} // namespace tdl
