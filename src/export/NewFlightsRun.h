// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/NewFlightsTally.h"
#include "export/TrackFormat.h"
#include "flightdata/IgcFileWriter.h"

#include <functional>

namespace tdl {

class FlightFileSaver;
class FlightFolder;
class LongOperation;
class NewFlightsObserver;
class TovrinDevice;

// Saves the flights of the logbook that a folder does not hold yet, in the
// folder's order: what the folder holds is skipped, each other flight is
// downloaded, its track teaches the folder the serial part, it is placed
// by what the folder holds (its own name, or the next free one when that
// holds another flight) and saved, never through a link, and the tally
// counts it. The pilot data are read once, before the
// first download. A stop asked for through the operation takes effect
// between flights (the flight under way is finished); waits go through it.
class NewFlightsRun {
public:
    struct Settings {
        TrackFormat format = TrackFormat::Igc;
        // Downloads and writes every flight, over the files that hold it;
        // another flight's file is never replaced.
        bool overwrite = false;
        // The IGC text's program version and download time, asked for at
        // each save.
        std::function<IgcFileWriter::Environment()> environment;
        // A stop asked for stops the track download under way too (an
        // interrupted command), not only the run between flights (Cancel on
        // a progress sheet).
        bool stopWithinFlight = false;
    };

    NewFlightsRun(TovrinDevice& device, FlightFolder& folder, FlightFileSaver& files,
                  Settings settings)
        : device_(device), folder_(folder), files_(files), settings_(std::move(settings)) {}

    NewFlightsTally run(NewFlightsObserver& observer, LongOperation& operation);

private:
    TovrinDevice& device_;
    FlightFolder& folder_;
    FlightFileSaver& files_;
    Settings settings_;
};

} // namespace tdl
