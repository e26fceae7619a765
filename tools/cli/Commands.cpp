// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"

#include <array>

namespace tdl::cli {

// Keeps the table of commands in one static array, built at the first call, so the returned span
// stays valid after the function returns. Each entry ties a name and a help summary to the
// function that runs the command. A new command needs an entry here besides its declaration in
// Commands.h, and its place in the array is its place in the span.
std::span<const CliCommand> allCommands() {
    static const std::array commands{
        CliCommand{"info", "serial number, firmware, battery voltage and units", &runInfo},
        CliCommand{"check-updates", "versions and addresses the version manifest publishes",
                   &runCheckUpdates},
        CliCommand{"devices", "list the attached instruments", &runDevices},
        CliCommand{"flights", "the flights of the logbook, one title a line", &runFlights},
        CliCommand{"logbook", "the logbook as CSV [-o FILE|-] [--json]", &runLogbook},
        CliCommand{
            "track",
            "one flight's track as IGC or KML: track N [--format igc|kml] [-o FILE|-] [--force]",
            &runTrack},
        CliCommand{"download-all",
                   "every flight into a folder [--dir DIR] [--format] [--force] [--wait|--watch]",
                   &runDownloadAll},
        CliCommand{"pilot", "show the pilot data; 'pilot set' changes fields", &runPilot},
        CliCommand{"firmware", "program a firmware image (FILE.s19)", &runFirmware},
        CliCommand{"score", "a flight's contest score: score FILE.igc --rules LEAGUE [--json]",
                   &runScore},
    };
    return commands;
}

} // namespace tdl::cli
