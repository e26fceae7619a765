// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/TovrinDevice.h"

#include "protocol/DeviceInfoExchange.h"
#include "protocol/FirmwareExchange.h"
#include "protocol/FlightListExchange.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackLogExchange.h"
#include "records/FlightRecord.h"
#include "records/LocationSample.h"
#include "support/LongOperation.h"

namespace tdl {
namespace {

// The pause after which the instrument takes a download as abandoned, and a
// margin.
constexpr std::chrono::milliseconds kStoppedDownloadEnds{1100};

} // namespace

std::optional<DeviceInfo> TovrinDevice::getDeviceInfo() {
    return exchange::getDeviceInfo(*this);
}

std::uint8_t TovrinDevice::downloadMeasurementUnitsBitfield() {
    return exchange::downloadMeasurementUnitsBitfield(*this);
}

std::optional<std::vector<FlightRecord>> TovrinDevice::listFlights() {
    return exchange::listFlights(*this);
}

std::optional<std::vector<LocationSample>>
TovrinDevice::downloadLocationSamplesForFlightNumber(std::int64_t flightNumber,
                                                     HRecord& returnHRecord, GRecord& returnGRecord,
                                                     LongOperation& operation) {
    if (stopped_ && stopped_->flightNumber == flightNumber) {
        const auto since = std::chrono::steady_clock::now() - stopped_->when;
        if (since < kStoppedDownloadEnds) {
            operation.wait(
                std::chrono::ceil<std::chrono::milliseconds>(kStoppedDownloadEnds - since));
        }
    }
    stopped_.reset();
    std::optional<std::vector<LocationSample>> samples =
        exchange::downloadLocationSamplesForFlightNumber(*this, flightNumber, returnHRecord,
                                                         returnGRecord, operation);
    if (!samples && operation.cancelled()) {
        stopped_ = StoppedDownload{flightNumber, std::chrono::steady_clock::now()};
    }
    return samples;
}

std::optional<std::vector<LocationSample>> TovrinDevice::downloadLocationSamplesForFlightNumber(
    std::int64_t flightNumber, HRecord& returnHRecord, GRecord& returnGRecord) {
    LongOperation unobserved;
    return downloadLocationSamplesForFlightNumber(flightNumber, returnHRecord, returnGRecord,
                                                  unobserved);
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
