/*
 * Draws a rectangle of a picture, either whole or cut into nine pieces. Both nodes hold a frame
 * whose rectangle is measured from the picture's top left, and take their content size from it at
 * first. `Sprite` draws at the rectangle's size whatever the content size is, while `NineSlice`
 * cuts source and target alike and stretches what lies between the cuts.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Painter.h"

namespace engine {
namespace {

/// The four cuts along a length whose ends keep their size for as long as they fit.
std::array<float, 4> cuts(float length, float head, float tail) {
    // When the ends do not fit, both shrink by one factor and the middle vanishes: length 30 with
    // ends 20 and 40 gives cuts at 0, 10, 10 and 30.
    const float squeeze = head + tail > length ? length / (head + tail) : 1;
    return {0, head * squeeze, length - tail * squeeze, length};
}

}  // namespace

Sprite::Sprite() {
    setAnchor(anchor::center);
}

Sprite::Sprite(const SpriteFrame& frame) : Sprite() {
    setFrame(frame);
}

std::shared_ptr<Sprite> Sprite::fromFile(std::string_view path) {
    const SpriteFrame frame = frameOf(path);
    return frame.texture ? std::make_shared<Sprite>(frame) : nullptr;
}

void Sprite::setFrame(const SpriteFrame& frame) {
    setTexture(frame.texture);
    setTextureRect(frame.rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    frame_.rect = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Painter& painter) const {
    painter.picture(frame_, {{}, frame_.rect.size()}, {.flipX = flippedX_, .flipY = flippedY_, .blend = blend_});
}

NineSlice::NineSlice(const SpriteFrame& frame, const Rect& center)
    : frame_(frame), center_(center.intersection({{}, frame.rect.size()})) {
    setAnchor(anchor::center);
    setContentSize(frame.rect.size());
}

void NineSlice::draw(Painter& painter) const {
    const Rect& cell = frame_.rect;
    const Size size = contentSize();
    const Vec2 tail{cell.width - center_.maxX(), cell.height - center_.maxY()};
    const auto fromX = cuts(cell.width, center_.x, tail.x);
    const auto fromY = cuts(cell.height, center_.y, tail.y);
    const auto toX = cuts(size.width, center_.x, tail.x);
    const auto toY = cuts(size.height, center_.y, tail.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{cell.x + fromX[column], cell.y + fromY[row], fromX[column + 1] - fromX[column],
                             fromY[row + 1] - fromY[row]};
            // Rows count down from the top, but node heights count up, so the target is turned
            // over: with height 100 and a top edge of 10, row 0 lands at y 90.
            painter.picture({frame_.texture, slice}, {toX[column], size.height - toY[row + 1],
                                                      toX[column + 1] - toX[column], toY[row + 1] - toY[row]});
        }
    }
}

}  // namespace engine
