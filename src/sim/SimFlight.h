// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/FlightListMessage.h"
#include "sim/SimTrackPoint.h"
#include "support/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tdl::sim {

// What the instrument writes into a flight's HRecord besides the date.
struct SimFlightHeader {
    std::string loggerId = "XTR1E240"; // manufacturer code and logger id
    std::uint16_t fixAccuracy = 35;
    std::string gpsDatum = "WGS-1984";
    std::uint16_t firmwareVersion = 1301;
    std::uint16_t hardwareVersion = 2;
    std::string recorderType = "TOVRIN,GPS-VARIO";
    std::string gpsReceiver = "GPSRECEIVER:SIMULATED,12CH,18000M";
    std::string pressureSensor = "SIMULATED,9000M";
    // The flight's date as a UTC time on that day; the first point's time
    // when none.
    std::optional<std::int64_t> date;
};

// One logbook entry of the simulated instrument with the track data it
// sends for it. A flight number of 0 marks an erased entry.
struct SimFlight {
    FlightListMessage::Entry entry;
    Bytes trackData;

    // The entry summarises the points (start, duration, altitudes, rates,
    // distance, speeds; temperatures from a standard atmosphere) and the
    // track data holds them with block headers, the HRecord and the GRecord.
    static SimFlight fromPoints(std::uint16_t flightNumber,
                                const std::vector<SimTrackPoint>& points,
                                const SimFlightHeader& header);
    static SimFlight erased();
};

// The track data of a flight: the leading header, a block header at the
// start and every half hour (and wherever a time offset would not fit),
// one location record per point, then the HRecord and the GRecord.
Bytes buildTrackData(std::uint16_t flightNumber, const std::vector<SimTrackPoint>& points,
                     const SimFlightHeader& header);

// The logbook entry of a flight in the instrument's units.
FlightListMessage::Entry summarise(std::uint16_t flightNumber,
                                   const std::vector<SimTrackPoint>& points);

} // namespace tdl::sim
