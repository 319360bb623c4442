#pragma once

#include <string_view>
#include <vector>

// What the key file and the scripts have in common.

/// The lines of a text file, without their LF or CR LF. A NUL ends the text, and an unterminated last line is dropped.
inline std::vector<std::string_view> splitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find('\n'); end != text.npos; end = text.find('\n')) {
        lines.push_back(text.substr(0, end));
        if (lines.back().ends_with('\r')) lines.back().remove_suffix(1);
        text.remove_prefix(end + 1);
    }
    return lines;
}

/// A brace or an asterisk anywhere makes the whole line a comment.
inline bool isCommentLine(std::string_view line) {
    return line.find_first_of("{*") != line.npos;
}
