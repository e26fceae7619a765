// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/NewFlightsTally.h"
#include "protocol/PilotDataExchange.h"
#include "protocol/TrackDownloadProgress.h"
#include "records/FlightRecord.h"

#include <cstddef>
#include <string>

namespace tdl {

struct DownloadedFlight;

// Told what a run saving new flights does, step by step, so that the window
// and the command line show it their way. Each flight of the run's order is
// begun; then either it is already saved, or it is downloaded and, when it
// came, either named for another flight of the run, kept as found, not
// written (a link, a folder or a header text the file cannot carry among
// the reasons) or saved. File names are names in the run's folder.
class NewFlightsObserver {
public:
    NewFlightsObserver() = default;
    NewFlightsObserver(const NewFlightsObserver&) = delete;
    NewFlightsObserver& operator=(const NewFlightsObserver&) = delete;
    virtual ~NewFlightsObserver() = default;

    // The flight at `index` (from 0) of the `orderSize` flights of the order.
    virtual void flightBegins(const FlightRecord& flight, std::size_t index,
                              std::size_t orderSize) {
        (void)flight, (void)index, (void)orderSize;
    }
    // The folder holds the flight's file, predicted from its logbook entry:
    // not downloaded.
    virtual void alreadySaved(const std::string& fileName) { (void)fileName; }
    // The flight's download begins: `tally.fetched` of `tally.count`.
    virtual void downloading(const NewFlightsTally& tally) { (void)tally; }
    // The pilot data, read once for the run before its first download.
    virtual void pilotDataRead(const PilotDataRead& pilotData) { (void)pilotData; }
    // After each sector of the flight's track.
    virtual void trackProgressed(const TrackDownloadProgress& progress,
                                 const NewFlightsTally& tally) {
        (void)progress, (void)tally;
    }
    // The download is over, whether it brought the track or not.
    virtual void downloadEnded(bool downloaded, const NewFlightsTally& tally) {
        (void)downloaded, (void)tally;
    }
    virtual void downloadFailed() {}
    // The track came; its serial part is learnt by then.
    virtual void downloaded(const DownloadedFlight& track) { (void)track; }
    // The track's name is that of a file written for another flight of the
    // run: not saved.
    virtual void nameTaken(const std::string& fileName) { (void)fileName; }
    // A file of the folder holds this flight already: kept, not written.
    virtual void kept(const std::string& fileName) { (void)fileName; }
    virtual void saveFailed(const std::string& fileName, const std::string& reason) {
        (void)fileName, (void)reason;
    }
    virtual void saved(const DownloadedFlight& track, const std::string& fileName) {
        (void)track, (void)fileName;
    }
};

} // namespace tdl
