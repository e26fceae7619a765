// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordField.h"

namespace tdl {

// The flight's IGC security record as the instrument prepares it: 35 bytes.
class GRecord : public PackedRecord<35> {
public:
    using PackedRecord::PackedRecord;

    static constexpr std::uint8_t kRecordType = 0xF6;
    static constexpr std::size_t kSecurityCodeOffset = 1;
    static constexpr std::size_t kSecurityCodeSize = 34;

    std::uint8_t recordType() const { return bytes_[0]; }
    ByteView securityCode() const { return view().subspan(kSecurityCodeOffset, kSecurityCodeSize); }
};

} // namespace tdl
