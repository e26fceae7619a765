// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/FirmwareLineMessage.h"

#include "support/ByteOrder.h"

namespace tdl {

Bytes FirmwareLineMessage::encode(std::string_view line, std::uint64_t number) {
    Bytes out;
    // Command and number take the three bytes before the text; the extra one is for the
    // terminator.
    out.reserve(kTextOffset + line.size() + 1);
    out.push_back(kCommand);
    ByteOrder::appendBigEndian16(out, static_cast<std::uint16_t>(number & 0xFFFF));
    out.insert(out.end(), line.begin(), line.end());
    out.push_back(kTerminator);
    return out;
}

// Length alone decides; the echoed command and number in the first three bytes are not compared
// with anything.
std::optional<std::uint8_t> FirmwareLineMessage::decodeStatus(ByteView answer) {
    if (answer.size() != kStatusLength) {
        return std::nullopt;
    }
    return answer[kStatusOffset];
}

Bytes FirmwareLineMessage::encodeStatus(std::uint16_t number, std::uint8_t status) {
    // The braces make a single byte holding the command; two number bytes and the status bring it
    // to the four that decodeStatus requires.
    Bytes out{kCommand};
    ByteOrder::appendBigEndian16(out, number);
    out.push_back(status);
    return out;
}

} // namespace tdl
