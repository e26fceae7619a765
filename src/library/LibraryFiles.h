// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    // A file's bytes handed to `each` a block at a time, never held whole
    // (a long flight's text runs to tens of megabytes): only a regular file
    // no larger than a flight can be, and no more than its size when it was
    // opened. `judged`, when given, is told that size before the first
    // block. False with the reason in `error`.
    [[nodiscard]] static bool readInBlocks(const std::string& path, std::string& error,
                                           const std::function<void(std::string_view)>& each,
                                           const std::function<void(std::size_t)>& judged = {});
};

} // namespace tdl
