// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    // A file's bytes: only a regular file no larger than a flight can be;
    // none with the reason.
    [[nodiscard]] static std::optional<std::string> readBytes(const std::string& path,
                                                              std::string& error);
};

} // namespace tdl
