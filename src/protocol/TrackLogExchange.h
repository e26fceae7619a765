// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tdl {

class DeviceConnection;

namespace exchange {

// Told the bytes received so far after each sector.
using SectorProgress = std::function<void(std::size_t bytesSoFar)>;
// Given the track data received so far after each sector (valid during the
// call), for a caller that follows the flight's time.
using SectorData = std::function<void(ByteView dataSoFar)>;

// One flight's track: its sectors collected, then split into samples and the
// two IGC records; none when the exchange fails.
std::optional<std::vector<LocationSample>> downloadLocationSamplesForFlightNumber(
    DeviceConnection& device, std::int64_t flightNumber, HRecord& returnHRecord,
    GRecord& returnGRecord, const SectorProgress& progress = {}, const SectorData& data = {});

} // namespace exchange
} // namespace tdl
