// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    // A file that holds more than the bound when it is judged.
    enum class Above {
        Refuse,
        ReadHead, // its first bytes up to the bound
    };
    // A file that grows while it is read.
    enum class Growth {
        Cut,    // read up to its size when it was judged
        Follow, // read to its end; past the bound it is refused (or cut, for a head)
    };

    struct Reading {
        std::size_t maxBytes = 0;
        Links links = Links::Follow;
        Above above = Above::Refuse;
        Growth growth = Growth::Cut;
        std::size_t blockBytes = std::size_t{1} << 20;
    };

    // Why a file was not read, for a caller that tells it in words of its own.
    struct Refusal {
        enum class Kind {
            Open,
            Status, // the opened file's kind and size are unknown
            SymbolicLink,
            Folder,
            NotRegular,
            TooLarge,
            Read,
        };
        Kind kind = Kind::Open;
        std::string reason; // one line
    };

    using Block = std::function<void(std::string_view)>;
    // Told, once the file is judged and before its first block, how many
    // bytes it will hand over if it does not change.
    using Judged = std::function<void(std::size_t)>;

    // The file's bytes, or none with a one-line reason in `reason`.
    [[nodiscard]] static std::optional<std::string>
    read(const std::string& path, std::size_t maxBytes, Links links, std::string* reason = nullptr);
    // The first `maxBytes` of a regular file (all of a shorter one).
    [[nodiscard]] static std::optional<std::string> readHead(const std::string& path,
                                                             std::size_t maxBytes, Links links,
                                                             std::string* reason = nullptr);
    // The file's bytes handed to `each` a block of at most `blockBytes` at a
    // time, never held whole. False with the refusal in `refusal`; blocks
    // handed over before a refusal while reading are not taken back.
    [[nodiscard]] static bool readInBlocks(const std::string& path, const Reading& reading,
                                           const Block& each, Refusal* refusal = nullptr,
                                           const Judged& judged = {});
};

} // namespace tdl
