// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/flightview/TileSource.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace tdl {

// The tiles of an MBTiles file (an SQLite database), read only. The file
// counts its rows from the south: row = 2^zoom - 1 - y.
class MbTilesReader {
public:
    // None with `reason` set when the file is not an MBTiles file.
    [[nodiscard]] static std::optional<MbTilesReader> open(const QString& path, QString* reason);

    // The tile's image bytes; none where the file has no such tile.
    [[nodiscard]] std::optional<QByteArray> tile(TileKey key) const;
    // A value of the metadata table ("attribution", "maxzoom"…); empty
    // when absent.
    [[nodiscard]] QString metadata(const QString& name) const;

private:
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3, CloseDatabase> database_;
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> select_;
};

} // namespace tdl
