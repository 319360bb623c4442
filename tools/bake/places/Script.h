#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace bake::places {

/// A line of a scene file, with the lines that are indented under it.
struct Statement {
    std::vector<std::string> words;
    std::vector<Statement> body;
    /// The file and line, for error messages.
    std::string origin;
};

std::vector<Statement> readScript(const Path& file);
std::vector<std::string> splitAt(const std::string& text, char separator);

}  // namespace bake::places
