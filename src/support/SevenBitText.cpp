// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/SevenBitText.h"

#include <algorithm>

namespace tdl {

// Tests text for 7-bit or printable content and extracts text from zero-padded fields. Empty input
// passes every test. The casts to unsigned char matter where char is signed: codes from 0x80 up
// would be negative and pass as small.
bool SevenBitText::isSevenBit(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool SevenBitText::isSevenBit(ByteView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b < 0x80; });
}

bool SevenBitText::isPlainText(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        // Blank to tilde pass; tab and line feed do not.
        return code >= 0x20 && code < 0x7F;
    });
}

std::string SevenBitText::fieldText(ByteView field) {
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

} // namespace tdl
