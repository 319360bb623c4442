#include <cmath>
#include <vector>

#include "interface/Pictures.h"
#include "paint/Lettering.h"
#include "toolkit/CaptionWords.h"

namespace bake::ui {
namespace {

// As the letters of the bitmap font are drawn: white for the game to tint, on a line of its height.
constexpr int lineHeight = 32;
constexpr double letterSize = lineHeight * 0.95;
constexpr double thickening = lineHeight / 90.0;
constexpr double margin = 2;
/// Between the strokes of two letters, and the width of a space.
constexpr double letterGap = letterSize * 0.07;
constexpr double spaceWidth = letterSize * 0.28;

struct Letter {
    std::string_view text;
    double left;  ///< Of the block that `textPath` draws, from the left of the word's first stroke.
};

/// The words are Latin, one byte a letter. Each letter stands by its strokes, since the typeface gives all the same
/// width, and an "l" would stand alone in a wide gap.
std::vector<Letter> setLetters(std::string_view word, const TextStyle& style, double& width) {
    std::vector<Letter> letters;
    double at = 0;
    for (std::size_t index = 0; index < word.size(); ++index) {
        const std::string_view letter = word.substr(index, 1);
        if (letter == " ") {
            at += spaceWidth;
            continue;
        }
        const Point ink = inkSpan(letter, style);
        letters.push_back({letter, at - ink.x});
        at += ink.y + letterGap;
    }
    width = std::max(at - letterGap, 0.0);
    return letters;
}

}  // namespace

void addCaptions(Pictures& pictures) {
    for (const CaptionWord& word : captionWords) {
        const TextStyle style{.size = letterSize, .anchor = {0, 0.5}};
        double inkWidth = 0;
        const std::vector<Letter> letters = setLetters(word.text, style, inkWidth);
        const int width = static_cast<int>(std::ceil(inkWidth + 2 * margin));
        pictures.add(std::string(word.picture), width, lineHeight, [=](Canvas& canvas) {
            for (const Letter& letter : letters) {
                const Point at{margin + letter.left, canvas.box().center().y};
                textPath(canvas, letter.text, at, style).fillOutlined(white, white, thickening);
            }
        });
    }
}

}  // namespace bake::ui
