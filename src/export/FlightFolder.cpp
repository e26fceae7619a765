// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/FlightFolder.h"

#include "export/DownloadedFlight.h"
#include "flightdata/TrackFileName.h"

#include <algorithm>
#include <system_error>

namespace tdl {
namespace {

// The name without its serial part: the same for every flight of one
// instrument, so two entries clash exactly when these agree.
std::string nameKey(const FlightRecord& flight) {
    return TrackFileName::proposedName(
        static_cast<std::uint8_t>(flight.year), static_cast<std::uint8_t>(flight.month),
        static_cast<std::uint8_t>(flight.day), "", flight.flightNumber);
}

} // namespace

FlightFolder::FlightFolder(std::vector<FlightRecord> logbook, TrackFormat format,
                           std::set<std::string> fileNames)
    : logbook_(std::move(logbook)), format_(format), fileNames_(std::move(fileNames)) {
    // Flights of one name rank by flight number; a number listed twice is
    // the flight of its first entry.
    std::map<std::string, std::vector<std::int64_t>> byName;
    std::map<std::int64_t, std::string> firstKey;
    for (const FlightRecord& flight : logbook_) {
        const std::string key = nameKey(flight);
        firstKey.emplace(flight.flightNumber, key);
        byName[key].push_back(flight.flightNumber);
    }
    for (auto& [key, numbers] : byName) {
        std::sort(numbers.begin(), numbers.end());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (firstKey.at(numbers[i]) == key) {
                ranks_.emplace(numbers[i], static_cast<int>(i) + 1);
            }
        }
    }
}

std::set<std::string> FlightFolder::fileNamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

std::vector<FlightRecord> FlightFolder::downloadOrder() const {
    std::vector<FlightRecord> flights = logbook_;
    const auto shortest =
        std::min_element(flights.begin(), flights.end(),
                         [](const auto& a, const auto& b) { return a.duration < b.duration; });
    if (shortest != flights.end()) {
        std::rotate(flights.begin(), shortest, shortest + 1);
    }
    return flights;
}

void FlightFolder::learnSerialPart(const HRecord& hRecord) {
    if (hRecord.recordType() == HRecord::kRecordType) {
        serialPart_ = TrackFileName::serialPart(hRecord);
    }
}

std::optional<std::string> FlightFolder::predictedFileName(const FlightRecord& flight) const {
    if (!serialPart_) {
        return std::nullopt;
    }
    return withRank(TrackFileName::proposedName(static_cast<std::uint8_t>(flight.year),
                                                static_cast<std::uint8_t>(flight.month),
                                                static_cast<std::uint8_t>(flight.day), *serialPart_,
                                                flight.flightNumber),
                    flight.flightNumber);
}

bool FlightFolder::holds(const FlightRecord& flight) const {
    const std::optional<std::string> name = predictedFileName(flight);
    return name && fileNames_.count(*name) != 0;
}

std::string FlightFolder::fileNameFor(const DownloadedFlight& flight) const {
    return withRank(flight.proposedName(), flight.flightNumber);
}

const FlightRecord* FlightFolder::entry(std::int64_t flightNumber) const {
    const auto it = std::find_if(logbook_.begin(), logbook_.end(), [&](const FlightRecord& f) {
        return f.flightNumber == flightNumber;
    });
    return it == logbook_.end() ? nullptr : &*it;
}

int FlightFolder::rankInName(std::int64_t flightNumber) const {
    const auto rank = ranks_.find(flightNumber);
    return rank == ranks_.end() ? 1 : rank->second;
}

std::optional<std::int32_t> FlightFolder::firstOfName(std::int64_t flightNumber) const {
    const FlightRecord* flight = entry(flightNumber);
    if (!flight || rankInName(flightNumber) == 1) {
        return std::nullopt;
    }
    const std::string key = nameKey(*flight);
    std::optional<std::int32_t> first;
    for (const FlightRecord& f : logbook_) {
        if (nameKey(f) == key && (!first || f.flightNumber < *first)) {
            first = f.flightNumber;
        }
    }
    return first;
}

std::string FlightFolder::withRank(std::string name, std::int64_t flightNumber) const {
    const int rank = rankInName(flightNumber);
    if (rank > 1) {
        name += "-" + std::to_string(rank);
    }
    return name + trackExtension(format_);
}

} // namespace tdl
