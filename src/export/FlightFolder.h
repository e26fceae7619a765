// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/FlightFileSaver.h"
#include "export/TrackFormat.h"
#include "records/FlightRecord.h"
#include "records/HRecord.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tdl {

struct DownloadedFlight;

// Which flights of the logbook a folder of saved tracks already holds, and
// the name each new one is saved under.
//
// A file's name needs the flight's HRecord, which only its track brings. The
// rule learns the logger's serial part from one downloaded track, then
// predicts every other flight's name from its logbook date, so that a flight
// whose file is present is not downloaded again. The name keeps only the
// last two digits of the flight number, so flights 7 and 107 of one day
// share it; the logbook tells them apart: the first of them by flight number
// has the plain name, the second the name with "-2" before the extension,
// the third "-3", and so on.
//
// A name alone does not make a flight present: the instrument's own header
// can give two flights of two days one date, or none. Built on a folder, a
// file counts as a flight's only when it is a regular file (never a link)
// that holds that flight: an IGC file by its logger line and its first fix
// against the logbook's start before the download, by its logger, date,
// fixes and security lines after it; a KML file, which carries no header,
// by its first point against the logbook's launch before the download and
// its whole text after it. A downloaded
// flight whose name holds another flight is saved under the next free one.
class FlightFolder {
public:
    // `fileNames`: the names of the entries in the folder; what they hold
    // is not looked at.
    FlightFolder(std::vector<FlightRecord> logbook, TrackFormat format,
                 std::set<std::string> fileNames);
    // The folder on disk: its entries, and what its files hold.
    [[nodiscard]] static FlightFolder onDisk(std::vector<FlightRecord> logbook, TrackFormat format,
                                             const std::filesystem::path& folder);

    // The names of the entries in `folder`; empty when it cannot be read.
    [[nodiscard]] static std::set<std::string> fileNamesIn(const std::filesystem::path& folder);

    // Why no file can be created in `folder` (such as "Permission denied"
    // or "Read-only file system"); none when one can. Asked before any
    // track is downloaded, so that a run does not fetch what it cannot keep.
    [[nodiscard]] static std::optional<std::string>
    writeProblem(const std::filesystem::path& folder);

    // The shortest flight first (its track teaches the serial part at the
    // least cost), the others in the logbook's order.
    [[nodiscard]] std::vector<FlightRecord> downloadOrder() const;

    // Takes the serial part from a downloaded flight's HRecord; a record
    // that is no HRecord teaches nothing.
    void learnSerialPart(const HRecord& hRecord);
    [[nodiscard]] bool knowsSerialPart() const { return serialPart_.has_value(); }

    // The name a logbook flight's file has, from its logbook date; none
    // until a serial part is learnt.
    [[nodiscard]] std::optional<std::string> predictedFileName(const FlightRecord& flight) const;
    // True when the folder holds the predicted file of `flight`.
    [[nodiscard]] bool holds(const FlightRecord& flight) const;

    // The name a downloaded flight is saved under: its proposed name, with
    // the logbook's suffix when it shares that name with an earlier flight.
    [[nodiscard]] std::string fileNameFor(const DownloadedFlight& flight) const;

    // Where a downloaded flight goes, `text` being its file text.
    struct Place {
        enum class Kind {
            Free,    // `fileName` is free: save there
            Present, // `fileName` holds this flight already
            Blocked, // `fileName` cannot take it: `reason` says why
        };
        Kind kind = Kind::Free;
        std::string fileName;
        std::string reason;
    };
    // The flight's own name when it is free or holds the flight; when a
    // regular file of another flight holds it, the first of "-2", "-3"…
    // after it that is free or holds the flight. A link, a folder or any
    // other entry on the way blocks the flight, as does a file that
    // cannot be read.
    [[nodiscard]] Place placeFor(const DownloadedFlight& flight, const std::string& text,
                                 const FlightFileSaver& files) const;
    // What stands at `path`, read as FlightFileSaver::entry tells it.
    [[nodiscard]] static FlightFileSaver::Entry entryAt(const std::filesystem::path& path);
    // 1 for the first flight of a name, 2 for the second, and so on.
    [[nodiscard]] int rankInName(std::int64_t flightNumber) const;
    // The flight that has the plain name `flightNumber` shares; none when
    // it shares its name with no earlier flight.
    [[nodiscard]] std::optional<std::int32_t> firstOfName(std::int64_t flightNumber) const;

    // Records a file written into the folder for `flightNumber`: no other
    // flight is held by it.
    void add(const std::string& fileName, std::int64_t flightNumber);

private:
    [[nodiscard]] bool fileHoldsLogbookFlight(const std::string& name,
                                              const FlightRecord& flight) const;
    // None when `name` holds another flight's file.
    [[nodiscard]] std::optional<Place> judge(const std::string& name, const std::string& text,
                                             const FlightFileSaver& files) const;
    [[nodiscard]] const FlightRecord* entry(std::int64_t flightNumber) const;
    [[nodiscard]] std::string withRank(std::string name, std::int64_t flightNumber) const;

    std::vector<FlightRecord> logbook_;
    // rankInName of every logbook flight, counted once: asked for each
    // flight, counting anew would grow with the square of the logbook.
    std::map<std::int64_t, int> ranks_;
    TrackFormat format_;
    std::set<std::string> fileNames_;
    // Empty when only the names are known.
    std::filesystem::path folder_;
    std::optional<std::string> serialPart_;
    std::optional<std::string> loggerIdText_;
    // What holds() found per flight: reading a file's head once per run,
    // not once per question.
    mutable std::map<std::int64_t, bool> heldByFlight_;
    std::map<std::string, std::int64_t> writtenFor_;
};

} // namespace tdl
