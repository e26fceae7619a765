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

namespace exchange {

// One flight's track: its sectors collected, then split into samples and the
// two IGC records; none when the exchange fails or is stopped.
//
// `operation` is told after each sector the bytes received so far (`done`;
// `total` 0, the size is not known in advance) and the track data so far;
// the request for the next sector is on its way by then. It is asked after
// each sector but the last whether to stop: a stop stops the download there,
// before the next request is sent, so one asked for while a sector is told
// takes effect once the sector already asked for has come. A stopped
// download leaves the instrument in the middle of its transfer, with no
// bytes of it left on the line: the instrument takes a pause of a second, or
// a request of another kind or for another flight, as the end of a download
// and answers the next request from the first sector (a request for the
// same flight sooner goes on where the stopped one ended).
std::optional<std::vector<LocationSample>>
downloadLocationSamplesForFlightNumber(DeviceConnection& device, std::int64_t flightNumber,
                                       HRecord& returnHRecord, GRecord& returnGRecord,
                                       LongOperation& operation);

} // namespace exchange
} // namespace tdl
