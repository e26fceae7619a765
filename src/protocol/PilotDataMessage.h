// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tdl {

// Status values of the pilot data messages.
enum PilotDataStatus : std::uint16_t {
    kPilotDataStatusError = 0,
    kPilotDataStatusOk = 1,
    kPilotDataStatusMoreData = 2,
    kPilotDataStatusEndOfData = 3,
    kPilotDataStatusNoData = 4,
};

// The 12-byte request the host sends. In a write it is followed, in the
// same write, by `length` record bytes.
struct PilotDataRequest {
    std::uint8_t command = 0;
    std::uint8_t direction = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint16_t status = 0;

    friend bool operator==(const PilotDataRequest&, const PilotDataRequest&) = default;
};

// The 11-byte answer of the instrument.
struct PilotDataResponse {
    std::uint8_t command = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    std::uint16_t status = 0;

    friend bool operator==(const PilotDataResponse&, const PilotDataResponse&) = default;
};

// Layout of the pilot data request and answer (command 14). Their numbers
// are little-endian, unlike those of the other messages.
class PilotDataMessage {
public:
    static constexpr std::uint8_t kCommand = 14;
    static constexpr std::uint8_t kDirectionRead = 0;
    static constexpr std::uint8_t kDirectionWrite = 1;

    static constexpr std::size_t kRequestLength = 12;
    static constexpr std::size_t kRequestCommandOffset = 0;
    static constexpr std::size_t kRequestDirectionOffset = 1;
    static constexpr std::size_t kRequestOffsetOffset = 2;
    static constexpr std::size_t kRequestLengthOffset = 6;
    static constexpr std::size_t kRequestStatusOffset = 10;

    static constexpr std::size_t kResponseLength = 11;
    static constexpr std::size_t kResponseCommandOffset = 0;
    static constexpr std::size_t kResponseOffsetOffset = 1;
    static constexpr std::size_t kResponseLengthOffset = 5;
    static constexpr std::size_t kResponseStatusOffset = 9;

    static Bytes encode(const PilotDataRequest& request);
    // None unless `bytes` holds exactly one request.
    static std::optional<PilotDataRequest> decodeRequest(ByteView bytes);

    static Bytes encode(const PilotDataResponse& response);
    // None unless `bytes` holds exactly one answer.
    static std::optional<PilotDataResponse> decodeResponse(ByteView bytes);
};

} // namespace tdl
