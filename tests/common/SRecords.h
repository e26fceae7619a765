// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tdl::test {

// A well-formed S1 data record: 16-bit address, data and checksum.
inline std::string s1Record(std::uint16_t address, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(data.size() + 3),
                                    static_cast<std::uint8_t>(address >> 8),
                                    static_cast<std::uint8_t>(address)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    std::string line = "S1";
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (const std::uint8_t b : bytes) {
        sum += b;
        line += kDigits[b >> 4];
        line += kDigits[b & 0xF];
    }
    const auto checksum = static_cast<std::uint8_t>(~sum);
    line += kDigits[checksum >> 4];
    line += kDigits[checksum & 0xF];
    return line;
}

// The termination record of an image with a 16-bit start address of 0.
inline constexpr const char* kS9Record = "S9030000FC";

// A complete image text of `count` lines, LF ends: `count` - 1 S1 records
// with 16 data bytes each, then the S9 termination record.
inline std::string s19Text(std::size_t count) {
    std::string text;
    std::vector<std::uint8_t> data(16);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t j = 0; j < data.size(); ++j) {
            data[j] = static_cast<std::uint8_t>(i + j);
        }
        text += s1Record(static_cast<std::uint16_t>(i * 16), data);
        text += '\n';
    }
    if (count > 0) {
        text += kS9Record;
        text += '\n';
    }
    return text;
}

} // namespace tdl::test
