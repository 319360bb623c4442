#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace desktop {

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    const std::string trouble = "cannot use the data folder " + path_;
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw std::system_error(error, trouble);
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) throw std::system_error(errno, std::generic_category(), trouble);

    // A file system that has no locks is no reason not to play.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("the game is already running with the data folder " + path_);
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace desktop
