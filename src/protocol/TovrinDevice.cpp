// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TovrinDevice.h"

#include "protocol/DeviceInfoExchange.h"
#include "protocol/FirmwareExchange.h"
#include "protocol/FlightListExchange.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackLogExchange.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"

namespace tdl {

std::optional<DeviceInfo> TovrinDevice::getDeviceInfo() {
    return exchange::getDeviceInfo(*this);
}

std::uint8_t TovrinDevice::downloadMeasurementUnitsBitfield() {
    return exchange::downloadMeasurementUnitsBitfield(*this);
}

std::optional<std::vector<FlightRecord>> TovrinDevice::listFlights() {
    return exchange::listFlights(*this);
}

std::optional<std::vector<LocationSample>> TovrinDevice::downloadLocationSamplesForFlightNumber(
    std::int64_t flightNumber, HRecord& returnHRecord, GRecord& returnGRecord) {
    return exchange::downloadLocationSamplesForFlightNumber(
        *this, flightNumber, returnHRecord, returnGRecord, sectorProgress_, sectorData_);
}

std::int64_t TovrinDevice::uploadFirmwareLine(std::string_view line, std::uint64_t number) {
    return exchange::uploadFirmwareLine(*this, line, number);
}

void TovrinDevice::rebootDeviceAfterFirmwareUpdate(std::string_view line, std::uint64_t number) {
    exchange::rebootDeviceAfterFirmwareUpdate(*this, line, number);
}

PilotData TovrinDevice::downloadPilotData() {
    return exchange::readPilotData(*this).record;
}

bool TovrinDevice::uploadPilotData(const PilotData& pilotData) {
    return exchange::uploadPilotData(*this, pilotData);
}

} // namespace tdl
