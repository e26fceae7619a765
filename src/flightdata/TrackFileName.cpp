// SPDX-License-Identifier: GPL-3.0-or-later
#include "flightdata/TrackFileName.h"

#include "support/CFormat.h"

#include <optional>
#include <vector>

namespace tdl {
namespace {

struct CodePoint {
    char32_t value;
    std::size_t offset; // of its first byte
    std::size_t length; // in bytes
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::vector<CodePoint>> decodeUtf8(const std::string& text) {
    std::vector<CodePoint> points;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
            smallest = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            value = (value << 6) | (next & 0x3F);
        }
        if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        points.push_back({value, i, length});
        i += length;
    }
    return points;
}

// A name from the instrument must stay one file name in the chosen folder:
// no separators, and no control characters (C0, DEL, C1).
bool mustBeReplaced(char32_t c) {
    return c == U'/' || c == U'\\' || c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

std::string TrackFileName::serialPart(const HRecord& hRecord) {
    const std::string text = hRecord.loggerIdText();
    const std::optional<std::vector<CodePoint>> points = decodeUtf8(text);
    if (!points || points->size() < 5) {
        return kFallbackSerialPart;
    }
    std::string part;
    for (std::size_t k = 3; k < points->size(); ++k) {
        const CodePoint& p = (*points)[k];
        if (mustBeReplaced(p.value)) {
            part.push_back('_');
        } else {
            part.append(text, p.offset, p.length);
        }
    }
    return part;
}

std::string TrackFileName::proposedName(const HRecord& hRecord, std::int64_t flightNumber) {
    return proposedName(hRecord.flightYear(), hRecord.flightMonth(), hRecord.flightDay(),
                        serialPart(hRecord), flightNumber);
}

std::string TrackFileName::proposedName(std::uint8_t yearSince2000, std::uint8_t month,
                                        std::uint8_t day, const std::string& serialPart,
                                        std::int64_t flightNumber) {
    // The remainder keeps the flight number's sign.
    const long long lastDigits = static_cast<long long>(flightNumber % 100);
    std::string name = cformat("20%u-%u-%u-XTR-%s-%02lld", unsigned{yearSince2000}, unsigned{month},
                               unsigned{day}, serialPart.c_str(), lastDigits);
    // Cannot happen with the fixed parts above; kept so that no change of
    // them can ever yield a name that means the folder itself or its parent.
    if (name == "." || name == "..") {
        name = "_";
    }
    return name;
}

} // namespace tdl
