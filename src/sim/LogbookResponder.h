// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/SimFlight.h"
#include "sim/SimRequestHandler.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace tdl::sim {

// Answers the logbook request 03 05 00 00 (one flight per request, in the
// order given) and the track request 03 03 with a flight number (the
// flight's track data in sectors of up to 255 bytes). Each track request is
// answered with the next sector of the run under way, whatever flight it
// names, until the run's last sector has gone; only then does a request
// start a new run. An instrument of the other kind (TrackRuns::Restart)
// starts again from the first sector after a pause of a second or a request
// of another kind or for another flight. A listing starts again from the
// first answer once the previous one has ended, failed, or paused for a
// second. Thread-safe: tests change the flights and faults while the
// instrument runs.
class LogbookResponder final : public SimRequestHandler {
public:
    static constexpr std::uint8_t kCommand = 0x03;
    static constexpr std::size_t kSectorSize = 255;

    // How the list ends: block number 0 on the last flight, or a 49-byte
    // end marker after it. An empty logbook always answers the end marker.
    enum class ListEnd { LastFlagged, EndMarker };
    enum class ListFault { None, ShortAnswer, WrongId };
    // ShortHead: 3 bytes of head and nothing more. WrongHeadId: a head whose
    // message id is 5, and nothing more. ShortSector: the head counts the
    // whole sector, half of its bytes follow.
    enum class SectorFault { None, ShortHead, WrongHeadId, ShortSector };
    // What ends a track run besides its last sector: nothing, or also a
    // pause or another request.
    enum class TrackRuns { GoOn, Restart };

    bool accepts(std::uint8_t command) const override { return command == kCommand; }
    void handle(std::uint8_t command, SimLink& link) override;

    void setFlights(std::vector<SimFlight> flights);
    void addFlight(SimFlight flight);
    std::vector<SimFlight> flights() const;
    void setListEnd(ListEnd end);

    // Answer number `index` (from 0) of every listing misbehaves; a short
    // answer has `length` bytes.
    void setListFault(ListFault fault, std::size_t index = 0, std::size_t length = 51);
    // Sector number `index` (from 0) of every track download misbehaves.
    void setSectorFault(SectorFault fault, std::size_t index = 0);
    void setTrackRuns(TrackRuns runs);
    // Every sector answer carries all 255 bytes after its head, those past
    // the payload length filled with 0xFF.
    void setPadSectors(bool pad);

    int listRequests() const;
    int sectorRequests() const;

private:
    using Clock = std::chrono::steady_clock;

    void answerList(SimLink& link);
    void answerSector(std::uint16_t flightNumber, SimLink& link);
    const SimFlight* findFlight(std::uint16_t flightNumber) const;

    mutable std::mutex mutex_;
    std::vector<SimFlight> flights_;
    ListEnd listEnd_ = ListEnd::LastFlagged;
    ListFault listFault_ = ListFault::None;
    std::size_t listFaultIndex_ = 0;
    std::size_t shortLength_ = 51;
    SectorFault sectorFault_ = SectorFault::None;
    std::size_t sectorFaultIndex_ = 0;
    TrackRuns trackRuns_ = TrackRuns::GoOn;
    bool padSectors_ = false;

    std::size_t listCursor_ = 0;
    std::size_t sectorCursor_ = 0;
    std::optional<std::uint16_t> sectorFlight_;
    Clock::time_point lastRequest_{};
    int listRequests_ = 0;
    int sectorRequests_ = 0;
};

} // namespace tdl::sim
