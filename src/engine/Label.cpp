#include "engine/Label.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/BitmapFont.h"
#include "engine/Painter.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

/// A closing mark never starts a line: it hangs past the wrap width, as Japanese type does, so that a line that grows
/// letter by letter still never re-flows.
bool hangsAtLineEnd(char32_t character) {
    constexpr std::u32string_view closingMarks = U"。、，．」』）】！？｡､｣?!)";
    return closingMarks.find(character) != std::u32string_view::npos;
}

/// The font leaves its pages to be decoded when drawn, but those that a text uses are worth having early.
void preloadPage(const Glyph* glyph, const Texture*& lastPage) {
    const Texture* page = glyph ? glyph->frame.texture : nullptr;
    if (page && std::exchange(lastPage, page) != page) preload(page->path);
}

}  // namespace

void preloadText(std::string_view fontPath, std::string_view text) {
    const BitmapFont& font = runtime().font(fontPath);
    const Texture* lastPage = nullptr;
    for (const char32_t character : decodeUtf8(text)) preloadPage(font.glyph(character), lastPage);
}

Label::Label(std::string_view fontPath, std::string text) : font_(&runtime().font(fontPath)), text_(std::move(text)) {
    setAnchor(anchor::center);
    readLetters();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    readLetters();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = width;
    layOut();
}

void Label::setLetterColor(int index, Color color) {
    if (index >= 0 && index < std::ssize(letters_)) letters_[index].color = color;
}

Color Label::letterColor(int index) const {
    return index >= 0 && index < std::ssize(letters_) ? letters_[index].color.value_or(color()) : color();
}

void Label::readLetters() {
    letters_.clear();
    const Texture* lastPage = nullptr;
    for (const char32_t character : decodeUtf8(text_)) {
        const Glyph* glyph = font_->glyph(character);
        letters_.push_back({character, glyph});
        preloadPage(glyph, lastPage);
    }
    layOut();
}

void Label::layOut() {
    float pen = 0;
    float width = 0;
    int line = 0;
    for (Letter& letter : letters_) {
        const float advance = letter.glyph ? letter.glyph->advance : 0;
        const bool overflows = wrapWidth_ > 0 && pen > 0 && pen + advance > wrapWidth_;
        const bool hangs = overflows && hangsAtLineEnd(letter.character);
        if (letter.character == '\n' || (overflows && !hangs)) {
            pen = 0;
            ++line;
        }
        letter.x = pen;
        letter.line = line;
        pen += advance;
        // A hanging mark stands in the margin, so it leaves the measured width alone.
        if (!hangs) width = std::max(width, pen);
    }
    lineCount_ = letters_.empty() ? 0 : line + 1;
    setContentSize({width, static_cast<float>(lineCount_) * font_->lineHeight()});
}

void Label::draw(Painter& painter) const {
    for (const Letter& letter : letters_) {
        if (!letter.glyph) continue;
        const auto& [frame, offset, advance] = *letter.glyph;
        const float lineTop = static_cast<float>(lineCount_ - letter.line) * font_->lineHeight();
        const Vec2 corner{letter.x + offset.x, lineTop - offset.y - frame.rect.height};
        painter.picture(frame, {corner, frame.rect.size()}, {.color = letter.color});
    }
}

}  // namespace engine
