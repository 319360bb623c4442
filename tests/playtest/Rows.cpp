#include "playtest/Rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "catalog/TextLines.h"
#include "engine/BitmapFont.h"
#include "engine/Runtime.h"
#include "toolkit/Labels.h"

using namespace engine;

namespace {

/// What stands between words, and counts as no letter of a phrase.
constexpr std::u32string_view marks = U"。、，．・「」『』（）【】！？!?…～〜 　.,()[]'\"";
/// What the label lets hang past the end of a row.
constexpr std::u32string_view hangingMarks = U"。、，．」』）】！？｡､｣?!)";
/// After these a writer breaks a row.
constexpr std::u32string_view pauses = U"、，,　 ";
/// Up to five letters besides the marks: a verb, or a word and its particle.
constexpr long shortPhrase = 5;

bool isMark(char32_t c) {
    return marks.find(c) != std::u32string_view::npos;
}

bool isKana(char32_t c) {
    return c >= U'ぁ' && c <= U'ゖ';
}

/// Without colour spans and empty rows, which only space the others.
std::vector<std::u32string> rowsOf(std::string_view text) {
    std::string plain(text);
    for (std::size_t open; (open = plain.find("<co=")) != std::string::npos;)
        plain.erase(open, plain.find('>', open) + 1 - open);
    constexpr std::string_view close = "</co>";
    for (std::size_t at; (at = plain.find(close)) != std::string::npos;) plain.erase(at, close.size());
    plain += '\n';
    std::vector<std::u32string> rows;
    for (const std::string_view row : splitLines(plain)) {
        if (!row.empty()) rows.push_back(decodeUtf8(row));
    }
    return rows;
}

/// In the font's own units. A closing mark at the end of a row hangs in the margin.
float widthOf(std::u32string_view row) {
    if (!row.empty() && hangingMarks.find(row.back()) != std::u32string_view::npos) row.remove_suffix(1);
    float width = 0;
    for (const char32_t character : row) {
        if (const Glyph* glyph = runtime().font(mainFont).glyph(character)) width += glyph->advance;
    }
    return width;
}

bool isShortPhrase(std::u32string_view row) {
    return std::ranges::count_if(row, [](char32_t c) { return !isMark(c); }) <= shortPhrase;
}

/// After a pause, or between the kana that end a phrase and the word that opens the next.
bool breaksAfter(std::u32string_view row, std::size_t index) {
    const char32_t here = row[index];
    const char32_t next = row[index + 1];
    if (pauses.find(here) != std::u32string_view::npos) return true;
    return isKana(here) && !isKana(next) && !isMark(next);
}

/// A short row that the writer could have filled from the row above: that row ends at no mark, where the writer would
/// have paused, and its end from a place where a writer breaks still fits beside the short one.
bool isLoneShortPhrase(std::u32string_view above, std::u32string_view row, float room) {
    if (!isShortPhrase(row) || above.empty() || isMark(above.back())) return false;
    for (std::size_t cut = 0; cut < above.size(); ++cut) {
        if ((cut == 0 || breaksAfter(above, cut - 1)) &&
            widthOf(std::u32string(above.substr(cut)) + std::u32string(row)) <= room)
            return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> rowFault(std::string_view text, float room) {
    const std::vector<std::u32string> rows = rowsOf(text);
    for (const std::u32string& row : rows) {
        if (const float width = widthOf(row); width > room)
            return fmt::format("has a row {:.0f} wide in a window of {:.0f}", width, room);
    }
    for (std::size_t index = 1; index < rows.size(); ++index) {
        if (isLoneShortPhrase(rows[index - 1], rows[index], room)) return "leaves a short phrase alone on a row";
    }
    return std::nullopt;
}
