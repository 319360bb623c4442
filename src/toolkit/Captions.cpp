/*
 * Builds a caption as one node from a word's picture and an optional text label, laid out at full
 * size and then scaled as a whole.
 */
#include "toolkit/Captions.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "toolkit/Labels.h"
#include "toolkit/Layout.h"

using namespace engine;

namespace Util {
namespace {

/// Between the word and its value, as wide as a narrow space of the typeface.
constexpr float gap = 8;
constexpr float lineHeight = 32;

std::string_view pictureOf(Caption word) {
    // The search has to succeed, so a new `Caption` needs its row in `captionWords`.
    return std::ranges::find(captionWords, word, &CaptionWord::caption)->picture;
}

}  // namespace

Node* SetCreateCaption(Node& parent, Caption word, std::string_view value, Vec2 position, int tag, float scale,
                       Color ink, Vec2 anchor) {
    auto line = std::make_shared<Node>();
    auto lettering = std::make_shared<Sprite>(frameOf(pictureOf(word)));
    const float wordWidth = lettering->contentSize().width;
    lettering->setAnchor(anchor::left);
    lettering->setPosition({0, lineHeight / 2});
    lettering->setColor(ink);
    line->add(lettering, 0);
    float width = wordWidth;
    if (!value.empty()) {
        Label* number = SetCreateFont(*line, value, {wordWidth + gap, lineHeight / 2}, 0, 1, ink);
        number->setAnchor(anchor::left);
        width += gap + number->contentSize().width;
    }
    // A word 40 wide and a number 30 wide make 40 + 8 + 30 = 78; an empty value leaves 40, with no
    // gap.
    line->setContentSize({width, lineHeight});
    line->setAnchor(anchor);
    line->setScale(scale);
    return addAt(parent, line, position, tag);
}

}  // namespace Util
