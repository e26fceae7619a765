// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/Library.h"

#include "flightdata/FlightFigures.h"
#include "flightdata/IgcFileReader.h"
#include "library/ContentHash.h"
#include "library/LibraryFiles.h"
#include "library/Utf8Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace tdl {

namespace fs = std::filesystem;

namespace {

// The schema, one step per version: step N takes a database from version
// N - 1 to N.
constexpr std::string_view kSchemaSteps[] = {
    R"(CREATE TABLE sites(
           id INTEGER PRIMARY KEY,
           name TEXT,
           latitude REAL NOT NULL,
           longitude REAL NOT NULL);
       CREATE INDEX sites_by_latitude ON sites(latitude);
       CREATE TABLE flights(
           id INTEGER PRIMARY KEY,
           content_hash TEXT NOT NULL UNIQUE,
           flight_identity TEXT NOT NULL,
           path TEXT NOT NULL,
           date INTEGER,
           take_off INTEGER NOT NULL,
           landing INTEGER NOT NULL,
           highest_altitude INTEGER,
           distance REAL NOT NULL,
           launch_latitude REAL,
           launch_longitude REAL,
           landing_latitude REAL,
           landing_longitude REAL,
           pilot TEXT NOT NULL DEFAULT '',
           file_glider TEXT NOT NULL DEFAULT '',
           file_site TEXT NOT NULL DEFAULT '',
           glider TEXT NOT NULL DEFAULT '',
           comment TEXT NOT NULL DEFAULT '',
           star INTEGER NOT NULL DEFAULT 0,
           site_id INTEGER REFERENCES sites(id));
       CREATE INDEX flights_by_take_off ON flights(take_off);
       CREATE INDEX flights_by_site ON flights(site_id);
       CREATE INDEX flights_by_identity ON flights(flight_identity);)",
    // Contest scores, known by the file's content: a copy or a moved file
    // keeps its score, a changed file is scored again.
    R"(CREATE TABLE scores(
           content_hash TEXT NOT NULL,
           rules TEXT NOT NULL,
           course TEXT NOT NULL DEFAULT '',
           distance_km REAL NOT NULL,
           multiplier REAL NOT NULL,
           score REAL NOT NULL,
           optimal INTEGER NOT NULL,
           PRIMARY KEY(content_hash, rules));)",
};
// Adding a step without raising kSchemaVersion, or the reverse, stops the build. The loop in
// upgrade relies on this to stay inside the array.
static_assert(std::size(kSchemaSteps) == Library::kSchemaVersion);

// flightFrom reads these columns by position, so a change of order here needs the same change
// there. The text ends after the join so that callers can append WHERE or ORDER BY. The LEFT JOIN
// keeps flights that have no site.
constexpr std::string_view kFlightColumns =
    "f.id, f.path, f.content_hash, f.date, f.take_off, f.landing, f.highest_altitude, "
    "f.distance, f.launch_latitude, f.launch_longitude, f.landing_latitude, "
    "f.landing_longitude, f.pilot, f.file_glider, f.file_site, f.glider, f.comment, f.star, "
    "f.site_id, s.name FROM flights f LEFT JOIN sites s ON s.id = f.site_id";

// The identity is not among the selected columns, so a flight read back from the database has that
// field at its default.
LibraryFlight flightFrom(const SqliteDatabase::Statement& row) {
    LibraryFlight flight;
    flight.id = row.integer(0);
    flight.path = row.text(1);
    flight.contentHash = row.text(2);
    flight.date = row.optionalInteger(3);
    flight.takeOff = row.integer(4);
    flight.landing = row.integer(5);
    if (const std::optional<std::int64_t> highest = row.optionalInteger(6)) {
        flight.highestAltitude = static_cast<std::int32_t>(*highest);
    }
    flight.distance = row.real(7);
    // A position needs both of its columns; when either is NULL the launch stays empty instead of
    // becoming a point at zero.
    if (!row.isNull(8) && !row.isNull(9)) {
        flight.launch = LibraryFlight::Position{row.real(8), row.real(9)};
    }
    if (!row.isNull(10) && !row.isNull(11)) {
        flight.landingPosition = LibraryFlight::Position{row.real(10), row.real(11)};
    }
    flight.pilot = row.text(12);
    flight.fileGlider = row.text(13);
    flight.fileSite = row.text(14);
    flight.glider = row.text(15);
    flight.comment = row.text(16);
    flight.star = row.integer(17) != 0;
    flight.siteId = row.optionalInteger(18);
    flight.siteName = row.text(19);
    return flight;
}

// Returns the first point with a position, searching from the start or, with fromEnd, from the
// last point backwards. Empty when no point has one, which later leaves the flight without a
// launch or landing position.
std::optional<LibraryFlight::Position> firstPosition(const IgcFlight& flight, bool fromEnd) {
    const auto matches = [](const IgcFlight::Point& point) { return point.hasPosition(); };
    if (fromEnd) {
        for (auto it = flight.points.rbegin(); it != flight.points.rend(); ++it) {
            if (matches(*it)) {
                return LibraryFlight::Position{it->latitude, it->longitude};
            }
        }
        return std::nullopt;
    }
    for (const IgcFlight::Point& point : flight.points) {
        if (matches(point)) {
            return LibraryFlight::Position{point.latitude, point.longitude};
        }
    }
    return std::nullopt;
}

// Two downloads of one flight differ in the lines that tell when they were
// made; the logger and the fixes tell that they hold one flight.
std::string identityOf(const IgcFlight& igc) {
    // Joins logger, first time, last time and point count. Logger "XTR1A2" with 3600 points from
    // time 100 to 3699 gives "XTR1A2|100|3699|3600". The points must not be empty, as front and
    // back are read. Stored rows are compared with this text, so a new format would no longer
    // match them.
    return igc.header.loggerId + '|' + std::to_string(igc.points.front().time) + '|' +
           std::to_string(igc.points.back().time) + '|' + std::to_string(igc.points.size());
}

// Builds the row's values from the parsed file. The identity is left for the caller to set, and
// the fields a user edits, such as comment and star, keep their defaults.
LibraryFlight flightOf(const IgcFlight& igc, std::string path, std::string hash) {
    const FlightFigures figures = FlightFigures::of(igc);
    LibraryFlight flight;
    flight.path = std::move(path);
    flight.contentHash = std::move(hash);
    flight.date = igc.header.date;
    // Take-off and landing are the times of the first and last recorded points, whether or not
    // those points have a position.
    flight.takeOff = igc.points.front().time;
    flight.landing = igc.points.back().time;
    flight.highestAltitude = figures.highestAltitude;
    flight.distance = figures.trackLength;
    flight.launch = firstPosition(igc, false);
    flight.landingPosition = firstPosition(igc, true);
    flight.pilot = Utf8Text::from(igc.header.pilot);
    flight.fileGlider = Utf8Text::from(igc.header.gliderType);
    flight.fileSite = Utf8Text::from(igc.header.site);
    return flight;
}

// Rolls back an open transaction unless it was committed.
class Transaction {
public:
    // Holds a reference, so the database must outlive the transaction object.
    explicit Transaction(SqliteDatabase& database) : database_(database) {}
    // Covers every early return between begin and commit. The result is dropped because a
    // destructor has no way to report it.
    ~Transaction() {
        if (open_) {
            (void)database_.execute("ROLLBACK");
        }
    }
    // A copy would carry its own open flag and could roll back a second time.
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // BEGIN IMMEDIATE: the write lock at once, so that a second writer
    // waits here rather than failing halfway.
    [[nodiscard]] bool begin() {
        // The flag follows the result of BEGIN, so a failed begin does not lead to a ROLLBACK.
        open_ = database_.execute("BEGIN IMMEDIATE");
        return open_;
    }
    [[nodiscard]] bool commit() {
        // When COMMIT fails the flag stays set, and the destructor then rolls the changes back.
        if (!database_.execute("COMMIT")) {
            return false;
        }
        open_ = false;
        return true;
    }

private:
    SqliteDatabase& database_;
    bool open_ = false;
};

// Searches the message text, as in SQLite's "database or disk is full". The answer affects the
// wording of an error and nothing else.
bool isDatabaseFull(const std::string& reason) {
    return reason.find("full") != std::string::npos;
}

} // namespace

Library::Library(SqliteDatabase database, std::string path)
    : database_(std::move(database)), path_(std::move(path)) {}

std::string Library::defaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    // A relative XDG_DATA_HOME is ignored, as if unset. "/data" gives "/data/tdl/logbook.sqlite".
    if (dataHome && dataHome[0] == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        // With HOME "/home/u" the base is "/home/u/.local/share". Without HOME the path is
        // relative to the working directory.
        base = fs::path(home ? home : "") / ".local" / "share";
    }
    return (base / "tdl" / "logbook.sqlite").string();
}

// Works in a fixed order: make the folder, check the version read-only, open for writing, upgrade
// the schema, then set the connection's modes. Each failure fills the error with the path in front
// and returns nothing.
std::optional<Library> Library::open(const std::string& path, std::string& error) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code folderError;
    // A bare file name has an empty parent, and there is no folder to create for it.
    if (!parent.empty() && !fs::exists(parent, folderError)) {
        fs::create_directories(parent, folderError);
        if (folderError) {
            error = path + ": " + folderError.message();
            return std::nullopt;
        }
    }
    std::string reason;
    // The version of a file already there is read on a read-only
    // connection, so that a newer library (or another file) is left exactly
    // as it was: a writing connection may fold a write-ahead log back into
    // the file when it closes.
    std::error_code ignored;
    if (fs::exists(path, ignored)) {
        // The reader lives in this block, so its connection is closed before the writing one is
        // opened below.
        std::optional<SqliteDatabase> reader =
            SqliteDatabase::open(path, SqliteDatabase::Mode::readOnly, reason);
        const std::optional<std::int64_t> version =
            reader ? reader->integer("PRAGMA user_version") : std::nullopt;
        // If the reader opened but the query failed, the message comes from the reader; otherwise
        // it is the reason the open gave.
        if (!version) {
            error = path + ": " + (reader ? reader->error() : reason);
            return std::nullopt;
        }
        if (*version > kSchemaVersion) {
            error = path + ": the library was written by a newer TDL (schema version " +
                    std::to_string(*version) + ", this one knows up to " +
                    std::to_string(kSchemaVersion) + "); it is left as it is";
            return std::nullopt;
        }
    }
    std::optional<SqliteDatabase> database =
        SqliteDatabase::open(path, SqliteDatabase::Mode::create, reason);
    if (!database) {
        error = path + ": " + reason;
        return std::nullopt;
    }
    // The upgrade is a member function, so the object is built first. On failure it is destroyed
    // here and the caller never receives it.
    Library library(std::move(*database), path);
    // Write-ahead logging only once the schema is known to be ours: a file
    // that cannot be upgraded is left as it was.
    if (!library.upgrade(error)) {
        return std::nullopt;
    }
    SqliteDatabase& opened = library.database_;
    const std::optional<std::string> mode = opened.text("PRAGMA journal_mode=WAL");
    // SQLite keeps the foreign key setting per connection, not in the file, so it has to be set at
    // each open.
    if (!mode || *mode != "wal" || !opened.execute("PRAGMA foreign_keys=ON")) {
        error = path + ": " + (mode ? "cannot use write-ahead logging" : opened.error());
        return std::nullopt;
    }
    return library;
}

bool Library::upgrade(std::string& error) {
    // The message is read while the return value is being made, before the transaction's
    // destructor runs its ROLLBACK.
    const auto fail = [&] {
        error = path_ + ": " + database_.error();
        return false;
    };
    // The usual case needs no write lock. A failed read is an empty optional, which compares
    // unequal, so it falls through to the locked read that reports it.
    if (database_.integer("PRAGMA user_version") == kSchemaVersion) {
        return true;
    }
    Transaction transaction(database_);
    if (!transaction.begin()) {
        return fail();
    }
    // Read again under the lock: another process may have upgraded it.
    const std::optional<std::int64_t> version = database_.integer("PRAGMA user_version");
    if (!version) {
        return fail();
    }
    // The version is also the index of the next step: a database at version 1 starts with
    // kSchemaSteps[1], and a new file, at version 0, runs them all.
    for (std::int64_t step = *version; step < kSchemaVersion; ++step) {
        if (!database_.execute(kSchemaSteps[step])) {
            return fail();
        }
    }
    if (!database_.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion)) ||
        !transaction.commit()) {
        return fail();
    }
    return true;
}

namespace {

// The site within kSiteRadius of `launch` nearest to it, or a new one.
std::optional<std::int64_t> siteFor(SqliteDatabase& database, const LibraryFlight::Position& launch,
                                    const std::string& fileSite) {
    // A degree of latitude is about 111 km; the band is a little wider than
    // the radius and the distance decides.
    const double band = Library::kSiteRadius / 111000.0 * 1.1;
    // The band narrows the rows by the indexed latitude; longitude is left to the distance check.
    // A radius of 1110 metres, for example, gives 1110 / 111000 * 1.1 = 0.011 degrees to each
    // side.
    std::optional<SqliteDatabase::Statement> near = database.prepare(
        "SELECT id, latitude, longitude, name FROM sites WHERE latitude BETWEEN ?1 AND ?2");
    if (!near) {
        return std::nullopt;
    }
    near->bind(1, launch.latitude - band);
    near->bind(2, launch.latitude + band);
    std::optional<std::int64_t> nearest;
    // Starting at the radius makes one comparison do two jobs: it rejects sites too far away and
    // keeps the nearest. A site at exactly the radius does not match, and of two equally near the
    // first one read stays.
    double nearestDistance = Library::kSiteRadius;
    bool nearestUnnamed = false;
    while (near->step()) {
        const double distance = FlightFigures::distance(launch.latitude, launch.longitude,
                                                        near->real(1), near->real(2));
        if (distance < nearestDistance) {
            nearest = near->integer(0);
            nearestDistance = distance;
            nearestUnnamed = near->text(3).empty();
        }
    }
    // step() also returns false on an error. Without this check a failed read would look like "no
    // site nearby" and add a duplicate.
    if (near->failed()) {
        return std::nullopt;
    }
    if (nearest) {
        // A site without a name takes the one from the file; a site that has a name keeps it, so a
        // name given by the user is not overwritten.
        if (nearestUnnamed && !fileSite.empty()) {
            std::optional<SqliteDatabase::Statement> name =
                database.prepare("UPDATE sites SET name = ?1 WHERE id = ?2");
            if (!name) {
                return std::nullopt;
            }
            name->bind(1, std::string_view(fileSite));
            name->bind(2, *nearest);
            if (!name->run()) {
                return std::nullopt;
            }
        }
        // The site's stored position is not moved towards the new launch.
        return nearest;
    }
    std::optional<SqliteDatabase::Statement> insert =
        database.prepare("INSERT INTO sites(name, latitude, longitude) VALUES(?1, ?2, ?3)");
    if (!insert) {
        return std::nullopt;
    }
    // SQLite treats an unbound parameter as NULL, so a site whose file names none is stored
    // without a name.
    if (!fileSite.empty()) {
        insert->bind(1, std::string_view(fileSite));
    }
    insert->bind(2, launch.latitude);
    insert->bind(3, launch.longitude);
    if (!insert->run()) {
        return std::nullopt;
    }
    // Must be read before any other insert on this connection, which would replace the value.
    return database.lastInsertId();
}

// Must run inside the caller's transaction: finding the site may itself insert or rename a row in
// sites, and that has to be undone if the flight's insert fails.
bool insertFlight(SqliteDatabase& database, SqliteDatabase::Statement& insert,
                  const LibraryFlight& flight) {
    std::optional<std::int64_t> site;
    // A flight without a launch position gets no site. With one, a missing site id means a
    // database error, not a flight without a site.
    if (flight.launch) {
        site = siteFor(database, *flight.launch, flight.fileSite);
        if (!site) {
            return false;
        }
    }
    // The numbers follow the VALUES list prepared in Library::add, where the site is ?15 and the
    // identity ?16.
    insert.bind(1, std::string_view(flight.contentHash));
    insert.bind(2, std::string_view(flight.path));
    insert.bind(3, flight.date);
    insert.bind(4, flight.takeOff);
    insert.bind(5, flight.landing);
    if (flight.highestAltitude) {
        insert.bind(6, std::int64_t{*flight.highestAltitude});
    }
    insert.bind(7, flight.distance);
    if (flight.launch) {
        insert.bind(8, flight.launch->latitude);
        insert.bind(9, flight.launch->longitude);
    }
    if (flight.landingPosition) {
        insert.bind(10, flight.landingPosition->latitude);
        insert.bind(11, flight.landingPosition->longitude);
    }
    insert.bind(12, std::string_view(flight.pilot));
    insert.bind(13, std::string_view(flight.fileGlider));
    insert.bind(14, std::string_view(flight.fileSite));
    insert.bind(15, site);
    insert.bind(16, std::string_view(flight.identity));
    return insert.run();
}

} // namespace

// Sorts the files into refused, known, moved and new, then writes the moved and new ones in one
// transaction. An unreadable or unparsable file is put in the report and does not stop the others;
// false means that the database failed. The caller's report is assigned on success alone.
bool Library::add(const std::vector<std::string>& paths, AddReport& report, std::string& error) {
    const LibraryFiles::Found found = LibraryFiles::collect(paths);
    AddReport result;
    result.refused = found.missing;
    // Two lookups, as equal bytes and an equal flight are different questions: the hash finds
    // copies, the identity finds another download of the same flight.
    std::optional<SqliteDatabase::Statement> byHash =
        database_.prepare("SELECT id, path FROM flights WHERE content_hash = ?1");
    std::optional<SqliteDatabase::Statement> byIdentity =
        database_.prepare("SELECT id, path FROM flights WHERE flight_identity = ?1");
    if (!byHash || !byIdentity) {
        error = path_ + ": " + database_.error();
        return false;
    }
    // Read and parsed before the transaction, so that the write lock is held
    // only for the writing.
    std::vector<LibraryFlight> fresh;
    // Pairs of the flight's id and the path where its file was found now.
    std::vector<std::pair<std::int64_t, std::string>> moves;
    // Holds hashes and identities together. They cannot be confused, because an identity contains
    // '|' and a hash is made of hexadecimal digits.
    std::set<std::string> seenInBatch;
    // True when a flight of the library has `key`: the file is that
    // flight's, found at a new place when the flight's file is gone.
    const auto known = [&](SqliteDatabase::Statement& lookup, const std::string& key,
                           const std::string& file) {
        // The key is recorded before the lookup, so a second copy in the same batch counts as
        // known although the first is not in the database yet.
        if (!seenInBatch.insert(key).second) {
            ++result.known;
            return true;
        }
        lookup.bind(1, std::string_view(key));
        if (!lookup.step()) {
            lookup.reset();
            return false;
        }
        const std::int64_t id = lookup.integer(0);
        const std::string where = lookup.text(1);
        // The columns are copied out before the reset. The reset itself is needed because SQLite
        // refuses new bindings on a statement that is still in the middle of its rows.
        lookup.reset();
        std::error_code ignored;
        // If the stored file still exists elsewhere, this one is a mere copy and the stored path
        // stays. The path changes when the old file is gone.
        if (where != file && !fs::exists(where, ignored)) {
            moves.emplace_back(id, file);
        } else {
            ++result.known;
        }
        return true;
    };
    for (const std::string& file : found.files) {
        std::string reason;
        std::optional<std::string> whole;
        std::optional<std::string> hash =
            LibraryFiles::readFlightFile(file, reason, &whole, nullptr);
        if (!hash) {
            result.refused.emplace_back(file, reason);
            continue;
        }
        // Checked before parsing, so a file already in the library costs a read and a hash but no
        // parse.
        if (known(*byHash, *hash, file)) {
            continue;
        }
        std::optional<IgcFlight> igc;
        if (whole) {
            igc = IgcFileReader::parse(*whole, reason);
            // Frees the file's text before the rest of the work on this flight.
            whole.reset();
        } else {
            // Read once more for the flight, hashed again: a file that
            // changed in between is taken as it is now.
            const std::optional<std::string> again =
                LibraryFiles::readFlightFile(file, reason, nullptr, &igc);
            if (!again) {
                result.refused.emplace_back(file, reason);
                continue;
            }
            if (*again != *hash) {
                hash = again;
                // The changed content has a hash not looked up so far, and it may belong to
                // another flight in the library.
                if (known(*byHash, *hash, file)) {
                    continue;
                }
            }
        }
        if (!igc) {
            result.refused.emplace_back(file, reason);
            continue;
        }
        LibraryFlight flight = flightOf(*igc, file, std::move(*hash));
        flight.identity = identityOf(*igc);
        // Reached when the bytes are new. The flight may still be known from a download whose
        // other lines differ.
        if (known(*byIdentity, flight.identity, file)) {
            continue;
        }
        fresh.push_back(std::move(flight));
    }
    // With nothing to write the lock is not taken, but refused and known files are still reported.
    if (fresh.empty() && moves.empty()) {
        report = std::move(result);
        return true;
    }
    const auto fail = [&] {
        // Copied first, because the ROLLBACK that follows the return may replace the database's
        // last error.
        const std::string reason = database_.error();
        error = path_ + ": " + reason +
                (isDatabaseFull(reason) ? "; nothing was added, the library holds what it held"
                                        : "; nothing was added");
        return false;
    };
    // Declared before the insert and move statements, so on an early return those are destroyed
    // first and the ROLLBACK runs after them.
    Transaction transaction(database_);
    if (!transaction.begin()) {
        return fail();
    }
    std::optional<SqliteDatabase::Statement> insert = database_.prepare(
        "INSERT INTO flights(content_hash, path, date, take_off, landing, highest_altitude, "
        "distance, launch_latitude, launch_longitude, landing_latitude, landing_longitude, "
        "pilot, file_glider, file_site, site_id, flight_identity) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
    std::optional<SqliteDatabase::Statement> move =
        database_.prepare("UPDATE flights SET path = ?1 WHERE id = ?2");
    if (!insert || !move) {
        return fail();
    }
    for (const LibraryFlight& flight : fresh) {
        // One failure gives up the whole batch, for example when another process has added the
        // same content since the lookup and the UNIQUE content_hash rejects it.
        if (!insertFlight(database_, *insert, flight)) {
            return fail();
        }
    }
    for (const auto& [id, file] : moves) {
        move->bind(1, std::string_view(file));
        move->bind(2, id);
        if (!move->run()) {
            return fail();
        }
    }
    if (!transaction.commit()) {
        return fail();
    }
    // Counted after the commit, so the report never claims rows that were rolled back.
    result.added = static_cast<int>(fresh.size());
    result.moved = static_cast<int>(moves.size());
    report = std::move(result);
    return true;
}

std::optional<std::vector<LibraryFlight>> Library::flights(std::string& error) {
    // Latest take-off first; the id settles equal times, so the order is the same at every call.
    std::optional<SqliteDatabase::Statement> query = database_.prepare(
        "SELECT " + std::string(kFlightColumns) + " ORDER BY f.take_off DESC, f.id DESC");
    if (!query) {
        error = path_ + ": " + database_.error();
        return std::nullopt;
    }
    std::vector<LibraryFlight> flights;
    while (query->step()) {
        flights.push_back(flightFrom(*query));
    }
    // Tells a broken read from the end of the rows, so a partial list is not returned as complete.
    // An empty library gives an empty list, not an error.
    if (query->failed()) {
        error = path_ + ": " + database_.error();
        return std::nullopt;
    }
    return flights;
}

std::optional<LibraryFlight> Library::flight(std::int64_t id, std::string& error) {
    std::optional<SqliteDatabase::Statement> query =
        database_.prepare("SELECT " + std::string(kFlightColumns) + " WHERE f.id = ?1");
    if (!query) {
        error = path_ + ": " + database_.error();
        return std::nullopt;
    }
    query->bind(1, id);
    if (query->step()) {
        return flightFrom(*query);
    }
    // No row can mean a failed query or an unknown id, and the message tells which.
    error = query->failed() ? path_ + ": " + database_.error()
                            : "no flight " + std::to_string(id) + " in the library";
    return std::nullopt;
}

// Shared by the setters below. The statement must take the new value as ?1, bound as text, and the
// row's id as ?2.
bool Library::update(std::string_view sql, std::int64_t id, const std::string& value,
                     std::string& error) {
    std::optional<SqliteDatabase::Statement> statement = database_.prepare(sql);
    if (!statement) {
        error = path_ + ": " + database_.error();
        return false;
    }
    statement->bind(1, std::string_view(value));
    statement->bind(2, id);
    if (!statement->run()) {
        error = path_ + ": " + database_.error();
        return false;
    }
    // An UPDATE that matches no row still succeeds in SQLite, so the row count is what reveals an
    // unknown id. Setting a value equal to the old one counts as a change. No other write may come
    // in between.
    if (database_.integer("SELECT changes()").value_or(0) == 0) {
        error = "no such entry in the library: " + std::to_string(id);
        return false;
    }
    return true;
}

bool Library::setComment(std::int64_t flightId, const std::string& comment, std::string& error) {
    return update("UPDATE flights SET comment = ?1 WHERE id = ?2", flightId,
                  Utf8Text::from(comment), error);
}

bool Library::setStar(std::int64_t flightId, bool star, std::string& error) {
    // The shared update binds text, so the CAST turns "1" or "0" into the integer that flightFrom
    // reads.
    return update("UPDATE flights SET star = CAST(?1 AS INTEGER) WHERE id = ?2", flightId,
                  star ? "1" : "0", error);
}

bool Library::setGlider(std::int64_t flightId, const std::string& glider, std::string& error) {
    // Writes the user's glider and leaves file_glider, the name read from the file, as it was.
    return update("UPDATE flights SET glider = ?1 WHERE id = ?2", flightId, Utf8Text::from(glider),
                  error);
}

bool Library::nameSite(std::int64_t siteId, const std::string& name, std::string& error) {
    // An empty name becomes NULL, the same state as a site created without one, so siteFor may
    // name it again from a later flight's file.
    return update("UPDATE sites SET name = NULLIF(?1, '') WHERE id = ?2", siteId,
                  Utf8Text::from(name), error);
}

// Maps content hash to score for one set of rules. A flight whose hash is missing from the map has
// no stored score under them.
std::optional<std::map<std::string, LibraryScore>> Library::scores(const std::string& rules,
                                                                   std::string& error) {
    std::optional<SqliteDatabase::Statement> query =
        database_.prepare("SELECT content_hash, course, distance_km, multiplier, score, optimal "
                          "FROM scores WHERE rules = ?1");
    if (!query) {
        error = path_ + ": " + database_.error();
        return std::nullopt;
    }
    query->bind(1, std::string_view(rules));
    std::map<std::string, LibraryScore> scores;
    while (query->step()) {
        // The column order in the query matches the field order of LibraryScore, which is filled
        // by position. The primary key allows one row per hash and rules, so no entry overwrites
        // another.
        scores[query->text(0)] = LibraryScore{query->text(1), query->real(2), query->real(3),
                                              query->real(4), query->integer(5) != 0};
    }
    if (query->failed()) {
        error = path_ + ": " + database_.error();
        return std::nullopt;
    }
    return scores;
}

bool Library::storeScore(const std::string& contentHash, const std::string& rules,
                         const LibraryScore& score, std::string& error) {
    // The pair of hash and rules is the key, so storing again replaces the earlier score while
    // scores under other rules stay. The table does not refer to flights, so the hash need not
    // belong to one in the library.
    std::optional<SqliteDatabase::Statement> insert = database_.prepare(
        "INSERT OR REPLACE INTO scores(content_hash, rules, course, distance_km, multiplier, "
        "score, optimal) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    if (!insert) {
        error = path_ + ": " + database_.error();
        return false;
    }
    insert->bind(1, std::string_view(contentHash));
    insert->bind(2, std::string_view(rules));
    insert->bind(3, std::string_view(score.course));
    insert->bind(4, score.distanceKm);
    insert->bind(5, score.multiplier);
    insert->bind(6, score.score);
    insert->bind(7, std::int64_t{score.optimal ? 1 : 0});
    if (!insert->run()) {
        error = path_ + ": " + database_.error();
        return false;
    }
    return true;
}

} // namespace tdl
