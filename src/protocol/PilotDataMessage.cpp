// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/PilotDataMessage.h"

#include "support/ByteOrder.h"

namespace tdl {

// Translates pilot data requests and answers between structs and their fixed-size wire form. Each
// encoder and its decoder work from the same offset constants, so a layout change reaches both.
// Field values are not judged here: an unknown command or status passes through, and the caller
// has to check it.
Bytes PilotDataMessage::encode(const PilotDataRequest& request) {
    Bytes out(kRequestLength, 0);
    out[kRequestCommandOffset] = request.command;
    out[kRequestDirectionOffset] = request.direction;
    ByteOrder::putLittleEndian32(out, kRequestOffsetOffset, request.offset);
    ByteOrder::putLittleEndian32(out, kRequestLengthOffset, request.length);
    ByteOrder::putLittleEndian16(out, kRequestStatusOffset, request.status);
    return out;
}

std::optional<PilotDataRequest> PilotDataMessage::decodeRequest(ByteView bytes) {
    // The exact size is what makes the fixed offsets below valid.
    if (bytes.size() != kRequestLength) {
        return std::nullopt;
    }
    return PilotDataRequest{
        bytes[kRequestCommandOffset],
        bytes[kRequestDirectionOffset],
        ByteOrder::littleEndian32(bytes, kRequestOffsetOffset),
        ByteOrder::littleEndian32(bytes, kRequestLengthOffset),
        ByteOrder::littleEndian16(bytes, kRequestStatusOffset),
    };
}

Bytes PilotDataMessage::encode(const PilotDataResponse& response) {
    // The fields fill all 11 bytes: command at 0, offset from 1, length from 5, status at 9 and
    // 10. Without a direction byte, each number sits one byte earlier than in the request.
    Bytes out(kResponseLength, 0);
    out[kResponseCommandOffset] = response.command;
    ByteOrder::putLittleEndian32(out, kResponseOffsetOffset, response.offset);
    ByteOrder::putLittleEndian32(out, kResponseLengthOffset, response.length);
    ByteOrder::putLittleEndian16(out, kResponseStatusOffset, response.status);
    return out;
}

std::optional<PilotDataResponse> PilotDataMessage::decodeResponse(ByteView bytes) {
    if (bytes.size() != kResponseLength) {
        return std::nullopt;
    }
    return PilotDataResponse{
        bytes[kResponseCommandOffset],
        ByteOrder::littleEndian32(bytes, kResponseOffsetOffset),
        ByteOrder::littleEndian32(bytes, kResponseLengthOffset),
        ByteOrder::littleEndian16(bytes, kResponseStatusOffset),
    };
}

} // namespace tdl
