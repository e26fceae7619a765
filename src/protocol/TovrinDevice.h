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
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tdl {

class FlightRecord;
class LocationSample;

// The one device object: the connection with the instrument's exchanges on
// top. Each exchange is a function of the exchange layer on the connection;
// the members here give them the names the rest of the program uses.
class TovrinDevice : public DeviceConnection {
public:
    // Told the bytes received so far after each sector of a track download,
    // so that the window can show a long download progressing.
    using SectorProgressCallback = std::function<void(std::size_t bytesSoFar)>;

    using DeviceConnection::DeviceConnection;

    void setSectorProgressCallback(SectorProgressCallback callback) {
        sectorProgress_ = std::move(callback);
    }
    // Told the track data received so far after each sector, so that the
    // command line can follow the flight's time.
    using SectorDataCallback = std::function<void(ByteView dataSoFar)>;
    void setSectorDataCallback(SectorDataCallback callback) { sectorData_ = std::move(callback); }
    // Stops the track download under way once the sector being received has
    // come (called from a sector callback or from what it runs: the sector
    // after the one just reported); the download then gives no flight, unless
    // that sector was its last. Each download starts without a stop.
    void stopTrackDownload() { stopRequested_ = true; }

    // Device information and units.
    std::optional<DeviceInfo> getDeviceInfo();
    std::uint8_t downloadMeasurementUnitsBitfield();

    // Logbook and track. A track download of the flight whose download was
    // stopped less than a second before waits out that second first, so
    // that the instrument starts it from the first sector again (see
    // exchange::downloadLocationSamplesForFlightNumber).
    std::optional<std::vector<FlightRecord>> listFlights();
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

    SectorProgressCallback sectorProgress_;
    SectorDataCallback sectorData_;
    bool stopRequested_ = false;
    std::optional<StoppedDownload> stopped_;
};

} // namespace tdl
