// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFlight.h"
#include "library/LibraryScore.h"
#include "library/SqliteDatabase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tdl {

// The pilot's logbook: every IGC file ever added, from any logger, in one
// SQLite file. The files stay the truth; the library keeps the figures read
// from them and what they do not hold (comment, glider, star, the names of
// the sites). A file is known by its content, so a copy is not added twice
// and a moved file is found again where it now lies; a second download of a
// flight (the same logger, the same fixes, another download time) is known
// as that flight.
//
// The file is written in WAL mode, and each batch of added flights in one
// transaction: a process killed at any moment leaves a database that opens,
// passes its integrity check and holds whole batches only. The schema's
// version is the database's user_version; an older one is upgraded on
// opening, a newer one refused untouched.
class Library {
public:
    static constexpr std::int64_t kSchemaVersion = 2;
    // Launches closer than this to a site's first launch belong to it.
    static constexpr double kSiteRadius = 300; // metres

    // `$XDG_DATA_HOME/tdl/logbook.sqlite`, `~/.local/share` without it.
    [[nodiscard]] static std::string defaultPath();

    // Opens the library at `path`, creating it (and its folder) when it is
    // not there; none with a reason that names the file.
    [[nodiscard]] static std::optional<Library> open(const std::string& path, std::string& error);

    // What one add did.
    struct AddReport {
        int added = 0;
        int known = 0; // already in the library (a copy, or the same file again)
        int moved = 0; // known by content, found at a new place
        // Files that could not be read as IGC, with the reason.
        std::vector<std::pair<std::string, std::string>> refused;
    };

    // Adds the IGC files among `paths` (folders are searched to their
    // depths for names ending in .igc, in any case). The new flights go in
    // one transaction; false with the reason when it could not be written,
    // and then the library holds what it held before.
    [[nodiscard]] bool add(const std::vector<std::string>& paths, AddReport& report,
                           std::string& error);

    // Every flight, the newest take-off first.
    [[nodiscard]] std::optional<std::vector<LibraryFlight>> flights(std::string& error);
    // One flight; none when there is no such flight.
    [[nodiscard]] std::optional<LibraryFlight> flight(std::int64_t id, std::string& error);

    [[nodiscard]] bool setComment(std::int64_t flightId, const std::string& comment,
                                  std::string& error);
    [[nodiscard]] bool setStar(std::int64_t flightId, bool star, std::string& error);
    // The pilot's glider; the file's own, when it has one, still comes first.
    [[nodiscard]] bool setGlider(std::int64_t flightId, const std::string& glider,
                                 std::string& error);
    // Names the site, and with it every flight launched there.
    [[nodiscard]] bool nameSite(std::int64_t siteId, const std::string& name, std::string& error);

    // The contest scores kept under the league `rules` (its command-line
    // name), by the content hash of the flight's file.
    [[nodiscard]] std::optional<std::map<std::string, LibraryScore>>
    scores(const std::string& rules, std::string& error);
    // Keeps a score, in place of one kept before for that file and league.
    [[nodiscard]] bool storeScore(const std::string& contentHash, const std::string& rules,
                                  const LibraryScore& score, std::string& error);

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    Library(SqliteDatabase database, std::string path);

    [[nodiscard]] bool upgrade(std::string& error);
    [[nodiscard]] bool update(std::string_view sql, std::int64_t flightId, const std::string& value,
                              std::string& error);

    SqliteDatabase database_;
    std::string path_;
};

} // namespace tdl
