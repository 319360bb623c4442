/*
 * Creates text labels, colours parts of them, and breaks or pads strings. The four corner variants
 * end in `SetCreateFont`, which passes its text through `setMarkedText`, so a `<co=RRGGBB>` span
 * works in each of them. Strings are UTF-8 and are cut by bytes, but colouring and padding count
 * characters; `getStringLength` leads from one to the other. Line breaking measures its widths
 * with a real label in the main font.
 */
#include "toolkit/Labels.h"

#include <algorithm>
#include <charconv>
#include <vector>

using namespace engine;

namespace Util {
namespace {

constexpr std::string_view spanOpening = "<co=";
constexpr std::string_view spanClosing = "</co>";
constexpr std::size_t openingLength = std::string_view("<co=RRGGBB>").size();

// The casts keep the low eight bits of each shift, so `FF8040` gives 255, 128, 64. Text that
// doesn't start with a hex digit leaves 0, which is black.
Color parseColor(std::string_view hex) {
    unsigned rgb = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
    return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
            static_cast<std::uint8_t>(rgb)};
}

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

/// How many bytes the character that starts with this one takes.
std::size_t bytesOfCharacter(unsigned char lead) {
    // `あ` starts with 0xE3, which passes two of the three tests: 3 bytes.
    return 1 + (lead >= 0x80) + (lead >= 0xE0) + (lead >= 0xF0);
}

/// The text cut where a line may break; the pieces keep every byte.
std::vector<std::string_view> wordsOf(std::string_view text) {
    // An opening mark starts a new piece, and a closing mark or a space ends its own: `foo (bar)
    // baz` gives `foo ` with its space, `(bar)`, a lone space and `baz`.
    constexpr std::string_view openings[] = {"【", "[", "「", "（", "("};
    constexpr std::string_view closings[] = {"】", "]", "」", "）", ")", " ", "　"};
    std::vector<std::string_view> words;
    std::size_t start = 0;
    bool inQuote = false;
    const auto cut = [&](std::size_t at) {
        if (at > start) words.push_back(text.substr(start, at - start));
        start = at;
    };
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // The same sign opens and closes a quote, so `inQuote` decides whether the cut goes before
        // it or after it.
        if (rest.starts_with('\'')) {
            inQuote = !inQuote;
            if (inQuote) cut(at);
            ++at;
            if (!inQuote) cut(at);
            continue;
        }
        if (std::ranges::any_of(openings, [&](std::string_view mark) { return rest.starts_with(mark); })) cut(at);
        const auto closing =
            std::ranges::find_if(closings, [&](std::string_view mark) { return rest.starts_with(mark); });
        // `min` keeps the position inside the text when its last character is incomplete.
        at = std::min(at + bytesOfCharacter(static_cast<unsigned char>(rest.front())), text.size());
        if (closing != std::end(closings)) cut(at);
    }
    cut(text.size());
    return words;
}

float widthOf(std::string_view text) {
    return Label(mainFont, std::string(text)).contentSize().width;
}

}  // namespace

// Fills `line` piece by piece and starts a new one when the next piece would overflow. A piece
// wider than `width` isn't split and gets a line to itself.
std::string breakBetweenWords(std::string_view text, int width) {
    std::string result;
    std::string line;
    for (const std::string_view word : wordsOf(text)) {
        if (!line.empty() && widthOf(line + std::string(word)) > static_cast<float>(width)) {
            while (line.ends_with(' ')) line.pop_back();
            result += line + "\n";
            line.clear();
            // A piece of spaces alone is dropped at a break, so the new line doesn't start
            // indented.
            if (word.find_first_not_of(' ') == word.npos) continue;
        }
        line += word;
    }
    return result + line;
}

void setMarkedText(Label& label, std::string_view text) {
    const std::size_t opening = text.find(spanOpening);
    const std::size_t closing = text.find(spanClosing);
    label.setText({});  // Drops the colours of an earlier span.
    // Without a complete span the text is shown as it is. The last test also keeps the unsigned
    // length computed below from wrapping round.
    if (opening == text.npos || closing == text.npos || closing < opening + openingLength) {
        return label.setText(std::string(text));
    }
    const std::string_view before = text.substr(0, opening);
    const std::string_view inside = text.substr(opening + openingLength, closing - opening - openingLength);
    label.setText(std::string(before).append(inside).append(text.substr(closing + spanClosing.size())));
    // Letters are counted in characters: `あ<co=FF0000>いう</co>` colours letters 1 and 2, although
    // the span starts at byte 3.
    const int from = getStringLength(before);
    setWordColor(label, from, from + getStringLength(inside), parseColor(text.substr(opening + spanOpening.size(), 6)));
}

Label* SetCreateFont(Node& parent, std::string_view text, Vec2 position, int tag, float scale, Color color, int width,
                     Vec2 anchor) {
    Label* label = addAt(parent, std::make_shared<Label>(mainFont, ""), position, tag);
    label->setAnchor(anchor);
    label->setScale(scale);
    label->setColor(color);
    label->setWrapWidth(static_cast<float>(width));
    // Comes after the wrap width, because colouring a span sets that width to 0; the other way
    // round, marked text would wrap again.
    setMarkedText(*label, text);
    return label;
}

Label* SetCreateFontRT(Node& parent, std::string_view text, Vec2 at, int tag, float scale, Color color, int width) {
    return SetCreateFont(parent, text, at, tag, scale, color, width, anchor::rightTop);
}

Label* SetCreateFontRB(Node& parent, std::string_view text, Vec2 at, int tag, float scale, Color color, int width) {
    return SetCreateFont(parent, text, at, tag, scale, color, width, anchor::rightBottom);
}

Label* SetCreateFontLT(Node& parent, std::string_view text, Vec2 at, int tag, float scale, Color color, int width) {
    return SetCreateFont(parent, text, at, tag, scale, color, width, anchor::leftTop);
}

Label* SetCreateFontLB(Node& parent, std::string_view text, Vec2 at, int tag, float scale, Color color, int width) {
    return SetCreateFont(parent, text, at, tag, scale, color, width, anchor::leftBottom);
}

void setWordColor(Label& label, int from, int to, Color color) {
    label.setWrapWidth(0);
    for (int letter = from; letter < to; ++letter) label.setLetterColor(letter, color);
}

void setWordColor(Label& label, std::string_view word, Color color) {
    const std::string_view text = label.text();
    const std::size_t at = text.find(word);
    // Without a match `at` is npos and `from` is the whole length, so the range is empty and no
    // letter changes colour.
    const int from = getStringLength(text.substr(0, at));
    setWordColor(label, from, at == text.npos ? from : from + getStringLength(word), color);
}

void setWordColor(Label& label, std::span<const std::string_view> words, Color color) {
    for (const std::string_view word : words) setWordColor(label, word, color);
}

int getStringLength(std::string_view text) {
    int length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) at += bytesOfCharacter(static_cast<unsigned char>(text[at]));
    return length;
}

// `width` counts characters, and a text that already fills it comes back uncut.
std::string SpaceFillString(std::string_view text, int width, Align align, bool fullWidth) {
    const int missing = width - getStringLength(text);
    if (missing < 1) return std::string(text);
    const std::string_view filler = fullWidth ? "　" : " ";
    switch (align) {
    case Align::Center: {
        // With 3 missing, each side gets one filler. The odd one becomes a narrow space on both
        // sides when the filler is wide; otherwise it is left out, so the sides stay equal.
        const std::string side = repeated(filler, missing / 2) + (fullWidth && missing % 2 == 1 ? " " : "");
        return side + std::string(text) + side;
    }
    case Align::Left: return std::string(text) + repeated(filler, missing);
    case Align::Right: return repeated(filler, missing).append(text);
    }
    return {};
}

}  // namespace Util
