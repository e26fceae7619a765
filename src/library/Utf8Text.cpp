// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Utf8Text.h"

namespace tdl {

namespace {

// The length of the sequence a lead byte starts and the lowest code point
// it may carry (shorter forms are overlong); 0 for a byte that starts none.
int sequenceLength(unsigned char lead, char32_t& lowest) {
    // Plain ASCII: the byte is the whole character, and no shorter form exists, so the lowest code
    // point is 0.
    if (lead < 0x80) {
        lowest = 0;
        return 1;
    }
    // The mask keeps the length-marking high bits: 0xC3 & 0xE0 is 0xC0, so 0xC3 starts a two-byte
    // sequence.
    if ((lead & 0xE0) == 0xC0) {
        lowest = 0x80;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        lowest = 0x800;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        lowest = 0x10000;
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and 0xF8 to 0xFF end here. 0xC0, 0xC1 and 0xF5 to 0xF7
    // have passed above as leads; the range check in isValid rejects what they carry.
    return 0;
}

// Drops only the space character; tabs and line breaks stay. Text of spaces alone becomes empty.
// The result is a view into the caller's characters, not a copy.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

bool Utf8Text::isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t lowest = 0;
        const int length = sequenceLength(static_cast<unsigned char>(text[i]), lowest);
        // Checked before the continuation bytes are read, so a sequence cut off by the end of the
        // text is invalid and nothing past it is touched.
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            return false;
        }
        // The shift leaves just the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t code = length == 1 ? static_cast<unsigned char>(text[i])
                                    : static_cast<unsigned char>(text[i]) & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((byte & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (byte & 0x3F);
        }
        // Well-formed bits can still carry a forbidden value: C0 80 decodes to 0, below the 0x80
        // that two bytes must reach. UTF-16 surrogates and values above 0x10FFFF fail too.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string Utf8Text::from(std::string_view text) {
    text = trimmed(text);
    if (isValid(text)) {
        return std::string(text);
    }
    std::string out;
    // Each byte yields at most two, so the loop never has to reallocate.
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            // Latin-1 values equal their code points, so two bytes suffice: 0xE9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
            out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return out;
}

} // namespace tdl
