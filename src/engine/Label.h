#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class BitmapFont;
struct Glyph;

/// Says that this text will be shown soon, so that the font's pages that hold its letters are decoded ahead of need.
void preloadText(std::string_view fontPath, std::string_view text);

/// Left-aligned UTF-8 text in a bitmap font, anchored at its centre. Its content size follows the text at once, and
/// counts leading and trailing spaces.
class Label : public Node {
public:
    Label(std::string_view fontPath, std::string text);

    const std::string& text() const { return text_; }
    /// A different text drops the colours of single letters.
    void setText(std::string text);
    /// In unscaled units, 0 for none. A line breaks between any two characters, so a growing text never re-flows.
    void setWrapWidth(float width);
    float wrapWidth() const { return wrapWidth_; }
    int lineCount() const { return lineCount_; }

    /// Letters are counted in characters, spaces and line feeds too. An index outside the text is skipped.
    void setLetterColor(int index, Color color);
    Color letterColor(int index) const;

protected:
    void draw(Painter& painter) const override;

private:
    struct Letter {
        char32_t character = 0;
        const Glyph* glyph = nullptr;
        float x = 0;
        int line = 0;
        std::optional<Color> color;
    };

    void readLetters();
    void layOut();

    const BitmapFont* font_;
    std::string text_;
    std::vector<Letter> letters_;
    float wrapWidth_ = 0;
    int lineCount_ = 0;
};

}  // namespace engine
