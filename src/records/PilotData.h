// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/RecordField.h"

#include <array>

namespace tdl {

// The instrument's pilot data record: 513 bytes, packed.
class PilotData : public PackedRecord<513> {
public:
    using PackedRecord::PackedRecord;

    static constexpr std::size_t kHeaderByteOffset = 0;
    static constexpr RecordField kPilot{1, 64};
    static constexpr RecordField kFrSerialNo{65, 32};
    static constexpr RecordField kGliderType{97, 32};
    static constexpr RecordField kGliderId{129, 32};
    static constexpr RecordField kCompetitionClass{161, 32};
    static constexpr RecordField kCompetitionId{193, 32};
    static constexpr RecordField kSite{225, 32};
    static constexpr RecordField kPilotInfo{257, 256};

    // One text field of the record and the editor's limit for it: one less
    // than the field's size, so that a typed text always ends in a zero
    // byte; the FR serial number takes 3 characters.
    struct TextField {
        const char* name;
        RecordField field;
        std::size_t inputLimit;
    };
    // The eight text fields in record order.
    static constexpr std::array<TextField, 8> kTextFields{{
        {"pilot", kPilot, 63},
        {"frSerialNo", kFrSerialNo, 3},
        {"gliderType", kGliderType, 31},
        {"gliderId", kGliderId, 31},
        {"competitionClass", kCompetitionClass, 31},
        {"competitionId", kCompetitionId, 31},
        {"site", kSite, 31},
        {"pilotInfo", kPilotInfo, 255},
    }};

    std::uint8_t headerByte() const { return bytes_[kHeaderByteOffset]; }
    void setHeaderByte(std::uint8_t value) { bytes_[kHeaderByteOffset] = value; }

    std::string pilot() const { return fieldText(kPilot); }
    std::string frSerialNo() const { return fieldText(kFrSerialNo); }
    std::string gliderType() const { return fieldText(kGliderType); }
    std::string gliderId() const { return fieldText(kGliderId); }
    std::string competitionClass() const { return fieldText(kCompetitionClass); }
    std::string competitionId() const { return fieldText(kCompetitionId); }
    std::string site() const { return fieldText(kSite); }
    std::string pilotInfo() const { return fieldText(kPilotInfo); }
};

} // namespace tdl
