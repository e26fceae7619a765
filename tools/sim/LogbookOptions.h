// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OptionProblem.h"
#include "sim/SimFlight.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cstdint>
#include <vector>

namespace tdl::sim {
// Declares the option group that fills a LogbookResponder with flights and sets its behaviour. The
// public pair works around the parser: addTo before parsing, applyTo after it. Inside applyTo,
// flightsOf builds the list of flights and applyFaults sets the listing and sector faults. Several
// defaults depend on other options or on the serial number, so they are worked out while applying
// and not stored in the options.
class LogbookResponder;
} // namespace tdl::sim

namespace tdl::simtool {

// The flights of the logbook, generated (--flights and the options that
// shape them) or replayed from IGC files (--igc), how the listing ends
// (--end-marker), how track runs end and sectors are sent
// (--restart-stopped-tracks, --pad-sectors), and how the logbook misbehaves
// (--fault-erased, --fault-list, --fault-sector).
class LogbookOptions {
public:
    void addTo(QCommandLineParser& parser) const;
    // `serialNumber` names the logger of generated flights unless
    // --logger-id does.
    std::optional<OptionProblem> applyTo(const QCommandLineParser& parser,
                                         sim::LogbookResponder& book,
                                         std::uint32_t serialNumber) const;

private:
    // Appends to logbook and does not touch a responder. When it returns a problem the list may be
    // partly filled and is not meant for use.
    std::optional<OptionProblem> flightsOf(const QCommandLineParser& parser,
                                           std::uint32_t serialNumber,
                                           std::vector<sim::SimFlight>& logbook) const;
    // Covers --fault-list and --fault-sector; erased entries are part of the flight list and so
    // belong to flightsOf.
    std::optional<OptionProblem> applyFaults(const QCommandLineParser& parser,
                                             sim::LogbookResponder& book) const;

    // Has no default value, because an empty text is how flightsOf sees that it must choose
    // between 3 and 0.
    const QCommandLineOption flights_{
        "flights", "Generated flights in the logbook (default 3, or 0 with --igc).", "N"};
    // Accepted from 1 to 1440, one day at most.
    const QCommandLineOption flightMinutes_{
        "flight-minutes", "Length of each generated flight (default 30).", "M", "30"};
    // Accepted from 1 to 3600, so points are at most an hour apart.
    const QCommandLineOption sampleSeconds_{
        "sample-seconds", "Seconds between the points of a generated flight (default 1).", "S",
        "1"};
    const QCommandLineOption south_{"south", "Generated flights start in the southern hemisphere."};
    const QCommandLineOption west_{"west", "Generated flights start in the western hemisphere."};
    // The seed of the first generated flight; each further one adds 1, so the flights differ while
    // a run can be repeated.
    const QCommandLineOption seed_{"seed", "Seed of the generated flights (default 1).", "N", "1"};
    // Numbers run on from here through the generated flights and then the replayed ones. The
    // highest must stay below 65536.
    const QCommandLineOption firstFlight_{"first-flight", "Number of the first flight (default 1).",
                                          "N", "1"};
    // Giving this option also changes the default of --flights to 0, so generated flights must
    // then be asked for by number.
    const QCommandLineOption igc_{"igc",
                                  "Replay the flight of an IGC file (A record, HFDTE date, B "
                                  "records); may be given several times. Replayed flights follow "
                                  "the generated ones.",
                                  "FILE"};
    const QCommandLineOption loggerId_{
        "logger-id", "Logger identifier of generated flights (default XTR and the serial).",
        "TEXT"};
    const QCommandLineOption endMarker_{
        "end-marker", "End the logbook with the 49-byte end marker instead of block number 0."};
    const QCommandLineOption restartTracks_{
        "restart-stopped-tracks",
        "A track download that was stopped starts again from its first sector after a pause of a "
        "second or a request of another kind or for another flight (by default every track "
        "request gets the next sector until the last one has gone)."};
    const QCommandLineOption padSectors_{
        "pad-sectors", "Every sector carries 255 bytes after its head, padded past its payload."};
    // At most 1000 are accepted. They come on top of the flights and do not shift their numbers.
    const QCommandLineOption faultErased_{
        "fault-erased", "Add N erased logbook entries (flight number 0) among the flights.", "N"};
    const QCommandLineOption faultList_{
        "fault-list",
        "Answer number INDEX (from 1, default 1) of every logbook listing misbehaves: short50, "
        "short51, short52 (an answer of that many bytes) or wrong-id.",
        "KIND[:INDEX]"};
    // A fault without an index hits the first sector: "short" equals "short:1".
    const QCommandLineOption faultSector_{
        "fault-sector",
        "Sector number INDEX (from 1, default 1) of every track download misbehaves: short-head "
        "(3 bytes), wrong-id (message id 5) or short (half of the sector's bytes).",
        "KIND[:INDEX]"};
};

} // namespace tdl::simtool
