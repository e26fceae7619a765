// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace tdl {

// 7-bit text: one byte per character, character codes 0 to 127.
class SevenBitText {
public:
    static bool isSevenBit(std::string_view text);
    static bool isSevenBit(ByteView bytes);
    // 7-bit text without control characters (C0 codes 0 to 31 and DEL): what
    // a user may type into a record field, which must never carry a line
    // break or a terminal control into the files made from it.
    static bool isPlainText(std::string_view text);

    // The text of a fixed-width record field: its bytes up to the first zero
    // byte, or all of them when it holds none. Never reads beyond the field.
    static std::string fieldText(ByteView field);
};

} // namespace tdl
