/*
 * Builds an ordered list of printable characters without duplicates, from fixed ranges, text files
 * and a legacy charset. The last two sources each become a table of flags indexed by code point.
 * repertoire walks the sources by priority, so a character's place is set by the first one that
 * has it.
 */
#include "font/Repertoire.h"

#include <glib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range everyday[] = {{U' ', U'~'}, {U'　', U'〃'}, {U'ぁ', U'ん'}, {U'ァ', U'ヶ'}, {U'｡', U'ﾟ'}};

/// One flag for each code point.
using CharacterSet = std::vector<bool>;
constexpr std::size_t codePoints = 0x110000;

// The text must be valid UTF-8 and end in a zero byte, since glib's stepping and decoding check
// neither, and a bad sequence could give an index past the end of the set.
void insertAll(CharacterSet& set, const std::string& text) {
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) set[g_utf8_get_char(at)] = true;
}

CharacterSet usedUnder(const std::vector<Path>& folders) {
    CharacterSet used(codePoints);
    for (const Path& folder : folders) {
        for (const Path& file : filesUnder(folder)) {
            const Bytes text = readFile(file);
            // A file that is not valid UTF-8, or has a zero byte inside, is skipped whole.
            if (g_utf8_validate_len(text.data(), text.size(), nullptr)) insertAll(used, text);
        }
    }
    return used;
}

/// The symbols and first-level kanji of JIS X 0208, which EUC-JP stores as a row byte and a cell byte.
CharacterSet jisLevelOne() {
    constexpr int lastRow = 47;
    constexpr int cellsPerRow = 94;
    constexpr int byteOffset = 0xA0;

    GIConv opened = g_iconv_open("UTF-8", "EUC-JP");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): this is how glib, like iconv, says that it has no such converter.
    if (opened == reinterpret_cast<GIConv>(-1)) throw std::runtime_error("this system cannot read EUC-JP");
    const std::unique_ptr<std::remove_pointer_t<GIConv>, decltype(&g_iconv_close)> converter(opened, g_iconv_close);
    CharacterSet set(codePoints);
    for (int row = 1; row <= lastRow; ++row) {
        for (int cell = 1; cell <= cellsPerRow; ++cell) {
            // Row 16, cell 1 becomes the bytes 0xB0 0xA1, which is 亜.
            const std::array code{static_cast<char>(byteOffset + row), static_cast<char>(byteOffset + cell)};
            const std::unique_ptr<gchar, decltype(&g_free)> text(
                g_convert_with_iconv(code.data(), code.size(), converter.get(), nullptr, nullptr, nullptr), g_free);
            // A cell without a character fails to convert and gives null, so gaps in the rows are
            // passed over.
            if (text) insertAll(set, text.get());
        }
    }
    return set;
}

}  // namespace

std::u32string repertoire(const std::vector<Path>& folders) {
    std::u32string characters;
    CharacterSet taken(codePoints);
    const auto take = [&](char32_t character) {
        if (!taken[character] && g_unichar_isprint(character)) characters += character;
        taken[character] = true;
    };

    for (const auto& [first, last] : everyday) {
        for (char32_t character = first; character <= last; ++character) take(character);
    }
    for (const CharacterSet& set : {usedUnder(folders), jisLevelOne()}) {
        for (char32_t character = 0; character < codePoints; ++character) {
            if (set[character]) take(character);
        }
    }
    return characters;
}

std::string toUtf8(char32_t character) {
    // glib writes no terminating zero, so its returned length bounds the string: あ gives 3.
    std::array<char, 6> bytes{};
    return {bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(character, bytes.data()))};
}

}  // namespace bake
