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

// Told the bytes received so far after each sector; the request for the
// next sector is on its way by then.
using SectorProgress = std::function<void(std::size_t bytesSoFar)>;
// Given the track data received so far after each sector (valid during the
// call), for a caller that follows the flight's time.
using SectorData = std::function<void(ByteView dataSoFar)>;
// Asked after each sector but the last: true stops the download there,
// before the next request is sent. A stop asked for from the callbacks of a
// sector takes effect once the sector already asked for has come.
using StopRequest = std::function<bool()>;

// One flight's track: its sectors collected, then split into samples and the
// two IGC records; none when the exchange fails or is stopped. A stopped
// download leaves the instrument in the middle of its transfer, with no
// bytes of it left on the line: the instrument takes a pause of a second, or
// a request of another kind or for another flight, as the end of a download
// and answers the next request from the first sector (a request for the
// same flight sooner goes on where the stopped one ended).
std::optional<std::vector<LocationSample>>
downloadLocationSamplesForFlightNumber(DeviceConnection& device, std::int64_t flightNumber,
                                       HRecord& returnHRecord, GRecord& returnGRecord,
                                       const SectorProgress& progress = {},
                                       const SectorData& data = {}, const StopRequest& stop = {});

} // namespace exchange
} // namespace tdl
