/*
 * Parses the text description of a bitmap font into a glyph table and splits UTF-8 text into the
 * code points that look glyphs up in it. The constructor makes one pass over the description and
 * tells lines apart by their first word. `page` lines fill a map local to the constructor, and
 * each `char` line takes its texture from there, so a page has to be described before its
 * characters.
 */
#include "engine/BitmapFont.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>

namespace engine {
namespace {

/// The value of ` name=value` in a line of the description, without its quotes.
std::string_view field(std::string_view line, std::string_view name) {
    // The leading space makes the whole name match, not the tail of a longer one. It and the
    // equals sign are the 2 skipped below: ` lineHeight=32 base=26` gives `32` for `lineHeight`.
    // Only a quoted value may contain spaces.
    const std::size_t at = line.find(' ' + std::string(name) + '=');
    if (at == std::string_view::npos) return {};
    const std::string_view rest = line.substr(at + name.size() + 2);
    return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
}

int number(std::string_view line, std::string_view name) {
    const std::string_view digits = field(line, name);
    // Stays 0 when the field is absent or does not start with a number.
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

BitmapFont::BitmapFont(std::string_view path, std::string_view description) {
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    std::map<int, Texture*> pages;
    while (!description.empty()) {
        const std::string_view line = description.substr(0, description.find('\n'));
        // The last line may lack a newline, and then `line.size() + 1` would run past the end.
        description.remove_prefix(std::min(line.size() + 1, description.size()));
        const auto value = [line](std::string_view name) { return number(line, name); };
        if (line.starts_with("common ")) {
            lineHeight_ = static_cast<float>(value("lineHeight"));
        } else if (line.starts_with("page ")) {
            pages[value("id")] = findTexture(folder + std::string(field(line, "file")));
        } else if (line.starts_with("char ")) {
            glyphs_[static_cast<char32_t>(value("id"))] = {
                .frame = {pages[value("page")], {value("x"), value("y"), value("width"), value("height")}},
                .offset = {value("xoffset"), value("yoffset")},
                .advance = static_cast<float>(value("xadvance"))};
        }
    }
}

const Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t replacement = 0xFFFD;
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> length);
        int missing = std::max(length - 1, 0);
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        // A byte of another kind ends the loop unread, so it starts the next character instead of
        // being lost with the broken one.
        for (; missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
            character = character << 6U | (text[at++] & 0x3FU);
        }
        // A length of 1 is a continuation byte with no lead before it; plain ASCII has length 0.
        characters += missing > 0 || length == 1 || length > 4 ? replacement : character;
    }
    return characters;
}

}  // namespace engine
