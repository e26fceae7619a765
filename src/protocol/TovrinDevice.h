// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/DeviceConnection.h"
#include "records/DeviceInfo.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/PilotData.h"
#include "support/Bytes.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tdl {

class FlightRecord;
class LocationSample;
class LongOperation;

// The one device object: the connection with the instrument's exchanges on
// top. Each exchange is a function of the exchange layer on the connection;
// the members here give them the names the rest of the program uses.
class TovrinDevice : public DeviceConnection {
public:
    using DeviceConnection::DeviceConnection;

    // Device information and units.
    std::optional<DeviceInfo> getDeviceInfo();
    std::uint8_t downloadMeasurementUnitsBitfield();

    // Logbook and track. The track download tells `operation` its progress
    // after each sector and stops once the sector being received has come
    // when `operation` is cancelled by then (see
    // exchange::downloadLocationSamplesForFlightNumber); the download then
    // gives no flight, unless that sector was its last. A track download of
    // the flight whose download was stopped less than a second before waits
    // out that second first, through `operation`, so that the instrument
    // starts it from the first sector again. Without an operation the
    // download reports nowhere and runs to its end.
    std::optional<std::vector<FlightRecord>> listFlights();
    std::optional<std::vector<LocationSample>>
    downloadLocationSamplesForFlightNumber(std::int64_t flightNumber, HRecord& returnHRecord,
                                           GRecord& returnGRecord, LongOperation& operation);
    std::optional<std::vector<LocationSample>>
    downloadLocationSamplesForFlightNumber(std::int64_t flightNumber, HRecord& returnHRecord,
                                           GRecord& returnGRecord);

    // Firmware.
    std::int64_t uploadFirmwareLine(std::string_view line, std::uint64_t number);
    void rebootDeviceAfterFirmwareUpdate(std::string_view line, std::uint64_t number);

    // Pilot data.
    PilotData downloadPilotData();
    bool uploadPilotData(const PilotData& pilotData);

private:
    struct StoppedDownload {
        std::int64_t flightNumber;
        std::chrono::steady_clock::time_point when;
    };

    std::optional<StoppedDownload> stopped_;
};

} // namespace tdl
