// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tdl {

// The track request 03 03 and the flight number, and its answer
// DEV_DRV_UPLOAD_SECTOR: a 4-byte head, then up to 255 bytes of the flight's
// track data. The head's block number is 0 on the last sector.
class UploadSectorMessage {
public:
    static constexpr std::size_t kRequestLength = 4;
    static constexpr std::uint8_t kRequestCommand = 0x03;
    static constexpr std::uint8_t kRequestSubcommand = 0x03;
    static constexpr std::size_t kHeadLength = 4;
    static constexpr std::uint8_t kMessageId = 0x04;
    static constexpr std::size_t kMessageIdOffset = 0;
    static constexpr std::size_t kBlockNumberOffset = 1;
    static constexpr std::size_t kPayloadLengthOffset = 3;
    static constexpr std::size_t kSectorReadLength = 255;

    struct Head {
        std::uint8_t messageId = 0;
        std::uint16_t blockNumber = 0;
        // How many of the bytes received belong to the sector; 0: all.
        std::uint8_t payloadLength = 0;
        bool isLastSector() const { return blockNumber == 0; }
        // How many bytes of the sector read surely belong to the sector.
        std::size_t announcedLength() const {
            return payloadLength == 0 ? kSectorReadLength : payloadLength;
        }
    };

    // Only the low 16 bits of the flight number travel.
    static std::array<std::uint8_t, kRequestLength> request(std::int64_t flightNumber);
    // None unless exactly kHeadLength bytes came; the message id is not judged.
    static std::optional<Head> decodeHead(ByteView head);
    // Appends the sector's bytes as the head counts them. False, appending
    // nothing, when fewer bytes came than a non-zero payload length counts:
    // a sector with a gap would shift every record after it.
    [[nodiscard]] static bool appendPayload(const Head& head, ByteView received, Bytes& flightData);

    // The instrument's side, for the simulated instrument.
    static Bytes encodeHead(std::uint16_t blockNumber, std::uint8_t payloadLength);
};

} // namespace tdl
