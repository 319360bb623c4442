#include <cmath>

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

}  // namespace

void addCaptions(Pictures& pictures) {
    for (const CaptionWord& word : captionWords) {
        const TextStyle style{.size = letterSize, .spacing = 0.5};
        const int width = static_cast<int>(std::ceil(textWidth(word.text, style) + 2 * margin));
        pictures.add(std::string(word.picture), width, lineHeight, [=](Canvas& canvas) {
            textPath(canvas, word.text, canvas.box().center(), style).fillOutlined(white, white, thickening);
        });
    }
}

}  // namespace bake::ui
