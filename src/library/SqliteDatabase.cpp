// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SqliteDatabase.h"

#include <sqlite3.h>

namespace tdl {

// Wraps SQLite's C interface in objects that own their handles. open() yields a connection and
// prepare() a statement on it; values are bound, rows fetched with step(), and columns read before
// the next step or reset. Failures come back as false or none, with the message kept in the
// database, which a statement reaches through a plain pointer, so the database object must outlive
// its statements and stay where it is. sqlite3_close_v2 puts off the real close until the last
// statement is finalized.
void SqliteDatabase::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void SqliteDatabase::Statement::Finalizer::operator()(sqlite3_stmt* statement) const {
    // The returned code only repeats the failure of the last step, which step() has already noted.
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(sqlite3* handle) : handle_(handle) {}

std::optional<SqliteDatabase> SqliteDatabase::open(const std::string& path, Mode mode,
                                                   std::string& error) {
    sqlite3* handle = nullptr;
    const int access = mode == Mode::readOnly    ? SQLITE_OPEN_READONLY
                       : mode == Mode::readWrite ? SQLITE_OPEN_READWRITE
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use one
    // connection at the same time.
    const int flags = access | SQLITE_OPEN_NOMUTEX;
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // Owned before the status is tested, because SQLite mostly hands out a handle even when
    // opening fails, and that one must be closed too. Without a handle the message can only come
    // from the status code.
    SqliteDatabase database(handle);
    if (status != SQLITE_OK) {
        error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(status);
        return std::nullopt;
    }
    // Failures now carry finer codes, such as SQLITE_BUSY_SNAPSHOT for SQLITE_BUSY, so a
    // comparison with a basic code must mask the value first.
    sqlite3_extended_result_codes(handle, 1);
    // Another process (the window and the command line at once) waits for
    // the other's write instead of failing at once.
    sqlite3_busy_timeout(handle, 5000);
    return database;
}

void SqliteDatabase::noteError() {
    // SQLite keeps only the message of the latest call on the connection, so this has to run
    // before another call replaces it.
    error_ = sqlite3_errmsg(handle_.get());
}

bool SqliteDatabase::execute(std::string_view sql) {
    // sqlite3_exec needs a terminating zero, which a string_view does not promise.
    const std::string text(sql);
    char* message = nullptr;
    if (sqlite3_exec(handle_.get(), text.c_str(), nullptr, nullptr, &message) == SQLITE_OK) {
        return true;
    }
    error_ = message ? message : sqlite3_errmsg(handle_.get());
    // SQLite allocated the message, so SQLite must free it, and only after it was copied into
    // error_. Null is allowed here.
    sqlite3_free(message);
    return false;
}

std::optional<SqliteDatabase::Statement> SqliteDatabase::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so the text needs no terminating zero. Only the first statement in
    // `sql` is compiled; what follows it is ignored.
    if (sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK) {
        noteError();
        return std::nullopt;
    }
    return Statement(*this, statement);
}

std::optional<std::int64_t> SqliteDatabase::integer(std::string_view sql) {
    std::optional<Statement> statement = prepare(sql);
    if (!statement || !statement->step()) {
        // A failed prepare or step has left its own message. Only a query that ran well but gave
        // no row needs one here.
        if (statement && !statement->failed()) {
            error_ = "no result";
        }
        return std::nullopt;
    }
    // A NULL in the column comes back as 0, not as none.
    return statement->integer(0);
}

std::optional<std::string> SqliteDatabase::text(std::string_view sql) {
    std::optional<Statement> statement = prepare(sql);
    if (!statement || !statement->step()) {
        if (statement && !statement->failed()) {
            error_ = "no result";
        }
        return std::nullopt;
    }
    return statement->text(0);
}

std::int64_t SqliteDatabase::lastInsertId() const {
    return sqlite3_last_insert_rowid(handle_.get());
}

SqliteDatabase::Statement::Statement(SqliteDatabase& database, sqlite3_stmt* statement)
    : database_(&database), statement_(statement) {}

// Parameters are counted from 1, unlike the columns read below, which start at 0.
void SqliteDatabase::Statement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_.get(), index, value);
}

void SqliteDatabase::Statement::bind(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

void SqliteDatabase::Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's text may be gone
    // before the statement runs.
    sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteDatabase::Statement::bind(int index, std::nullopt_t) {
    sqlite3_bind_null(statement_.get(), index);
}

bool SqliteDatabase::Statement::step() {
    const int status = sqlite3_step(statement_.get());
    if (status == SQLITE_ROW) {
        return true;
    }
    // False from step() means either the end of the rows or a failure; failed() tells them apart.
    failed_ = status != SQLITE_DONE;
    if (failed_) {
        database_->noteError();
    }
    return false;
}

bool SqliteDatabase::Statement::run() {
    while (step()) {
    }
    // Taken before reset(), which clears failed_.
    const bool ok = !failed_;
    reset();
    return ok;
}

void SqliteDatabase::Statement::reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset alone keeps the old values. Clearing them makes each parameter NULL, so all
    // values must be bound again before the next run.
    sqlite3_clear_bindings(statement_.get());
    failed_ = false;
}

bool SqliteDatabase::Statement::isNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t SqliteDatabase::Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteDatabase::Statement::real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string SqliteDatabase::Statement::text(int column) const {
    // The text is fetched before its length, since this call may convert the value to UTF-8 and
    // the byte count must be that of the converted form. The bytes are copied because the next
    // step or reset frees them.
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    if (!bytes) {
        return {};
    }
    return {reinterpret_cast<const char*>(bytes),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

std::optional<std::int64_t> SqliteDatabase::Statement::optionalInteger(int column) const {
    // The test comes first because SQLite reads NULL as 0, and because a column's type is no
    // longer reliable once its value was converted.
    if (isNull(column)) {
        return std::nullopt;
    }
    return integer(column);
}

std::optional<double> SqliteDatabase::Statement::optionalReal(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    return real(column);
}

} // namespace tdl
