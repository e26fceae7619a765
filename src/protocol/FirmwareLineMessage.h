// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tdl {

// One firmware image line on its way to the instrument (command 0B, the
// line number's low 16 bits big-endian, the text, a zero byte) and the
// 4-byte answer whose last byte is the line's status.
class FirmwareLineMessage {
public:
    static constexpr std::uint8_t kCommand = 0x0B;
    static constexpr std::size_t kNumberOffset = 1;
    static constexpr std::size_t kTextOffset = 3;
    static constexpr std::uint8_t kTerminator = 0x00;

    static constexpr std::size_t kStatusLength = 4;
    static constexpr std::size_t kStatusOffset = 3;
    static constexpr std::uint8_t kAccepted = 0;

    // The record after the last line, on which the instrument restarts.
    static constexpr std::string_view kClosingRecord = "SE050001DE2CEF";

    static Bytes encode(std::string_view line, std::uint64_t number);
    // The status byte, or none unless `answer` holds exactly 4 bytes.
    static std::optional<std::uint8_t> decodeStatus(ByteView answer);
    // The instrument's side: echoes the command and the number.
    static Bytes encodeStatus(std::uint16_t number, std::uint8_t status);
};

} // namespace tdl
