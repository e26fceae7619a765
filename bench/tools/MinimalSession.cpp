// SPDX-License-Identifier: GPL-3.0-or-later
// The lower bound of a command-line session, as one process: the exchanges
// `tdl-cli track N` or `tdl-cli download-all` have with the instrument
// (units, logbook, pilot data, the tracks), by the minimal client. Prints
// the bytes exchanged both ways; exits 1 when an exchange fails.
//
//   bench-minimal-session PORT track N
//   bench-minimal-session PORT download-all
#include "MinimalClient.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string command = argc > 2 ? argv[2] : "";
    if (!(argc == 4 && command == "track") && !(argc == 3 && command == "download-all")) {
        std::fprintf(stderr, "usage: %s PORT track N | PORT download-all\n", argv[0]);
        return 2;
    }
    tdl::bench::MinimalClient client(argv[1]);
    if (!client.isOpen()) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const auto units = client.measurementUnits();
    const auto flights = units ? client.listFlights() : std::nullopt;
    const auto pilot = flights ? client.readPilotData() : std::nullopt;
    if (!pilot) {
        std::fprintf(stderr, "the logbook or the pilot data did not come\n");
        return 1;
    }
    std::vector<std::uint16_t> wanted;
    if (command == "track") {
        wanted.push_back(static_cast<std::uint16_t>(std::strtoul(argv[3], nullptr, 10)));
    } else {
        for (const std::uint16_t flight : *flights) {
            if (flight != 0) {
                wanted.push_back(flight);
            }
        }
    }
    for (const std::uint16_t flight : wanted) {
        if (!client.downloadTrack(flight)) {
            std::fprintf(stderr, "the track of flight %u did not come\n", flight);
            return 1;
        }
    }
    std::printf("%llu\n", static_cast<unsigned long long>(client.bytesExchanged()));
    return 0;
}
