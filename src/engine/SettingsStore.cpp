/*
 * Values that were set wait in a map which reads consult first, and they go to the subclass's
 * `write` as one batch once no transaction is open.
 */
#include "engine/SettingsStore.h"

#include <utility>

namespace engine {

std::string SettingsStore::get(std::string_view key) const {
    const auto unflushed = pending_.find(key);
    return unflushed != pending_.end() ? unflushed->second : read(key);
}

void SettingsStore::set(std::string_view key, std::string value) {
    pending_.insert_or_assign(std::string(key), std::move(value));
}

bool SettingsStore::flush() {
    // Inside a transaction, true means only that the write is still to come.
    return openTransactions_ > 0 || pending_.empty() || write(std::exchange(pending_, {}));
}

bool SettingsStore::transaction(const std::function<void()>& work) {
    ++openTransactions_;
    work();
    --openTransactions_;
    return flush();
}

}  // namespace engine
