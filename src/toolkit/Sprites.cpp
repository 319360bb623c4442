/*
 * Builds sprites, buttons, panels and framed boxes and hangs them on a parent node under a tag.
 * The tag is the link between calls: the removal and tap functions find a piece again by its
 * parent and tag alone. Pieces that belong together, such as the parts of a box, share one tag, so
 * `truncateSprite` clears them at once where `deleteSprite` would take a single piece. Timed
 * effects are handed to the nodes as actions and need no further calls.
 */
#include "toolkit/Sprites.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Action.h"
#include "engine/Services.h"

using namespace engine;

namespace Util {

Sprite* SetCreateSprite(Node& parent, std::string_view path, Vec2 position, int tag, float scale, int opacity,
                        Vec2 anchor) {
    Sprite* sprite = addAt(parent, Sprite::fromFile(path), position, tag);
    // A picture that could not be loaded comes back as null here, so callers must test the result
    // before using it.
    if (!sprite) return nullptr;
    sprite->setAnchor(anchor);
    sprite->setScale(scale);
    sprite->setOpacity(opacity);
    return sprite;
}

Sprite* addPicture(Node& parent, std::string_view path, Vec2 position, int tag) {
    return addAt(parent, std::make_shared<Sprite>(frameOf(path)), position, tag);
}

Sprite* SetCreateSpriteRT(Node& parent, std::string_view path, Vec2 position, int tag, float scale, int opacity) {
    return SetCreateSprite(parent, path, position, tag, scale, opacity, anchor::rightTop);
}

Sprite* SetCreateSpriteRB(Node& parent, std::string_view path, Vec2 position, int tag, float scale, int opacity) {
    return SetCreateSprite(parent, path, position, tag, scale, opacity, anchor::rightBottom);
}

Sprite* SetCreateSpriteLT(Node& parent, std::string_view path, Vec2 position, int tag, float scale, int opacity) {
    return SetCreateSprite(parent, path, position, tag, scale, opacity, anchor::leftTop);
}

Sprite* SetCreateSpriteLB(Node& parent, std::string_view path, Vec2 position, int tag, float scale, int opacity) {
    return SetCreateSprite(parent, path, position, tag, scale, opacity, anchor::leftBottom);
}

void deleteSprite(Node& parent, int tag) {
    parent.removeChild(tag);
}

void truncateSprite(Node* parent, int tag) {
    if (parent) parent->removeChildren(tag);
}

void removeFadeSprite(Node& sprite, float seconds) {
    const Action fade = sineInOut(fadeOut(seconds));
    sprite.run(sequence(fade, removeSelf()));
    // Each direct child gets a fade as long as the node's own, so they are out of sight when
    // `removeSelf` takes the whole node away. Deeper descendants get no fade from here.
    for (const auto& child : sprite.children()) child->run(fade);
}

void removeDelaySprite(Node& sprite, float seconds) {
    sprite.run(sequence(delay(seconds), removeSelf()));
}

void attachMakerEffect(Node* sprite, std::string_view path, float speed, float size) {
    if (!sprite) return;
    Sprite* marker = sprite->add(Sprite::fromFile(path));
    if (!marker) return;
    // A higher speed means a shorter round: speed 6 gives 0.5 seconds for each half. Speed has to
    // stay below 11 for the time to be positive.
    const float seconds = 1.1f - speed / 10;
    marker->setPosition(sprite->contentSize().center());
    marker->setOpacity(0);
    // Size 4 swells the marker to 1.2 while it appears and to 1.4 while it fades. The last step
    // puts the scale back to 1 in no time, unseen because the opacity is then 0; without it the
    // next round would start from the swollen size.
    marker->run(repeatForever(sequence(together(fadeTo(seconds, 128), scaleTo(seconds, 1 + size / 20)),
                                       easeIn(1.25f, together(fadeOut(seconds), scaleTo(seconds, 1 + size / 10))),
                                       scaleTo(0, 1))));
}

std::vector<SpriteFrame> sheetCells(std::string_view path, Size cell, int perRow, int first, int count) {
    Texture* sheet = findTexture(path);
    std::vector<SpriteFrame> frames;
    for (int i = first; i < first + count; ++i) {
        // Column is the remainder and row the whole quotient: with 5 cells of 96 to a row, cell 7
        // is column 2 of row 1, at (192, 96). When the sheet is missing the list still has `count`
        // entries, each with a null texture.
        const Vec2 place{i % perRow, i / perRow};
        frames.push_back({sheet, {{place.x * cell.width, place.y * cell.height}, cell}});
    }
    return frames;
}

void addEndMark(Node& parent, Vec2 position, int tag) {
    if (Sprite* mark = SetCreateSprite(parent, "Image/end_mark.png", position, tag)) {
        // The empty offset makes each round end where it began, so the mark does not drift as it
        // repeats.
        mark->run(repeatForever(exponentialInOut(jumpBy(2, {}, 4, 2))));
    }
}

std::shared_ptr<Sprite> makeDog() {
    const auto poses = sheetCells(dogPicture, {96, 96}, 5, 0, 22);
    // `poses[0]` exists even without the picture, but its texture may be null. The filter is set
    // on the texture itself, so one pose is enough for all of them.
    if (poses[0].texture) poses[0].texture->filter = Filter::Nearest;
    auto dog = std::make_shared<Sprite>(poses[0]);
    dog->run(repeatForever(animate(poses, 0.2f)));
    return dog;
}

std::shared_ptr<Button> makeButton(std::string_view stem, std::function<void()> onClick) {
    std::string gray = fmt::format("{}_gray.png", stem);
    // Without a gray picture the name is emptied, and that same name is passed for both of the
    // button's other looks.
    if (!services().files.exists(gray)) gray.clear();
    return std::make_shared<Button>(fmt::format("{}.png", stem), gray, std::move(onClick), gray);
}

Menu* addButton(Node& parent, std::string_view stem, Vec2 position, int tag, std::function<void()> onClick) {
    Menu* menu = addAt(parent, std::make_shared<Menu>(), position, tag);
    menu->add(makeButton(stem, std::move(onClick)));
    return menu;
}

int CheckTapButton(const Node& parent, Vec2 point, std::span<const int> tags) {
    // The order of `tags` is the order of precedence: where boxes overlap, the earlier tag wins.
    // Tags without a child are skipped.
    const auto hit = std::ranges::find_if(tags, [&](int tag) {
        const Node* child = parent.child(tag);
        return child && child->boundingBox().contains(point);
    });
    return hit == tags.end() ? noTag : *hit;
}

int CheckTapText(const Node& parent, Vec2 point, std::span<const int> tags) {
    return CheckTapButton(parent, point, tags);
}

NineSlice* addPanel(Node& parent, const Rect& box, int tag) {
    // The corners of the picture, with its notches and stars, keep their size.
    constexpr Rect stretched{20, 20, 24, 24};
    // The tag is passed twice, so it also sets the drawing order among the parent's children: a
    // higher tag lies further in front.
    NineSlice* panel = parent.add(std::make_shared<NineSlice>(frameOf(panelPicture), stretched), tag, tag);
    panel->setAnchor(anchor::leftBottom);
    panel->setPosition(box.origin());
    panel->setContentSize(box.size());
    return panel;
}

Sprite* addPanelRule(Node& parent, Vec2 center, float width, int tag) {
    constexpr Color gilt{200, 170, 90};
    Sprite* rule = parent.add(std::make_shared<Sprite>(frameOf(filterPicture)), tag, tag);
    rule->setPosition(center);
    // The height comes out as one unit whatever the width: a rule 300 wide is scaled by 30 across
    // and 0.1 up.
    rule->setScale(width / filterPictureSide, 1 / filterPictureSide);
    rule->setColor(gilt);
    return rule;
}

void DrawBox(Node& parent, float x, float y, float width, float height, int tag, int frameKind, bool noMargin) {
    constexpr float edge = 10;
    // Solid, so that nothing behind the box reads through its text: the night blue of the painted panels.
    constexpr Color backdropColor{15, 16, 46};
    constexpr int frameKinds = 4;
    // The frame normally lies outside the given area: an area of 200 by 50 at (100, 100) gives a
    // box of 220 by 70 at (90, 90). With `noMargin` the frame covers the outer 10 of the area
    // itself.
    const float margin = noMargin ? 0 : edge;
    const Rect box{x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    const auto addPiece = [&](const SpriteFrame& frame, Vec2 corner) {
        Sprite* piece = parent.add(std::make_shared<Sprite>(frame), tag, tag);
        piece->setAnchor(anchor::leftBottom);
        piece->setPosition(corner);
        return piece;
    };
    Sprite* backdrop = addPiece(frameOf(filterPicture), box.origin());
    backdrop->setScale(box.width / filterPictureSide, box.height / filterPictureSide);
    backdrop->setColor(backdropColor);

    // Kind 3 takes `gne_box03.png`; 0 and values outside 1 to 4 take the unnumbered picture.
    const bool numbered = frameKind >= 1 && frameKind <= frameKinds;
    Texture* frame = findTexture(numbered ? fmt::format("Image/gne_box0{}.png", frameKind) : "Image/gne_box.png");
    // Without a usable picture the plain backdrop remains. The size test also keeps the loops
    // below finite, since they advance by the picture's side less both edges, which must be above
    // zero.
    if (!frame || frame->size.width <= 2 * edge || frame->size.height <= 2 * edge) return;

    // The picture's y points down, so its last strip is the bottom one.
    const Vec2 last{frame->size.width - edge, frame->size.height - edge};
    const float right = box.maxX() - edge;
    const float top = box.maxY() - edge;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): strips are laid edge to edge; the last is cut short.
    for (float at = box.x + edge; at < right; at += last.x - edge) {
        // A picture 64 wide has strips of 44, so a gap of 200 is filled by four whole strips and
        // one of 24.
        const float length = std::min(right - at, last.x - edge);
        addPiece({frame, {edge, last.y, length, edge}}, {at, box.y});
        addPiece({frame, {edge, 0, length, edge}}, {at, top});
    }
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): as along the top and bottom.
    for (float at = box.y + edge; at < top; at += last.y - edge) {
        const float length = std::min(top - at, last.y - edge);
        addPiece({frame, {0, edge, edge, length}}, {box.x, at});
        addPiece({frame, {last.x, edge, edge, length}}, {right, at});
    }
    addPiece({frame, {0, last.y, edge, edge}}, {box.x, box.y});
    addPiece({frame, {last.x, last.y, edge, edge}}, {right, box.y});
    addPiece({frame, {0, 0, edge, edge}}, {box.x, top});
    addPiece({frame, {last.x, 0, edge, edge}}, {right, top});
}

}  // namespace Util
