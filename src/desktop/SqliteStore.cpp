#include "desktop/SqliteStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>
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

/// The keys and values that can still be read from a damaged file, and the keys of those that cannot. A scan stops
/// at the first page it cannot read, so the rows are read from both ends, and the keys also from the key's index.
std::pair<SqliteStore::Changes, std::set<std::string>> rescue(const std::string& file) {
    SqliteStore::Changes rows;
    std::set<std::string> keys;
    sqlite3* opened = nullptr;
    sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    for (const char* sql : {"SELECT key, value FROM settings NOT INDEXED ORDER BY rowid",
                            "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid DESC"}) {
        execute(database.get(), sql, {}, [&](sqlite3_stmt* row) {
            if (sqlite3_column_type(row, 0) == SQLITE_TEXT) rows.try_emplace(column(row, 0), column(row, 1));
        });
    }
    execute(database.get(), "SELECT key FROM settings ORDER BY key", {}, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) keys.insert(column(row, 0));
    });
    for (const auto& [key, value] : rows) keys.insert(key);
    return {std::move(rows), std::move(keys)};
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
        auto [rows, keys] = rescue(file);
        setAsideAs_ = setAside(file);
        result = open(file);
        Salvage salvage{.setAsideAs = setAsideAs_};
        // The empty value is an absent one, and an absent row was lost only if it had one.
        std::erase_if(rows, [](const auto& row) { return row.second.empty(); });
        if (result == SQLITE_OK && !rows.empty() && !write(rows)) result = SQLITE_IOERR;
        for (const std::string& key : keys) (rows.contains(key) ? salvage.kept : salvage.lost).push_back(key);
        salvage_ = std::move(salvage);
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
