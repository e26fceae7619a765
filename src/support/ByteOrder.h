// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace tdl {

// Multi-byte numbers of the instrument's messages. Callers name the offset;
// the byte order lives here and nowhere else. Offsets must lie inside the
// buffer: callers check the length of a message before decoding it.
class ByteOrder {
public:
    // Both bytes are promoted to int before the shift, so the high byte loses nothing: 0x12 0x34
    // gives 0x1234. Neither read is bounds-checked, so offset + 1 must lie inside the buffer too.
    static std::uint16_t bigEndian16(ByteView data, std::size_t offset) {
        return static_cast<std::uint16_t>((data[offset] << 8) | data[offset + 1]);
    }
    static std::uint32_t bigEndian32(ByteView data, std::size_t offset) {
        // Each byte is widened to unsigned 32 bits first. Promoted to plain int instead, a leading
        // byte of 0x80 or more would be shifted by 24 into the sign bit.
        return (std::uint32_t{data[offset]} << 24) | (std::uint32_t{data[offset + 1]} << 16) |
               (std::uint32_t{data[offset + 2]} << 8) | std::uint32_t{data[offset + 3]};
    }
    static std::int16_t bigEndianSigned16(ByteView data, std::size_t offset) {
        // Keeps the 16 bits and reads them as two's complement: 0xFFFE becomes -2, 0x7FFF stays
        // 32767.
        return static_cast<std::int16_t>(bigEndian16(data, offset));
    }
    static std::uint16_t littleEndian16(ByteView data, std::size_t offset) {
        return static_cast<std::uint16_t>(data[offset] | (data[offset + 1] << 8));
    }
    static std::uint32_t littleEndian32(ByteView data, std::size_t offset) {
        // The lowest byte comes first: 78 56 34 12 gives 0x12345678.
        return std::uint32_t{data[offset]} | (std::uint32_t{data[offset + 1]} << 8) |
               (std::uint32_t{data[offset + 2]} << 16) | (std::uint32_t{data[offset + 3]} << 24);
    }

    static void appendBigEndian16(Bytes& out, std::uint16_t value) {
        // The casts keep the low eight bits of what is left after the shift, so 0x1234 appends
        // 0x12, then 0x34.
        out.push_back(static_cast<std::uint8_t>(value >> 8));
        out.push_back(static_cast<std::uint8_t>(value));
    }
    static void appendLittleEndian16(Bytes& out, std::uint16_t value) {
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void appendLittleEndian32(Bytes& out, std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            out.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    }
    // Overwrites bytes that must already exist; unlike the append methods, the put methods cannot
    // grow the buffer.
    static void putBigEndian16(std::span<std::uint8_t> data, std::size_t offset,
                               std::uint16_t value) {
        data[offset] = static_cast<std::uint8_t>(value >> 8);
        data[offset + 1] = static_cast<std::uint8_t>(value);
    }
    static void putBigEndian32(std::span<std::uint8_t> data, std::size_t offset,
                               std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            // The shifts run 24, 16, 8, 0, which puts the most significant byte at `offset`.
            data[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
        }
    }
    static void putLittleEndian16(std::span<std::uint8_t> data, std::size_t offset,
                                  std::uint16_t value) {
        data[offset] = static_cast<std::uint8_t>(value);
        data[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    static void putLittleEndian32(std::span<std::uint8_t> data, std::size_t offset,
                                  std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            // The shifts run 0, 8, 16, 24, the mirror image of putBigEndian32.
            data[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
};

} // namespace tdl
