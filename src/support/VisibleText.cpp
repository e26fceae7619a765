// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/VisibleText.h"

#include "support/CFormat.h"

#include <cstdint>
#include <optional>

namespace tdl {
namespace {

// Turns arbitrary bytes into displayable text by decoding one UTF-8 sequence at a time from the
// front. Each step either copies the sequence unchanged, writes its code point as an escape, or,
// when decoding fails, escapes a single byte. Every step consumes at least one byte, so the loop
// ends.
struct Decoded {
    char32_t character;
    std::size_t length;
};

bool isContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// One well-formed UTF-8 sequence at the start of `text` (shortest form, no
// surrogates, at most U+10FFFF), or none.
std::optional<Decoded> decodeOne(std::string_view text) {
    // Needs at least one byte; escaped() calls this only while text remains.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    std::size_t length = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        character = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        character = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        character = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (!isContinuation(byte)) {
            return std::nullopt;
        }
        character = (character << 6) | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // The smallest value for the length rejects overlong forms: C0 80 decodes to 0, below 0x80, so
    // it is no valid sequence.
    if (character < smallest || character > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return Decoded{character, length};
}

} // namespace

bool VisibleText::isSteering(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool bidi = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

std::string VisibleText::escaped(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<Decoded> decoded = decodeOne(utf8);
        if (!decoded) {
            shown += cformat("\\x%02X", static_cast<unsigned>(static_cast<std::uint8_t>(utf8[0])));
            // Skips one byte only, so that valid text after a broken lead survives: E2 followed by
            // 41 shows as \xE2 and then A.
            utf8.remove_prefix(1);
            continue;
        }
        if (isSteering(decoded->character)) {
            shown += cformat("\\u%04X", static_cast<unsigned>(decoded->character));
        } else {
            shown += utf8.substr(0, decoded->length);
        }
        utf8.remove_prefix(decoded->length);
    }
    return shown;
}

} // namespace tdl
