/*
 * Moves whole files between disk and memory and lists folders. Failed reads and writes throw,
 * while a missing folder gives an empty list. A write goes to a neighbouring draft file, which
 * takes the real name once it is complete.
 */
#include "core/Files.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

Bytes readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
    Bytes bytes(fs::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const Path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last buffered bytes, so a full disk shows in the check below, before the
    // rename can replace the old file.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
