#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the rows of a text stand in a window `room` wide, in the main font's units before the label's scale: none wider
/// than the window, which would break it again at any letter and split a word, and no short phrase left alone on a row
/// where a fuller break was to be had. Empty when the rows are sound.
std::optional<std::string> rowFault(std::string_view text, float room);
