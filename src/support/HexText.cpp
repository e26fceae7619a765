// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/HexText.h"

namespace tdl {

// Spells out a buffer in hexadecimal, looking up the high four bits of a byte before the low four:
// 0x1e gives "1e".
std::string hexText(ByteView bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (const std::uint8_t byte : bytes) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0x0F]);
    }
    return out;
}

} // namespace tdl
