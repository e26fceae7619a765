// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tdl {

// The SHA-256 digest of a file's bytes, as 64 lower-case hexadecimal digits:
// the library knows a flight by its content, so that a copy is not added
// twice and a moved file is found again.
class ContentHash {
public:
    using State = std::array<std::uint32_t, 8>;

    ContentHash();
    // The next bytes of the file, in pieces of any size.
    void add(std::string_view bytes);
    // The digest of every byte added so far.
    [[nodiscard]] std::string hex() const;

    [[nodiscard]] static std::string of(std::string_view bytes);

private:
    State state_;
    std::array<unsigned char, 64> block_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};

} // namespace tdl
