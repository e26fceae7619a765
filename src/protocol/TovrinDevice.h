// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/DeviceConnection.h"
#include "records/DeviceInfo.h"
#include "records/GRecord.h"
#include "records/HRecord.h"
#include "records/PilotData.h"
#include "support/Bytes.h"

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

    // Device information and units.
    std::optional<DeviceInfo> getDeviceInfo();
    std::uint8_t downloadMeasurementUnitsBitfield();

    // Logbook and track.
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
    SectorProgressCallback sectorProgress_;
    SectorDataCallback sectorData_;
};

} // namespace tdl
