#include "desktop/ResourceFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

namespace desktop {

namespace fs = std::filesystem;

bool ResourceFiles::exists(std::string_view path) const {
    const fs::path relative(path);
    const bool leavesRoot = relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0;
    const bool endsEarly = path.find('\0') != std::string_view::npos;
    std::error_code error;
    return !leavesRoot && !endsEarly && fs::is_regular_file(root_ / relative, error);
}

namespace {

/// The last file that the system refused to open on this thread, and its words for why.
thread_local std::pair<std::string, std::string> lastRefused;

}  // namespace

std::optional<std::string> ResourceFiles::read(std::string_view path, std::size_t limit) const {
    if (!exists(path)) return std::nullopt;
    const int file = open((root_ / fs::path(path)).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        lastRefused = {std::string(path), std::strerror(errno)};
        return std::nullopt;
    }
    const std::unique_ptr<const int, void (*)(const int*)> closer(&file, [](const int* opened) { close(*opened); });
    struct stat status {};
    if (fstat(file, &status) != 0) return std::nullopt;
    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string ResourceFiles::refusal(std::string_view path) const {
    // The system may have room again by now, so the refusal that a read met is the one to give.
    if (lastRefused.first == path) return std::exchange(lastRefused, {}).second;
    if (!exists(path)) return {};
    const int file = open((root_ / fs::path(path)).c_str(), O_RDONLY | O_CLOEXEC);
    if (file >= 0) {
        close(file);
        return {};
    }
    return std::strerror(errno);
}

}  // namespace desktop
