// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFlight.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tdl {

// The files an add names: a file as it is, a folder searched to its depths
// for names ending in .igc in any case (in name order, links to folders not
// followed).
class LibraryFiles {
public:
    struct Found {
        std::vector<std::string> files; // absolute
        // Paths that are neither a file nor a folder, with the reason.
        std::vector<std::pair<std::string, std::string>> missing;
    };

    [[nodiscard]] static Found collect(const std::vector<std::string>& paths);
    [[nodiscard]] static bool hasIgcExtension(const std::string& name);
    // A file of up to this many bytes is kept whole by its first reading, to
    // be parsed from memory; a longer one (a long flight's text runs to tens
    // of megabytes) is read again in blocks for its flight, never held whole.
    static constexpr std::size_t kKeptWhole = 4 << 20;
    // A flight file read in blocks, never held whole: only a regular file no
    // larger than a flight can be, and no more than its size when it was
    // opened. Its content hash; in `whole`, when given, its bytes when there
    // are at most kKeptWhole; in `igc`, when given, its flight (none with the
    // reason in `error` when it does not parse). None with the reason in
    // `error` when it cannot be read.
    [[nodiscard]] static std::optional<std::string>
    readFlightFile(const std::string& path, std::string& error, std::optional<std::string>* whole,
                   std::optional<IgcFlight>* igc);
};

} // namespace tdl
