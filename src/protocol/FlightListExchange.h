// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FlightRecord.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tdl {

class DeviceConnection;

namespace exchange {

// The logbook and the measurement-units bitfield its values were converted
// by (the bitfield says which units the pilot reads).
struct Logbook {
    std::uint8_t unitsBitfield = 0;
    std::vector<FlightRecord> flights;
};

// The logbook in the pilot's units, sorted by flight number; none when the
// exchange fails.
std::optional<Logbook> downloadLogbook(DeviceConnection& device);
// The same, its flights alone.
std::optional<std::vector<FlightRecord>> listFlights(DeviceConnection& device);

} // namespace exchange
} // namespace tdl
