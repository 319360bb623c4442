#include "desktop/ResourceFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace desktop {

namespace fs = std::filesystem;

bool ResourceFiles::exists(std::string_view path) const {
    const fs::path relative(path);
    const bool leavesRoot = relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0;
    const bool endsEarly = path.find('\0') != std::string_view::npos;
    std::error_code error;
    return !leavesRoot && !endsEarly && fs::is_regular_file(root_ / relative, error);
}

std::optional<std::string> ResourceFiles::read(std::string_view path, std::size_t limit) const {
    if (!exists(path)) return std::nullopt;
    std::ifstream file(root_ / fs::path(path), std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(std::min(static_cast<std::size_t>(file.tellg()), limit), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace desktop
