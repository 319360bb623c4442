#pragma once

#include <string_view>

#include "paint/Canvas.h"

namespace bake {

/// The game's typeface, by the name that SVG drawings use for it too.
inline constexpr std::string_view gameTypeface = "MotoyaLMaru";

struct TextStyle {
    /// The width of a full-width character, in pixels.
    double size = 24;
    /// Added between characters.
    double spacing = 0;
    /// Wider text is condensed to this width; 0 for no limit.
    double maxWidth = 0;
    /// Which point of the text's block is put at the given place: (0, 0) is its top left, (1, 1) its bottom right.
    Point anchor{0.5, 0.5};
    std::string_view typeface = gameTypeface;
};

/// Adds the outlines of UTF-8 text to the canvas's path: `textPath(canvas, "はい", center, {.size = 20}).fill(white)`.
/// Several lines are centred on each other. The typeface has one weight; an outline in the fill's colour makes it bold.
Canvas& textPath(Canvas& canvas, std::string_view text, Point at, const TextStyle& style);
double textWidth(std::string_view text, const TextStyle& style);
/// Where the drawn strokes begin, measured from the left of the text's block, and how wide they are. The game's
/// typeface gives every Latin letter the same width, so a narrow one stands in a gap that this leaves out.
Point inkSpan(std::string_view text, const TextStyle& style);

}  // namespace bake
