#include "desktop/SqliteStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int busyWaitMilliseconds = 250;

using RowReader = std::function<void(sqlite3_stmt*)>;

/// Runs one statement to its end, and gives SQLite's result code.
int execute(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {},
            const RowReader& readRow = {}) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string_view text : parameters) {
        if (result != SQLITE_OK) break;
        result = sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (result != SQLITE_OK) return result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (readRow) readRow(statement);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string column(sqlite3_stmt* row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return {bytes, bytes + sqlite3_column_bytes(row, index)};
}

int checkIntegrity(sqlite3* database) {
    bool sound = true;
    const int result =
        execute(database, "PRAGMA integrity_check", {}, [&](sqlite3_stmt* row) { sound &= column(row, 0) == "ok"; });
    return sound ? result : SQLITE_CORRUPT;
}

/// Moves the file, with its journal if it has one, to the first name beside it that is free.
std::string setAside(const std::string& file) {
    std::string target = file + ".damaged";
    for (int n = 2; fs::exists(target); ++n) target = fmt::format("{}.damaged-{}", file, n);
    if (fs::exists(file + "-journal")) fs::rename(file + "-journal", target + "-journal");
    fs::rename(file, target);
    return target;
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const std::string& file) {
    int result = open(file);
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) {
        database_.reset();
        setAsideAs_ = setAside(file);
        result = open(file);
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot use the saved games in {}: {}", file, sqlite3_errstr(result)));
    }
}

int SqliteStore::open(const std::string& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(database, busyWaitMilliseconds);

    result = checkIntegrity(database);
    for (const char* sql :
         {"PRAGMA synchronous = EXTRA", "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)"}) {
        if (result == SQLITE_OK) result = execute(database, sql);
    }
    if (result != SQLITE_OK) return result;
    values_.clear();
    return execute(database, "SELECT key, value FROM settings", {},
                   [this](sqlite3_stmt* row) { values_[column(row, 0)] = column(row, 1); });
}

std::string SqliteStore::read(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool SqliteStore::write(const Changes& changes) {
    const auto run = [this](const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        return execute(database_.get(), sql, parameters) == SQLITE_OK;
    };
    const auto apply = [&](const Changes::value_type& change) {
        const auto& [key, value] = change;
        return value.empty() ? run("DELETE FROM settings WHERE key = ?", {key})
                             : run("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)", {key, value});
    };
    if (!run("BEGIN IMMEDIATE") || !std::ranges::all_of(changes, apply) || !run("COMMIT")) {
        run("ROLLBACK");
        return false;
    }
    for (const auto& [key, value] : changes) values_[key] = value;
    return true;
}

}  // namespace desktop
