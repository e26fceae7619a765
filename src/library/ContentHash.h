// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tdl {

// The SHA-256 digest of a file's bytes, as 64 lower-case hexadecimal digits:
// the library knows a flight by its content, so that a copy is not added
// twice and a moved file is found again.
class ContentHash {
public:
    [[nodiscard]] static std::string of(std::string_view bytes);
};

} // namespace tdl
