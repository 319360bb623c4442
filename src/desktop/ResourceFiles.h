#pragma once

#include <string>

#include "engine/Services.h"

namespace desktop {

/// The files in one folder of the disk. Safe on any thread.
class ResourceFiles : public engine::Files {
public:
    explicit ResourceFiles(std::string root) : root_(std::move(root)) {}

    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path, std::size_t limit = std::string::npos) const override;
    std::string refusal(std::string_view path) const override;

private:
    std::string root_;
};

}  // namespace desktop
