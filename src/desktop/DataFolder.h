#pragma once

#include <string>

namespace desktop {

/// The folder of the player's saved games, which this process has to itself for as long as the object lives, and so
/// the store in it, wherever that links to.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when it cannot, or when another instance has it or its store.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    std::string storeFile() const { return path_ + "/saves.db"; }

private:
    void closeLocks();

    std::string path_;
    int lock_ = -1;
    int storeLock_ = -1;
};

}  // namespace desktop
