// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/SevenBitText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tdl {

// One fixed-width text field of an instrument record: offset and size.
struct RecordField {
    std::size_t offset;
    std::size_t size;
};

// Packed instrument records are plain byte arrays; fields are read and
// written through their offset and size.
template <std::size_t Size> class PackedRecord {
public:
    static constexpr std::size_t kSize = Size;

    PackedRecord() { bytes_.fill(0); }
    explicit PackedRecord(std::span<const std::uint8_t> bytes) {
        bytes_.fill(0);
        std::copy_n(bytes.begin(), std::min(bytes.size(), Size), bytes_.begin());
    }

    std::array<std::uint8_t, Size>& bytes() { return bytes_; }
    const std::array<std::uint8_t, Size>& bytes() const { return bytes_; }
    ByteView view() const { return ByteView(bytes_.data(), bytes_.size()); }

    ByteView field(RecordField f) const { return view().subspan(f.offset, f.size); }
    std::string fieldText(RecordField f) const { return SevenBitText::fieldText(field(f)); }

    // Copies at most the field's size; the rest of the field becomes zero.
    void setFieldText(RecordField f, std::string_view text) {
        const std::size_t count = std::min(text.size(), f.size);
        auto* start = bytes_.data() + f.offset;
        std::fill_n(start, f.size, std::uint8_t{0});
        std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), count, start);
    }

    bool isAllZero() const {
        return std::all_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b == 0; });
    }

    friend bool operator==(const PackedRecord&, const PackedRecord&) = default;

protected:
    std::array<std::uint8_t, Size> bytes_;
};

} // namespace tdl
