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
    /// be read from it. Throws, and changes nothing, when the file is busy or cannot be read.
    explicit SqliteStore(const std::string& file);

    /// The new path of a file that was found damaged; empty when all was well.
    const std::string& setAsideAs() const { return setAsideAs_; }
    std::optional<Salvage> salvage() const override { return salvage_; }

protected:
    std::string read(std::string_view key) const override;
    bool write(const Changes& changes) override;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    /// Gives SQLite's result code.
    int open(const std::string& file);

    std::unique_ptr<sqlite3, Closer> database_;
    Changes values_;
    std::string setAsideAs_;
    std::optional<Salvage> salvage_;
};

}  // namespace desktop
