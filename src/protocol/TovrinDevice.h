// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/DeviceConnection.h"
#include "protocol/FlightListExchange.h"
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

    // Logbook and track. The logbook read is kept for the track downloads
    // on the same port: each checks that its data begins as the logbook's
    // flight does (see exchange::downloadLocationSamplesForFlightNumber).
    // The track download tells `operation` its progress after each sector
    // and stops once the sector being received has come when `operation` is
    // cancelled by then; the download then gives no flight, unless that
    // sector was its last, and the instrument's run is finished first.
    // Without an operation the download reports nowhere and runs to its end.
    std::optional<exchange::Logbook> downloadLogbook();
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
    const FlightRecord* logbookEntry(std::int64_t flightNumber) const;

    std::vector<FlightRecord> logbook_;
    const ByteChannel* logbookPort_ = nullptr;
};

} // namespace tdl
