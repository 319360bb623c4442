#pragma once

#include <memory>
#include <string>

#include "engine/SettingsStore.h"

struct sqlite3;

namespace desktop {

/// The settings in one SQLite file. All of it is read on opening, so a later failure of the disk cannot make a record
/// seem absent; the file must therefore have no other writer.
class SqliteStore : public engine::SettingsStore {
public:
    /// Makes the file if there is none. A damaged one is renamed, and a new one begun with every value that can still
    /// be read from it; so is one whose table is not the game's. A journal or log beside it is played into it, as
    /// SQLite does, but only once a copy of both has been made. Throws, and changes nothing, when the file is busy
    /// or cannot be read, or was written by a later version of the game.
    explicit SqliteStore(const std::string& file);

    /// The new path of a file that was found damaged; empty when all was well.
    const std::string& setAsideAs() const { return setAsideAs_; }
    std::string priorCopy() const override { return priorCopy_; }
    std::optional<Salvage> salvage() const override { return salvage_; }

protected:
    std::string read(std::string_view key) const override;
    bool write(const Changes& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Gives SQLite's result code, or this for a store of a later version of the game, which it leaves unchanged.
    static constexpr int laterVersion = -1;
    /// Gives SQLite's result code, or `laterVersion`.
    int open(const std::string& file);

    std::unique_ptr<sqlite3, Closer> database_;
    Changes values_;
    std::string setAsideAs_;
    std::string priorCopy_;
    std::optional<Salvage> salvage_;
};

}  // namespace desktop
