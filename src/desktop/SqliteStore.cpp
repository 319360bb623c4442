#include "desktop/SqliteStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int busyWaitMilliseconds = 250;
/// Written into each store, so that a later version of the game that changes its form can tell, and this one can
/// tell a store of a later version.
constexpr int storeVersion = 1;
/// What SQLite finds beside a store and plays into it when it opens.
constexpr std::string_view companions[] = {"-journal", "-wal", "-shm"};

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

/// The first name beside the file with this ending that is free: "saves.db.damaged", then "saves.db.damaged-2".
std::string freeName(const std::string& file, std::string_view ending) {
    std::string target = fmt::format("{}.{}", file, ending);
    for (int n = 2; fs::exists(target); ++n) target = fmt::format("{}.{}-{}", file, ending, n);
    return target;
}

/// Moves the file, with its journal or log if it has one, to the first name beside it that is free.
std::string setAside(const std::string& file) {
    const std::string target = freeName(file, "damaged");
    for (const std::string_view companion : companions) {
        const std::string beside = file + std::string(companion);
        if (fs::exists(beside)) fs::rename(beside, target + std::string(companion));
    }
    fs::rename(file, target);
    return target;
}

/// The name of the copy of a companion: "saves.db.prior.wal" for "-wal".
std::string copyOf(const std::string& copy, std::string_view companion) {
    return copy + "." + std::string(companion.substr(1));
}

void removeCopy(const std::string& copy) {
    std::error_code ignored;
    for (const std::string_view companion : companions) fs::remove(copyOf(copy, companion), ignored);
    fs::remove(copy, ignored);
}

/// Copies the file and what lies beside it for SQLite to play into it, under names that SQLite does not look for,
/// so that the file as it stood can still be read. Empty when there is nothing beside it. Throws, leaving no copy,
/// when it cannot.
std::string copyBeforeJournal(const std::string& file) {
    const auto beside = [&](std::string_view companion) { return fs::exists(file + std::string(companion)); };
    if (!fs::is_regular_file(file) || std::ranges::none_of(companions, beside)) return {};
    const std::string copy = freeName(file, "prior");
    try {
        fs::copy_file(file, copy);
        for (const std::string_view companion : companions) {
            if (beside(companion)) fs::copy_file(file + std::string(companion), copyOf(copy, companion));
        }
    } catch (const fs::filesystem_error& error) {
        removeCopy(copy);
        throw std::runtime_error(
            fmt::format("cannot keep a copy of the saved games in {} before taking in the "
                        "journal beside them, and so leave both as they are: {}",
                        file, error.code().message()));
    }
    return copy;
}

/// The rows of a file that nothing else is to be played into.
std::optional<SqliteStore::Changes> rowsAsTheyStand(const std::string& file) {
    sqlite3* opened = nullptr;
    std::string address = "file:";
    // These would end the path, or begin an escape, in an address.
    for (const char letter : file)
        address += std::string_view("?#%").find(letter) == std::string_view::npos ? std::string(1, letter)
                                                                                  : fmt::format("%{:02X}", letter);
    address += "?immutable=1";
    sqlite3_open_v2(address.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    SqliteStore::Changes rows;
    const int result = execute(database.get(), "SELECT key, value FROM settings", {},
                               [&](sqlite3_stmt* row) { rows[column(row, 0)] = column(row, 1); });
    return result == SQLITE_OK ? std::optional(std::move(rows)) : std::nullopt;
}

/// The store's table as the game makes it: one row to a key, which holds a value.
int checkShape(sqlite3* database) {
    std::set<std::string> keyed, others;
    const int result =
        execute(database, "SELECT name, pk FROM pragma_table_info('settings')", {},
                [&](sqlite3_stmt* row) { (sqlite3_column_int(row, 1) != 0 ? keyed : others).insert(column(row, 0)); });
    if (result != SQLITE_OK) return result;
    const bool made = !keyed.empty() || !others.empty();
    return !made || (keyed == std::set<std::string>{"key"} && others.contains("value")) ? SQLITE_OK : SQLITE_CORRUPT;
}

int versionOf(sqlite3* database, int& version) {
    return execute(database, "PRAGMA user_version", {},
                   [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStore::SqliteStore(const std::string& file) {
    std::string prior = copyBeforeJournal(file);
    int result = open(file);
    if (result == SQLITE_BUSY) removeCopy(std::exchange(prior, {}));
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
    if (result == laterVersion) {
        throw std::runtime_error(fmt::format(
            "the saved games in {} were made by a later version of Pellucor, which alone can go on with them", file));
    }
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot use the saved games in {}: {}", file, sqlite3_errstr(result)));
    }
    // What was played in from beside the store changed nothing that the player could tell.
    if (!prior.empty() && rowsAsTheyStand(prior) == values_) removeCopy(std::exchange(prior, {}));
    priorCopy_ = prior;
}

int SqliteStore::open(const std::string& file) {
    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) return result;
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(database, busyWaitMilliseconds);

    result = checkIntegrity(database);
    int version = 0;
    if (result == SQLITE_OK) result = versionOf(database, version);
    if (result == SQLITE_OK && version > storeVersion) return laterVersion;
    if (result == SQLITE_OK) result = checkShape(database);
    const std::string versioned = fmt::format("PRAGMA user_version = {}", storeVersion);
    // A write-ahead log found beside the store has been played into it by now; the game keeps its store whole in
    // one file.
    for (const char* sql : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = EXTRA",
                            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)", versioned.c_str()}) {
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
