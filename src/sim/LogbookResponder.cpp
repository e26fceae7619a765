// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/LogbookResponder.h"

#include "protocol/UploadSectorMessage.h"
#include "sim/SimLink.h"

#include <algorithm>

namespace tdl::sim {
namespace {

// Plays the logbook of a simulated instrument, one answer at most per request. A request passes
// from handle to answerList or answerSector, which build the answer, move the cursor on and send
// it. Progress between requests lives in listCursor_ for a listing, and in sectorFlight_ with
// sectorCursor_ for a track run; an empty sectorFlight_ means that no run is under way. The two
// answer methods and findFlight take no lock themselves and rely on handle holding mutex_.
constexpr std::uint8_t kListSubcommand = 0x05;
constexpr std::uint8_t kTrackSubcommand = 0x03;
// A pause this long ends a listing, and a track run of an instrument that
// restarts its runs.
constexpr std::chrono::seconds kAbandoned{1};
constexpr std::uint8_t kPadByte = 0xFF;
// What DEV_DRV_LIST_TRACKS carries after its 4-byte head.
constexpr std::uint8_t kListBlockSize = FlightListMessage::kReadLength - 4;

// Saturates instead of wrapping: 70000 remaining gives 65535, where a bare cast would give 4464.
std::uint16_t remainingCount(std::size_t remaining) {
    return static_cast<std::uint16_t>(std::min<std::size_t>(remaining, 0xFFFF));
}

} // namespace

void LogbookResponder::setFlights(std::vector<SimFlight> flights) {
    const std::lock_guard lock(mutex_);
    flights_ = std::move(flights);
    // Both positions refer to the old flights, so a listing or track run under way must not carry
    // over to the new ones.
    listCursor_ = 0;
    sectorFlight_.reset();
}

void LogbookResponder::addFlight(SimFlight flight) {
    const std::lock_guard lock(mutex_);
    flights_.push_back(std::move(flight));
}

std::vector<SimFlight> LogbookResponder::flights() const {
    const std::lock_guard lock(mutex_);
    return flights_;
}

void LogbookResponder::setListEnd(ListEnd end) {
    const std::lock_guard lock(mutex_);
    listEnd_ = end;
}

void LogbookResponder::setListFault(ListFault fault, std::size_t index, std::size_t length) {
    const std::lock_guard lock(mutex_);
    listFault_ = fault;
    listFaultIndex_ = index;
    shortLength_ = length;
}

void LogbookResponder::setSectorFault(SectorFault fault, std::size_t index) {
    const std::lock_guard lock(mutex_);
    sectorFault_ = fault;
    sectorFaultIndex_ = index;
}

void LogbookResponder::setTrackRuns(TrackRuns runs) {
    const std::lock_guard lock(mutex_);
    trackRuns_ = runs;
}

void LogbookResponder::setPadSectors(bool pad) {
    const std::lock_guard lock(mutex_);
    padSectors_ = pad;
}

int LogbookResponder::listRequests() const {
    const std::lock_guard lock(mutex_);
    return listRequests_;
}

int LogbookResponder::sectorRequests() const {
    const std::lock_guard lock(mutex_);
    return sectorRequests_;
}

void LogbookResponder::handle(std::uint8_t, SimLink& link) {
    // Read before the mutex is taken, so that waiting for a slow host does not block the setters.
    // A request cut short changes no counter or cursor.
    const std::optional<Bytes> rest = link.readExact(3);
    if (!rest) {
        return;
    }
    const std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    const bool restarts = trackRuns_ == TrackRuns::Restart;
    // The pause runs from the arrival of the previous request, so the time spent sending its
    // answer counts too.
    if (now - lastRequest_ > kAbandoned) {
        listCursor_ = 0;
        if (restarts) {
            sectorFlight_.reset();
        }
    }
    lastRequest_ = now;
    if ((*rest)[0] == kListSubcommand) {
        ++listRequests_;
        if (restarts) {
            sectorFlight_.reset();
        }
        answerList(link);
    } else if ((*rest)[0] == kTrackSubcommand) {
        ++sectorRequests_;
        // A track request ends a listing in both modes, whereas a list request ends a track run
        // only under Restart.
        listCursor_ = 0;
        // The flight number comes high byte first: 01 02 asks for flight 258.
        answerSector(static_cast<std::uint16_t>(((*rest)[1] << 8) | (*rest)[2]), link);
    }
}

void LogbookResponder::answerList(SimLink& link) {
    const std::size_t count = flights_.size();
    const bool marker = count == 0 || listEnd_ == ListEnd::EndMarker;
    const std::size_t index = listCursor_;
    Bytes answer;
    // Reached with an empty logbook, or when the cursor has moved past the last flight and the end
    // marker is due.
    if (index >= count) {
        answer = FlightListMessage::encodeEndMarker();
        listCursor_ = 0;
    } else {
        const std::size_t remaining = count - index - 1;
        // With an end marker to follow, no flight is marked as the last.
        const std::uint16_t blockNumber = remainingCount(marker ? remaining + 1 : remaining);
        answer = FlightListMessage::encode(flights_[index].entry, blockNumber, kListBlockSize);
        listCursor_ = (!marker && remaining == 0) ? 0 : index + 1;
    }
    // The index counts answers rather than flights, so an index equal to the flight count hits the
    // end marker.
    if (listFault_ != ListFault::None && index == listFaultIndex_) {
        if (listFault_ == ListFault::ShortAnswer) {
            // The minimum keeps the fault from lengthening the answer with zero bytes.
            answer.resize(std::min(shortLength_, answer.size()));
        } else {
            answer[0] = static_cast<std::uint8_t>(FlightListMessage::kMessageId + 1);
        }
        listCursor_ = 0;
    }
    link.send(answer);
}

const SimFlight* LogbookResponder::findFlight(std::uint16_t flightNumber) const {
    const auto found = std::find_if(flights_.begin(), flights_.end(), [&](const SimFlight& f) {
        // Number 0 marks erased entries, so a request for 0 must find nothing. Of flights that
        // share a number the first wins. The pointer leads into flights_ and holds only while the
        // mutex does.
        return f.entry.flightNumber == flightNumber && flightNumber != 0;
    });
    return found == flights_.end() ? nullptr : &*found;
}

void LogbookResponder::answerSector(std::uint16_t flightNumber, SimLink& link) {
    // A run under way goes on, whatever the request names.
    const bool goesOn = sectorFlight_ && trackRuns_ == TrackRuns::GoOn;
    const SimFlight* flight = findFlight(goesOn ? *sectorFlight_ : flightNumber);
    if (!flight) {
        sectorFlight_.reset();
        return; // no such flight: the instrument stays silent
    }
    // An empty optional differs from every number, so this covers both a new run and a change of
    // flight.
    if (sectorFlight_ != flight->entry.flightNumber) {
        sectorFlight_ = flight->entry.flightNumber;
        sectorCursor_ = 0;
    }
    const Bytes& data = flight->trackData;
    // Rounds up: 600 bytes make three sectors of 255, 255 and 90. Empty track data still makes one
    // sector, with no payload.
    const std::size_t sectors =
        std::max<std::size_t>(1, (data.size() + kSectorSize - 1) / kSectorSize);
    const std::size_t index = sectorCursor_;
    const std::size_t begin = std::min(index * kSectorSize, data.size());
    const std::size_t end = std::min(begin + kSectorSize, data.size());
    // Cannot wrap: the run is dropped after its last sector, so the cursor stays below the sector
    // count.
    const std::size_t remaining = sectors - index - 1;
    const bool last = remaining == 0;
    // Never 0 before the last sector, whatever the count.
    const std::uint16_t blockNumber =
        last ? 0 : std::max<std::uint16_t>(1, remainingCount(remaining));
    Bytes answer =
        UploadSectorMessage::encodeHead(blockNumber, static_cast<std::uint8_t>(end - begin));
    answer.insert(answer.end(), data.begin() + static_cast<std::ptrdiff_t>(begin),
                  data.begin() + static_cast<std::ptrdiff_t>(end));
    if (padSectors_) {
        // The head keeps the true payload length, which tells the host where the padding starts.
        answer.resize(UploadSectorMessage::kHeadLength + kSectorSize, kPadByte);
    }
    // Moved on before the faults apply: after a ShortSector the run continues with the next
    // sector, while the two head faults drop the run and the next request starts at the first
    // sector.
    sectorCursor_ = index + 1;
    if (last) {
        sectorFlight_.reset();
    }
    if (sectorFault_ != SectorFault::None && index == sectorFaultIndex_) {
        switch (sectorFault_) {
        case SectorFault::None:
            break;
        case SectorFault::ShortHead:
            answer.resize(UploadSectorMessage::kHeadLength - 1);
            sectorFlight_.reset();
            break;
        case SectorFault::WrongHeadId:
            answer.resize(UploadSectorMessage::kHeadLength);
            answer[0] = static_cast<std::uint8_t>(UploadSectorMessage::kMessageId + 1);
            sectorFlight_.reset();
            break;
        case SectorFault::ShortSector:
            answer.resize(UploadSectorMessage::kHeadLength + (end - begin) / 2);
            break;
        }
    }
    link.send(answer);
}

} // namespace tdl::sim
