// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/flightview/MbTilesReader.h"

#include <sqlite3.h>

namespace tdl {

// Looks up tile images and metadata in an SQLite database opened read only. open() hands the
// connection and one prepared SELECT to the reader; tile() reuses that statement for each lookup,
// while metadata() prepares its own each time. select_ is declared after database_, so it is
// destroyed first and finalized before its connection closes.
void MbTilesReader::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void MbTilesReader::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::optional<MbTilesReader> MbTilesReader::open(const QString& path, QString* reason) {
    MbTilesReader reader;
    sqlite3* database = nullptr;
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    // Taken over before the result is checked: SQLite usually gives a connection even when opening
    // fails, and that one must be closed too.
    reader.database_.reset(database);
    if (opened != SQLITE_OK) {
        *reason = QString::fromUtf8(sqlite3_errstr(opened));
        return std::nullopt;
    }
    sqlite3_stmt* select = nullptr;
    // Preparing compiles the SQL against the schema, so a database without a fitting tiles table
    // is turned down here.
    const int prepared = sqlite3_prepare_v2(
        database,
        "SELECT tile_data FROM tiles WHERE zoom_level = ?1 AND tile_column = ?2 AND tile_row = ?3",
        -1, &select, nullptr);
    reader.select_.reset(select);
    if (prepared != SQLITE_OK) {
        *reason = QString::fromUtf8(sqlite3_errmsg(database));
        return std::nullopt;
    }
    return reader;
}

std::optional<QByteArray> MbTilesReader::tile(TileKey key) const {
    sqlite3_stmt* select = select_.get();
    // A lookup that found no row returned without a reset, and binding needs one first.
    sqlite3_reset(select);
    sqlite3_bind_int(select, 1, key.zoom);
    sqlite3_bind_int(select, 2, key.x);
    // Turns the count from the north into the file's: at zoom 3, y = 2 becomes row 8 - 1 - 2 = 5.
    sqlite3_bind_int(select, 3, (1 << key.zoom) - 1 - key.y);
    if (sqlite3_step(select) != SQLITE_ROW) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 0));
    const int size = sqlite3_column_bytes(select, 0);
    // A deep copy, made before the reset that ends the life of SQLite's own buffer.
    QByteArray data(bytes, size);
    sqlite3_reset(select);
    return data;
}

QString MbTilesReader::metadata(const QString& name) const {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(database_.get(), "SELECT value FROM metadata WHERE name = ?1", -1, &raw,
                           nullptr) != SQLITE_OK) {
        return {};
    }
    const std::unique_ptr<sqlite3_stmt, FinalizeStatement> select(raw);
    const QByteArray key = name.toUtf8();
    sqlite3_bind_text(raw, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(raw) != SQLITE_ROW) {
        return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
}

} // namespace tdl
