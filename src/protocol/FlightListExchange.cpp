// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook download of TovrinDevice.
#include "protocol/FlightListExchange.h"

#include "device/DeviceConnection.h"
#include "protocol/DeviceInfoExchange.h"
#include "protocol/FlightListMessage.h"
#include "records/FlightRecord.h"
#include "support/HexText.h"
#include "support/Log.h"

#include <algorithm>

namespace tdl::exchange {
namespace {

// More answers than there are flight numbers: an instrument that never ends
// its list is given up on rather than followed for ever.
constexpr std::size_t kMaximumAnswers = 65536;
// Longer than the sectors' guard: a flight answer cut at the end marker's
// length would end the list early without a word, and the end marker comes
// once a listing.
constexpr std::chrono::milliseconds kAnswerGuard{20};

} // namespace

std::optional<Logbook> downloadLogbook(DeviceConnection& device) {
    if (!device.deviceFile()) {
        Log::write("deviceFile is nil");
        return std::nullopt;
    }
    Log::write("Getting unit measurement units");
    const std::uint8_t units = downloadMeasurementUnitsBitfield(device);
    Log::writef("bitfield: %x", units);
    Log::write("Downloading a list of flights");

    using Kind = FlightListMessage::Answer::Kind;
    std::vector<FlightRecord> flights;
    for (std::size_t answers = 0;; ++answers) {
        if (answers == kMaximumAnswers) {
            Log::write("The flight list does not end, giving up");
            return std::nullopt;
        }
        device.deviceWriteData(FlightListMessage::kRequest);
        // Every answer is at least as long as the end marker; what follows
        // its first bytes comes at once or not at all.
        const std::optional<Bytes> listTracksData = device.deviceReadDataOfLength(
            FlightListMessage::kReadLength, FlightListMessage::kEndMarkerLength, kAnswerGuard);
        if (!listTracksData) {
            Log::write("listTracksData is nil");
            return std::nullopt;
        }
        const FlightListMessage::Answer answer = FlightListMessage::decode(*listTracksData, units);
        if (answer.kind == Kind::WrongMessageId) {
            Log::writef("listTracks->messageId is not 5, it is %d", (*listTracksData)[0]);
            Log::write(hexText(*listTracksData));
            return std::nullopt;
        }
        if (answer.kind == Kind::EndMarker) {
            break;
        }
        if (answer.kind == Kind::TooShort) {
            Log::write("[listTracksData length] is less than "
                       "(sizeof(struct DEV_DRV_LIST_TRACKS)-36-4)");
            Log::write(hexText(*listTracksData));
            return std::nullopt;
        }
        Log::writef("Just read block %x of size %d", answer.blockNumber, answer.blockSize);
        if (answer.record.flightNumber == 0) {
            Log::write("Detected a flight record with the flight number 0, apparently this is an "
                       "erased record, skipping it");
        } else {
            flights.push_back(answer.record);
        }
        if (answer.blockNumber == 0) {
            break;
        }
    }
    Log::write("Sorting flights by flight number");
    std::stable_sort(flights.begin(), flights.end(),
                     [](const FlightRecord& a, const FlightRecord& b) {
                         return a.flightNumber < b.flightNumber;
                     });
    return Logbook{units, std::move(flights)};
}

std::optional<std::vector<FlightRecord>> listFlights(DeviceConnection& device) {
    std::optional<Logbook> logbook = downloadLogbook(device);
    if (!logbook) {
        return std::nullopt;
    }
    return std::move(logbook->flights);
}

} // namespace tdl::exchange
