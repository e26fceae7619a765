// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

} // namespace tdl
