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

    // The text of a fixed-width record field: its bytes up to the first zero
    // byte, or all of them when it holds none. Never reads beyond the field.
    static std::string fieldText(ByteView field);
};

} // namespace tdl
