#pragma once

#include <string>

/// An empty folder that goes, with all that is in it, when this does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }
    /// Makes the folders on the way. Throws std::runtime_error when the file cannot be written.
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};
