/*
 * Reads a text file into a tree of statements, where every two spaces of indent put a line one
 * level deeper.
 */
#include "places/Script.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace bake::places {

// Empty pieces are dropped, so indents and repeated separators leave no trace in the words.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Statement> readScript(const Path& file) {
    constexpr std::size_t indentWidth = 2;
    std::vector<Statement> script;
    std::istringstream text(readFile(file));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Counting comes before the skip below, so blank lines and remarks still count.
        const std::string origin = fmt::format("{}:{}", file.filename().string(), ++number);
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line[indent] == '#') continue;
        std::vector<Statement>* block = &script;
        // Each level steps into the latest statement: four spaces lead two levels down, and an odd
        // space is ignored.
        for (std::size_t depth = 0; depth < indent / indentWidth; ++depth) {
            if (block->empty()) throw std::runtime_error(origin + ": indented too far");
            block = &block->back().body;
        }
        block->push_back({splitAt(line, ' '), {}, origin});
    }
    return script;
}

}  // namespace bake::places
