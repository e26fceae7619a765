// SPDX-License-Identifier: GPL-3.0-or-later
// One logbook answer as the instrument might garble it: the first byte is
// the units bitfield, the rest the answer.
#include "protocol/FlightListMessage.h"
#include "records/FlightRecord.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const tdl::ByteView answer(data + 1, size - 1);
    const tdl::FlightListMessage::Answer decoded = tdl::FlightListMessage::decode(answer, data[0]);
    if (decoded.kind == tdl::FlightListMessage::Answer::Kind::Flight) {
        // The texts print every field: a value no format can take shows here.
        (void)decoded.record.recordStringTitle();
        (void)decoded.record.recordCsvString();
    }
    return 0;
}
