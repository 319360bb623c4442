#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace desktop {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    const std::string trouble = "cannot use the data folder " + path_;
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw std::system_error(error, trouble);
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw std::system_error(errno, std::generic_category(), trouble);

    // The store itself is locked too, since another data folder can link to it. One that cannot be opened is left
    // for the store to report.
    storeLock_ = open(storeFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    for (const int lock : {lock_, storeLock_}) {
        // A file system that has no locks is no reason not to play.
        if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            closeLocks();
            throw std::runtime_error("the game is already running with the data folder " + path_);
        }
    }
}

DataFolder::~DataFolder() {
    closeLocks();
}

void DataFolder::closeLocks() {
    for (const int lock : {storeLock_, lock_}) {
        if (lock >= 0) close(lock);
    }
}

}  // namespace desktop
