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

#include <algorithm>

namespace tdl {

// Passes each call on to the exchange functions, with this object as their connection. The state
// it adds is the last logbook read and the port it came from: downloadLogbook sets both, and a
// track download looks its flight up there so that the exchange can check how the data begins.
// Without a matching entry the track is still downloaded, but that check is left out.
std::optional<DeviceInfo> TovrinDevice::getDeviceInfo() {
    return exchange::getDeviceInfo(*this);
}

std::uint8_t TovrinDevice::downloadMeasurementUnitsBitfield() {
    return exchange::downloadMeasurementUnitsBitfield(*this);
}

std::optional<exchange::Logbook> TovrinDevice::downloadLogbook() {
    std::optional<exchange::Logbook> logbook = exchange::downloadLogbook(*this);
    // A failed read leaves the earlier logbook in place, still tied to the port it came from.
    if (logbook) {
        logbook_ = logbook->flights;
        logbookPort_ = deviceFile();
    }
    return logbook;
}

std::optional<std::vector<FlightRecord>> TovrinDevice::listFlights() {
    std::optional<exchange::Logbook> logbook = downloadLogbook();
    if (!logbook) {
        return std::nullopt;
    }
    // Only the local result is emptied by the move; logbook_ holds its own copy for later lookups.
    return std::move(logbook->flights);
}

// The pointer leads into logbook_, so it holds only until the next successful downloadLogbook
// replaces the entries.
const FlightRecord* TovrinDevice::logbookEntry(std::int64_t flightNumber) const {
    // Null is tested by itself because logbookPort_ starts out null: with no port open, the
    // comparison alone would call the two equal.
    if (deviceFile() == nullptr || deviceFile() != logbookPort_) {
        return nullptr;
    }
    const auto found = std::find_if(logbook_.begin(), logbook_.end(), [&](const FlightRecord& f) {
        return f.flightNumber == flightNumber;
    });
    return found == logbook_.end() ? nullptr : &*found;
}

std::optional<std::vector<LocationSample>>
TovrinDevice::downloadLocationSamplesForFlightNumber(std::int64_t flightNumber,
                                                     HRecord& returnHRecord, GRecord& returnGRecord,
                                                     LongOperation& operation) {
    return exchange::downloadLocationSamplesForFlightNumber(
        *this, flightNumber, returnHRecord, returnGRecord, operation, logbookEntry(flightNumber));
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

// Drops the outcome, so a failed read and an instrument without pilot data give the same empty
// record.
PilotData TovrinDevice::downloadPilotData() {
    return exchange::readPilotData(*this).record;
}

bool TovrinDevice::uploadPilotData(const PilotData& pilotData) {
    return exchange::uploadPilotData(*this, pilotData);
}

} // namespace tdl
