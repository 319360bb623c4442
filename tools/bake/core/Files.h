#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;
/// The contents of a file.
using Bytes = std::string;

// Everything in the bake reports failure by throwing; the runner says which resource it was making.

Bytes readFile(const Path& path);
/// Makes the folders on the way. A reader sees the old file or the whole new one, never a part.
void writeFile(const Path& path, std::string_view bytes);
/// The files in a folder and its subfolders, sorted; none when it does not exist. An extension is given with its dot.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension = {});

}  // namespace bake
