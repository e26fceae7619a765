// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tdl {

// Reads a regular file of bounded size. The kind and size are judged on the
// opened descriptor before anything is read, and the open never waits: a
// FIFO, a device, a folder or a file above the bound is refused at once,
// never read without end.
class BoundedFile {
public:
    enum class Links {
        Follow, // a path the user gave
        Refuse, // a name in a folder the program looks through
    };

    // The file's bytes, or none with a one-line reason in `reason`.
    [[nodiscard]] static std::optional<std::string>
    read(const std::string& path, std::size_t maxBytes, Links links, std::string* reason = nullptr);
    // The first `maxBytes` of a regular file (all of a shorter one).
    [[nodiscard]] static std::optional<std::string> readHead(const std::string& path,
                                                             std::size_t maxBytes, Links links,
                                                             std::string* reason = nullptr);
};

} // namespace tdl
