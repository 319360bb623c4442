#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Texts kept by key from one run to the next. An empty value is an absent one.
class SettingsStore {
public:
    using Changes = std::map<std::string, std::string, std::less<>>;

    virtual ~SettingsStore() = default;

    /// Sees values that were set and not yet flushed.
    std::string get(std::string_view key) const;
    void set(std::string_view key, std::string value);
    /// Stores all that was set, durably and as one. On failure it is dropped, and the store holds what it held before.
    [[nodiscard]] bool flush();
    /// Runs `work` with its flushes held back, then flushes once. Transactions nest; the outermost one decides.
    [[nodiscard]] bool transaction(const std::function<void()>& work);

    /// What became of a store that was found damaged when it was opened.
    struct Salvage {
        std::string setAsideAs;         ///< Where the damaged original is kept.
        std::vector<std::string> kept;  ///< Keys whose values were read back into the new store.
        std::vector<std::string> lost;  ///< Keys that the original named, but whose values could not be read.
    };
    /// None when the store was sound.
    virtual std::optional<Salvage> salvage() const { return std::nullopt; }
    /// Where the store is kept as it stood before what lay beside it (the journal of an unfinished write, or
    /// another program's) was played into it, when that changed its values. Empty otherwise.
    virtual std::string priorCopy() const { return {}; }

protected:
    /// Empty when the key is absent.
    virtual std::string read(std::string_view key) const = 0;
    /// All of the changes, or none of them and false.
    virtual bool write(const Changes& changes) = 0;

private:
    Changes pending_;
    int openTransactions_ = 0;
};

}  // namespace engine
