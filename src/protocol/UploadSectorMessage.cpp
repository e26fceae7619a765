// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/UploadSectorMessage.h"

#include "support/ByteOrder.h"

namespace tdl {

std::array<std::uint8_t, UploadSectorMessage::kRequestLength>
UploadSectorMessage::request(std::int64_t flightNumber) {
    // Going through unsigned makes the cut to 16 bits plain modulo arithmetic: 300 is 0x012C and
    // travels as 01 2C, while 65537 travels as 1.
    const auto number = static_cast<std::uint16_t>(static_cast<std::uint64_t>(flightNumber));
    return {kRequestCommand, kRequestSubcommand, static_cast<std::uint8_t>(number >> 8),
            static_cast<std::uint8_t>(number)};
}

std::optional<UploadSectorMessage::Head> UploadSectorMessage::decodeHead(ByteView head) {
    if (head.size() != kHeadLength) {
        return std::nullopt;
    }
    return Head{head[kMessageIdOffset], ByteOrder::bigEndian16(head, kBlockNumberOffset),
                head[kPayloadLengthOffset]};
}

bool UploadSectorMessage::appendPayload(const Head& head, ByteView received, Bytes& flightData) {
    if (received.size() < head.payloadLength) {
        return false;
    }
    // Bytes past the announced length are dropped: with payloadLength 200 and 255 bytes received,
    // the first 200 are kept. A length of 0 keeps whatever came, which may be nothing and still
    // succeeds.
    const std::size_t kept = head.payloadLength == 0 ? received.size() : head.payloadLength;
    flightData.insert(flightData.end(), received.begin(),
                      received.begin() + static_cast<std::ptrdiff_t>(kept));
    return true;
}

Bytes UploadSectorMessage::encodeHead(std::uint16_t blockNumber, std::uint8_t payloadLength) {
    // decodeHead accepts a head of exactly this length; a blockNumber of 0 marks the last sector.
    Bytes out(kHeadLength, 0);
    out[kMessageIdOffset] = kMessageId;
    ByteOrder::putBigEndian16(out, kBlockNumberOffset, blockNumber);
    out[kPayloadLengthOffset] = payloadLength;
    return out;
}

} // namespace tdl
