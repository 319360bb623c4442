#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "toolkit/Layout.h"

inline constexpr std::string_view mainFont = "main_fonts.fnt";

enum class Align { Center, Left, Right };

namespace Util {

/// Adds a label as `addAt` does; a `width` of 0 does not wrap. The text may hold one span "<co=RRGGBB>…</co>", which is
/// shown in that colour and switches wrapping off.
engine::Label* SetCreateFont(engine::Node& parent, std::string_view text, engine::Vec2 position, int tag,
                             float scale = 1, engine::Color color = engine::white, int width = 0,
                             engine::Vec2 anchor = engine::anchor::center);
// The same, held by the right or left, top or bottom corner.
engine::Label* SetCreateFontRT(engine::Node& parent, std::string_view text, engine::Vec2 position, int tag,
                               float scale = 1, engine::Color color = engine::white, int width = 0);
engine::Label* SetCreateFontRB(engine::Node& parent, std::string_view text, engine::Vec2 position, int tag,
                               float scale = 1, engine::Color color = engine::white, int width = 0);
engine::Label* SetCreateFontLT(engine::Node& parent, std::string_view text, engine::Vec2 position, int tag,
                               float scale = 1, engine::Color color = engine::white, int width = 0);
engine::Label* SetCreateFontLB(engine::Node& parent, std::string_view text, engine::Vec2 position, int tag,
                               float scale = 1, engine::Color color = engine::white, int width = 0);
/// Gives an existing label a text that may hold a colour span.
void setMarkedText(engine::Label& label, std::string_view text);

/// Colours the letters `from` to `to` - 1, or the first occurrence of a word. Switches wrapping off.
void setWordColor(engine::Label& label, int from, int to, engine::Color color);
void setWordColor(engine::Label& label, std::string_view word, engine::Color color);
void setWordColor(engine::Label& label, std::span<const std::string_view> words, engine::Color color);

/// Breaks a one-line text into lines that a label of the main font wraps no further at `width` (in the label's own
/// units), breaking only between words: after a space, before an opening bracket or quote and after a closing one. A
/// word longer than a line is left to the label.
std::string breakBetweenWords(std::string_view text, int width);
/// In characters, counted by their lead bytes.
int getStringLength(std::string_view text);
/// Pads a text to `width` characters.
std::string SpaceFillString(std::string_view text, int width, Align align, bool fullWidth);

}  // namespace Util
