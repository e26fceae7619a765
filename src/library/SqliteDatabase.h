// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tdl {

// One connection to an SQLite database file, and its prepared statements.
// Every failure comes back as false or none with SQLite's own reason in
// `error()` ("database or disk is full"); nothing throws.
class SqliteDatabase {
public:
    class Statement;

    enum class Mode { readOnly, readWrite, create };

    // Opens the file (creating it with Mode::create); none with the reason.
    [[nodiscard]] static std::optional<SqliteDatabase> open(const std::string& path, Mode mode,
                                                            std::string& error);

    // Runs one or more statements without results.
    [[nodiscard]] bool execute(std::string_view sql);
    // The statement, or none with error() set.
    [[nodiscard]] std::optional<Statement> prepare(std::string_view sql);
    // The first column of the first row of a query as an integer.
    [[nodiscard]] std::optional<std::int64_t> integer(std::string_view sql);
    // The first column of the first row of a query as text.
    [[nodiscard]] std::optional<std::string> text(std::string_view sql);

    [[nodiscard]] std::int64_t lastInsertId() const;
    [[nodiscard]] const std::string& error() const { return error_; }
    // Takes the connection's latest message.
    void noteError();

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };
    explicit SqliteDatabase(sqlite3* handle);

    std::unique_ptr<sqlite3, Closer> handle_;
    std::string error_;
};

// A prepared statement: bind by position from 1, step, read columns from 0.
class SqliteDatabase::Statement {
public:
    void bind(int index, std::int64_t value);
    void bind(int index, double value);
    void bind(int index, std::string_view value);
    void bind(int index, std::nullopt_t);
    template <typename T> void bind(int index, const std::optional<T>& value) {
        if (value) {
            bind(index, *value);
        } else {
            bind(index, std::nullopt);
        }
    }

    // True while a row is there; false at the end or on failure (then the
    // database's error() holds the reason and failed() is true).
    [[nodiscard]] bool step();
    [[nodiscard]] bool failed() const { return failed_; }
    // Steps a statement without results; false on failure.
    [[nodiscard]] bool run();
    // Ready to bind and run again.
    void reset();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::int64_t> optionalInteger(int column) const;
    [[nodiscard]] std::optional<double> optionalReal(int column) const;

private:
    friend class SqliteDatabase;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    Statement(SqliteDatabase& database, sqlite3_stmt* statement);

    SqliteDatabase* database_;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
    bool failed_ = false;
};

} // namespace tdl
