// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/LocationSample.h"
#include "support/LongOperation.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tdl {

class DeviceConnection;
class FlightRecord;

namespace exchange {

// One flight's track: its sectors collected, then split into samples and the
// two IGC records; none when the exchange fails or is stopped.
//
// `operation` is told after each sector the bytes received so far (`done`;
// `total` 0, the size is not known in advance) and the track data so far;
// the request for the next sector is on its way by then. It is asked after
// each sector but the last whether to stop: a stop stops the download there,
// so one asked for while a sector is told takes effect once the sector
// already asked for has come.
//
// The instrument answers each repeated sector request with the next sector
// of its run, up to the last one; what it does with a run left in the middle
// is not known (it may hand the rest to the next request, whatever that
// asks for). So a stopped download first asks for the rest of the run and
// drops it, telling `operation` as it goes (and no longer asking it), and a
// download that finds its data not beginning as `logbookEntry`'s flight does
// (see TrackDataStart: the rest of a run that another program left) runs
// that run out and asks once more. Without a logbook entry the data is taken
// as it comes.
std::optional<std::vector<LocationSample>> downloadLocationSamplesForFlightNumber(
    DeviceConnection& device, std::int64_t flightNumber, HRecord& returnHRecord,
    GRecord& returnGRecord, LongOperation& operation, const FlightRecord* logbookEntry = nullptr);

} // namespace exchange
} // namespace tdl
