#pragma once

#include "records/FlightRecord.h"

#include <optional>
#include <vector>

namespace tdl {

class DeviceConnection;

namespace exchange {

// The logbook in the pilot's units, sorted by flight number; none when the
// exchange fails.
std::optional<std::vector<FlightRecord>> listFlights(DeviceConnection& device);

} // namespace exchange
} // namespace tdl
