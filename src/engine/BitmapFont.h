#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Texture.h"

namespace engine {

struct Glyph {
    SpriteFrame frame;
    Vec2 offset;  ///< From the pen at the top of the line to the picture's top left, y pointing down.
    float advance = 0;
};

/// A font in the BMFont text format, its pages beside it. A file that cannot be read gives a font without glyphs.
class BitmapFont {
public:
    BitmapFont(std::string_view path, std::string_view description);

    float lineHeight() const { return lineHeight_; }
    const Glyph* glyph(char32_t character) const;
    /// True for a font that shows nothing: no file, or one that describes no character.
    bool empty() const { return glyphs_.empty() || lineHeight_ <= 0; }

private:
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

/// The characters of a text. A malformed sequence gives U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
