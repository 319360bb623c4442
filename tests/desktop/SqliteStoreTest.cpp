/*
 * Tests a store of keys and values in a SQLite file against real files in a temporary folder,
 * which are locked, overwritten or mixed up before the store opens them. Most is decided in the
 * store's constructor: there a file is accepted, refused with an exception, or set aside and
 * replaced by a new one that takes over what still reads. Changes reach the file only through
 * flush(), so the tests open another store on the same path to see what was really written. They
 * also compare the files' bytes, because a player's saves must survive even where the store cannot
 * use them.
 */
#include "desktop/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

using desktop::SqliteStore;

namespace {

class SavesFile : public testing::Test {
protected:
    // The store is gone when this returns, so the file is closed and its bytes can be read or
    // copied. A failed ASSERT_TRUE leaves only this helper and not the test that called it.
    void save(const std::string& key, const std::string& value) {
        SqliteStore store(file);
        store.set(key, value);
        ASSERT_TRUE(store.flush());
    }

    /// Another program's hold on the file, which lasts as long as the result.
    auto lock() {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // An exclusive transaction keeps every other connection from reading or writing. Closing
        // this one, with held.reset() or at the end of the test, rolls it back and frees the file.
        EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        return std::shared_ptr<sqlite3>(other, sqlite3_close);
    }

    /// Runs statements on a file of SQLite's own making, as another program would, and leaves it open.
    static std::shared_ptr<sqlite3> openOther(const std::string& path, std::initializer_list<const char*> statements) {
        sqlite3* other = nullptr;
        sqlite3_open(path.c_str(), &other);
        for (const char* sql : statements)
            EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        // Open matters here: closing the last connection to a file in WAL mode writes the log back
        // and deletes it, and closing one in mid-transaction rolls that back and removes its
        // journal. A caller that drops the result closes the file at once.
        return std::shared_ptr<sqlite3>(other, sqlite3_close);
    }

    TempFolder folder;
    // Made from `folder`, so it must stay below it. No file is there until a store or a test makes
    // one.
    std::string file = folder / "saves.db";
};

TEST_F(SavesFile, IsMarkedWithItsVersionAndOneOfALaterVersionIsLeftAlone) {
    save("slot", "mine");
    sqlite3_stmt* query = nullptr;
    const auto versionOf = [&] {
        const auto database = openOther(file, {});
        sqlite3_prepare_v2(database.get(), "PRAGMA user_version", -1, &query, nullptr);
        sqlite3_step(query);
        const int version = sqlite3_column_int(query, 0);
        // Before the connection goes, since sqlite3_close refuses while a statement is left.
        sqlite3_finalize(query);
        return version;
    };
    EXPECT_EQ(versionOf(), 1);

    // The result is dropped, so the file is closed and complete before its bytes are read on the
    // next line.
    openOther(file, {"PRAGMA user_version = 2"});
    const std::string later = folder.read("saves.db");
    try {
        SqliteStore store(file);
        ADD_FAILURE();
    } catch (const std::runtime_error& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("a later version of Pellucor"), std::string::npos);
    }
    // EXPECT_EQ would print both files whole on a failure.
    EXPECT_TRUE(folder.read("saves.db") == later);
    // A later version is not damage, so the file must not be renamed either.
    EXPECT_FALSE(std::filesystem::exists(folder / "saves.db.damaged"));
}

TEST_F(SavesFile, OneWhoseTableIsNotTheGamesIsSetAsideWithWhatReads) {
    struct Case {
        const char* table;
        std::vector<std::string> kept;
    };
    // The first table has no column called key, so nothing can be taken from it. The second has
    // both columns but no primary key: it is still not the game's table, yet its row can be read
    // and moves into the new file.
    for (const auto& [table, kept] : {Case{"CREATE TABLE settings(name TEXT PRIMARY KEY, data)", {}},
                                      Case{"CREATE TABLE settings(key TEXT, value)", {"slot"}}}) {
        // Without this, CREATE TABLE would fail on the second round, and the name for the file set
        // aside would already be taken.
        std::filesystem::remove(file);
        std::filesystem::remove(folder / "saves.db.damaged");
        openOther(file, {table, "INSERT INTO settings VALUES('slot', 'mine')"});

        SqliteStore store(file);
        ASSERT_TRUE(store.salvage()) << table;
        EXPECT_EQ(store.salvage()->setAsideAs, folder / "saves.db.damaged");
        EXPECT_EQ(store.salvage()->kept, kept) << table;
        EXPECT_EQ(store.get("slot"), kept.empty() ? "" : "mine");
        store.set("other", "fresh");
        EXPECT_TRUE(store.flush());
    }
}

TEST_F(SavesFile, WhatAnotherStoreLeftBesideItIsTakenInOnlyOnceACopyIsKept) {
    save("slot", "mine");
    const std::string mine = folder.read("saves.db");
    // Another store's log, with a value that it never wrote back into its file, and another's unfinished write.
    const auto logged = openOther(folder / "other.db", {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                                                        "CREATE TABLE settings(key TEXT PRIMARY KEY, value)",
                                                        "INSERT INTO settings VALUES('slot', 'theirs')"});
    // BEGIN without a COMMIT keeps the journal on disk while this connection is open. It holds the
    // page as it was before the UPDATE, so rolling it back gives "third" and not "changed".
    const auto unfinished = openOther(
        folder / "third.db",
        {"PRAGMA synchronous = OFF", "PRAGMA cache_size = 1", "CREATE TABLE settings(key TEXT PRIMARY KEY, value)",
         "INSERT INTO settings VALUES('slot', 'third')", "BEGIN", "UPDATE settings SET value = 'changed'"});
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-wal", "-shm"}, "other.db"},
        {{"-journal"}, "third.db"},
    };
    for (const auto& [companions, from] : cases) {
        // Each case starts from the same good file, since opening the store changes it.
        folder.write("saves.db", mine);
        for (const auto& companion : companions) {
            // SQLite pairs these files by name alone, so other.db-wal, copied to saves.db-wal, is
            // taken for the log of saves.db.
            std::filesystem::copy_file(folder / (from + companion), file + companion);
        }
        // Bytes 18 and 19 of the header, looked at further down, tell how a file is written and
        // read: 1 with a rollback journal, 2 with a write-ahead log. The log from other.db brings
        // a 2 with it, which the store has to turn back.
        const SqliteStore store(file);
        EXPECT_NE(store.get("slot"), "mine") << from;
        ASSERT_EQ(store.priorCopy(), folder / "saves.db.prior") << from;
        EXPECT_TRUE(folder.read("saves.db.prior") == mine) << from;
        for (const auto& companion : companions) {
            // "-wal" becomes ".wal" in the copy's name. With the dash kept, SQLite would apply the
            // log to the copy as soon as anyone opened it.
            EXPECT_TRUE(folder.read("saves.db.prior." + companion.substr(1)) == folder.read(from + companion));
            EXPECT_FALSE(std::filesystem::exists(file + companion)) << companion;
        }
        // The store is left in one file, as the game keeps it.
        EXPECT_EQ(folder.read("saves.db").substr(18, 2), std::string("\x01\x01", 2)) << from;
        // The next case expects the same name for its copy. Removing a file that is not there is
        // no error, so the three endings can be tried in both cases.
        std::filesystem::remove(folder / "saves.db.prior");
        for (const char* companion : {"wal", "shm", "journal"})
            std::filesystem::remove(folder / "saves.db.prior." + companion);
    }

    // The journal of the game's own save, which changes nothing that was stored, leaves no copy behind, wherever the
    // store is.
    for (const std::string& within : {std::string(), std::string("odd?#%20/")}) {
        // In a file name given to SQLite as a URI, the characters ?, # and % have meanings of
        // their own, so a path passed on unescaped would lead to another file.
        const std::string store = folder / (within + "saves.db");
        folder.write(within + "saves.db", mine);
        folder.write(within + "saves.db-journal", "");
        EXPECT_EQ(SqliteStore(store).priorCopy(), "") << store;
        EXPECT_EQ(SqliteStore(store).get("slot"), "mine");
        EXPECT_FALSE(std::filesystem::exists(store + ".prior")) << store;
    }
}

TEST_F(SavesFile, KeepsExactlyWhatWasFlushed) {
    // The length is in bytes, 36 with three for the one character outside ASCII, and has to be
    // given because the text would otherwise end at its \0. The quote would break a statement
    // pasted together from text, and \xFF is not valid UTF-8.
    const std::string awkward("007 夢'); DROP TABLE settings; --\0\xFF", 36);
    save(awkward, awkward);
    // Would come back as "7" if the column turned it into a number.
    save("digits", "007");
    save("erased", "something");
    save("erased", "");
    // This store is gone at the end of the line without a flush, and its change must go with it.
    SqliteStore(file).set("unflushed", "something");

    const SqliteStore store(file);
    EXPECT_EQ(store.get(awkward), awkward);
    EXPECT_EQ(store.get("digits"), "007");
    // Joined, the three are empty only if each of them is, so one check covers an erased key, an
    // unflushed one and a file that was not set aside.
    EXPECT_EQ(store.get("erased") + store.get("unflushed") + store.setAsideAs(), "");
}

TEST_F(SavesFile, AFailedFlushIsReportedChangesNothingAndCanBeRepeated) {
    save("slot", "old");
    SqliteStore store(file);
    // Taken only after the store has opened, since opening a file that is locked throws.
    auto held = lock();
    store.set("slot", "new");
    EXPECT_FALSE(store.flush());
    // A failed flush drops the waiting changes, so the caller has to set the value again before
    // trying once more, as is done below.
    EXPECT_EQ(store.get("slot"), "old");

    held.reset();
    store.set("slot", "new");
    EXPECT_TRUE(store.flush());
}

TEST_F(SavesFile, AWriteThatFindsNoRoomKeepsWhatWasThere) {
    save("d_sl1", "precious");
    // A limit of the file's present size still lets its pages be rewritten but not one be added.
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(file));
    // In a child of its own, since the limit holds for the whole process: no file of it may grow past the store.
    const pid_t child = fork();
    if (child == 0) {
        // This signal would otherwise end the child at the first write past the limit. Ignored, it
        // leaves the write to fail with an error, which SQLite passes on.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
        SqliteStore store(file);
        store.set("d_sl1", std::string(100'000, 'x'));
        // With two keys the test also sees a save that was only half undone: the first must have
        // its old value back and the second must not exist.
        store.set("d_sl2", std::string(100'000, 'y'));
        const bool refused = !store.flush() && store.get("d_sl1") == "precious" && store.get("d_sl2").empty();
        // The exit code is all that the parent learns, so the checks are joined into one result
        // rather than left to EXPECT. _exit also keeps the child from running the exit handlers it
        // has from the parent.
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code to look at.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const SqliteStore store(file);
    EXPECT_FALSE(store.salvage());
    EXPECT_EQ(store.get("d_sl1"), "precious");
    EXPECT_EQ(store.get("d_sl2"), "");
}

TEST_F(SavesFile, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    save("slot", std::string(20'000, 'x'));
    std::string scribbled = folder.read("saves.db");
    constexpr int pageSize = 4096;
    // Overwrites bytes 4096 to 8191, the second page. The header on the first page stays good, so
    // this damage shows only when the contents are read, while the letter in the other case is no
    // database from its first byte.
    scribbled.replace(pageSize, pageSize, pageSize, '\x55');

    // The first file set aside is still there in the second round, hence the -2.
    for (const auto& [bytes, keptAs] : {std::pair{scribbled, "saves.db.damaged"},
                                        std::pair{std::string("a letter, not a database"), "saves.db.damaged-2"}}) {
        folder.write("saves.db", bytes);
        // What lies beside a damaged file is kept, and is not taken into the new one.
        folder.write("saves.db-wal", "a log of something else");
        SqliteStore store(file);
        EXPECT_EQ(store.setAsideAs(), folder / keptAs);
        EXPECT_TRUE(folder.read(keptAs) == bytes);
        ASSERT_NE(store.priorCopy(), "");
        std::ifstream log(store.priorCopy() + ".wal");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(log), {}), "a log of something else");
        EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
        EXPECT_EQ(store.get("slot"), "");
        store.set("slot", "fresh");
        EXPECT_TRUE(store.flush());
    }
    // The second round must not have written over the first one's file.
    EXPECT_TRUE(folder.read("saves.db.damaged") == scribbled);
}

TEST_F(SavesFile, ADamagedFileGivesTheNewOneEveryRowThatStillReads) {
    constexpr int pageSize = 4096;
    const std::vector<std::string> keys{"d_at", "d_com", "d_rd_tx", "d_sl1", "d_sl2", "d_sl3", "d_syd"};
    // Each value fills most of a page of its own.
    const auto value = [](const std::string& key) { return key + std::string(3000, key.back()); };
    {
        // A block of its own, so that the store is closed before the file's bytes are read.
        SqliteStore store(file);
        for (const std::string& key : keys) store.set(key, value(key));
        ASSERT_TRUE(store.flush());
    }
    const std::string sound = folder.read("saves.db");
    const auto pageOf = [&](const std::string& sql) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &query, nullptr);
        EXPECT_EQ(sqlite3_step(query), SQLITE_ROW);
        const int page = sqlite3_column_int(query, 0);
        sqlite3_finalize(query);
        sqlite3_close(database);
        return page;
    };
    // The index that SQLite keeps for the primary key, which lies in pages apart from the rows.
    const int indexPage = pageOf("SELECT rootpage FROM sqlite_master WHERE type = 'index'");
    // Pages count from 1: a value found at byte 13000 is on page 13000 / 4096 + 1 = 4, which
    // begins at byte 3 * 4096 = 12288.
    const int rowPage = static_cast<int>(sound.find(value("d_sl2"))) / pageSize + 1;

    struct Case {
        int page;
        std::vector<std::string> lost;
    };
    // Without the index the rows can still be read from the table, so nothing is lost. Without the
    // row's page its value is gone, but its key is still in the index, and so the loss can be
    // named.
    for (const auto& [page, lost] : {Case{indexPage, {}}, Case{rowPage, {"d_sl2"}}}) {
        std::string scribbled = sound;
        scribbled.replace((page - 1) * pageSize, pageSize, pageSize, '\x55');
        folder.write("saves.db", scribbled);
        std::filesystem::remove(folder / "saves.db.damaged");

        const SqliteStore store(file);
        ASSERT_TRUE(store.salvage());
        EXPECT_EQ(store.salvage()->setAsideAs, folder / "saves.db.damaged");
        EXPECT_TRUE(folder.read("saves.db.damaged") == scribbled);
        EXPECT_EQ(store.salvage()->lost, lost);
        for (const std::string& key : keys) {
            const bool kept = std::ranges::count(lost, key) == 0;
            EXPECT_EQ(store.get(key), kept ? value(key) : "") << key;
            // `kept` counts as 1 or 0 here, so a key listed twice fails as well.
            EXPECT_EQ(std::ranges::count(store.salvage()->kept, key), kept) << key;
        }
        // What was kept is in the new file, which is sound.
        EXPECT_EQ(SqliteStore(file).get("d_syd"), value("d_syd"));
        // Opening the new file again must not report the old damage a second time.
        EXPECT_FALSE(SqliteStore(file).salvage());
    }
}

TEST_F(SavesFile, OneThatIsBusyOrUnreadableIsLeftAlone) {
    save("slot", "precious");
    auto held = lock();
    // A lock says nothing about the contents, so the file must be refused and not set aside as
    // damaged.
    EXPECT_THROW(SqliteStore{file}, std::runtime_error);
    held.reset();
    EXPECT_EQ(SqliteStore(file).get("slot"), "precious");

    // Makes folder.db a folder, which SQLite cannot open as a file.
    folder.write("folder.db/inside", "precious");
    EXPECT_THROW(SqliteStore{folder / "folder.db"}, std::runtime_error);
    EXPECT_EQ(folder.read("folder.db/inside"), "precious");
}

}  // namespace
