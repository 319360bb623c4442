/*
 * Ties a directory on disk to the life of an object, with simple reading and writing of files
 * below it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "desktop/ResourceFiles.h"

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "pellucor-test-XXXXXX") {
    // mkdtemp replaces the six X in path_ itself, which then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string TempFolder::read(const std::string& name) const {
    return desktop::ResourceFiles(path_).read(name).value_or("");
}
