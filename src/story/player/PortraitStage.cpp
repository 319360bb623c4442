#include "story/player/PortraitStage.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Texture.h"
#include "story/player/StoryTags.h"
#include "toolkit/Layout.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

constexpr float fadeSeconds = 0.2f;
/// Where those who walk in come from and those who walk out go, on their own side of the stage.
constexpr float wingsX = 1500;

/// The key NONE draws nothing, but holds a place.
int placesTaken(const Slots<Portrait>& portraits) {
    return static_cast<int>(std::ranges::count_if(portraits, [](const Portrait& p) { return p.chara != noKey; }));
}

/// Grows a portrait to `scale` while the highest point of it in view stays put. The pictures reach above the screen,
/// so growing about their centre would push the head out of the top.
Action zoomBelowTop(const Node& sprite, float seconds, float scale) {
    const Rect box = sprite.boundingBox();
    const Vec2 pivot{box.center().x, std::min(box.maxY(), Util::toScene({0, LayoutSize.height}).y)};
    const Vec2 place = pivot + (sprite.position() - pivot) * (scale / sprite.scale().y);
    return together(backOut(scaleTo(seconds, scale)), backOut(moveTo(seconds, place)));
}

void move(Node& sprite, Motion motion, int slot, int count) {
    const Vec2 home = getImagePos(slot, count);
    const Vec2 wings = Util::toLayout({home.x >= layoutCenter.x ? wingsX : -wingsX, home.y});
    const auto afterFade = [&](const Action& action) { sprite.run(sequence(delay(fadeSeconds), action)); };
    switch (motion) {
    case Motion::None: break;
    case Motion::Jump: return afterFade(jumpBy(0.5f, {}, 100, 1));
    case Motion::Down: return afterFade(jumpBy(0.5f, {}, -100, 1));
    case Motion::MoveOut: return afterFade(moveTo(0.5f, wings));
    case Motion::MoveIn: sprite.setPosition(wings); return afterFade(moveTo(0.5f, home));
    case Motion::ZoomIn: return afterFade(zoomBelowTop(sprite, 0.2f, 1.25f));
    case Motion::ZoomOut: return afterFade(backOut(scaleTo(0.5f, 0.75f)));
    case Motion::NearRight: return afterFade(moveTo(0.2f, nearPos(slot, count, true)));
    case Motion::NearLeft: return afterFade(moveTo(0.2f, nearPos(slot, count, false)));
    case Motion::NearRightKeep: return sprite.setPosition(nearPos(slot, count, true));
    case Motion::NearLeftKeep: return sprite.setPosition(nearPos(slot, count, false));
    case Motion::Shake: return afterFade(repeat(3, sequence(moveBy(1 / 12.f, {-20, 0}), moveBy(1 / 12.f, {20, 0}))));
    }
}

/// It loses its tag, so that a line that follows quickly does not find it again.
void removeSoon(Node* ornament) {
    if (!ornament) return;
    ornament->setTag(noTag);
    Util::removeDelaySprite(*ornament, fadeSeconds);
}

void decorate(Sprite& sprite, const Portrait& portrait) {
    removeSoon(sprite.child(Portrait::IconTag));
    portrait.addIcon(sprite, Portrait::Cut::Whole);
    if (portrait.accessory >= 1) sprite.removeChild(Portrait::AccessoryTag);
    removeSoon(sprite.child(Portrait::AccessoryTag));
    portrait.addAccessory(sprite);
}

}  // namespace

void PortraitStage::show(const StoryData& script, int line, bool skipping) {
    const Slots<Portrait> wanted = portraitsOf(script, line);
    Slots<Motion> motions{};
    script.getDataAction(line, motions);
    const int count = placesTaken(wanted);
    const bool samePlaces = count == placesTaken(shown_);

    for (int slot = 0; slot < slotCount; ++slot) {
        const Portrait& portrait = wanted[slot];
        const bool sameChara = samePlaces && portrait.chara == shown_[slot].chara;
        Sprite* sprite = spriteAt(slot);
        if (!portrait.drawable()) {
            dismiss(slot, skipping || samePlaces);
            shown_[slot] = portrait;
            continue;
        }
        if (!sprite || !sameChara || portrait.face != shown_[slot].face) {
            dismiss(slot, skipping, sameChara);
            sprite = bringOn(portrait, slot, count);
            if (!sprite) continue;
        }
        shown_[slot] = portrait;
        move(*sprite, motions[slot], slot, count);
        decorate(*sprite, portrait);
    }
    // A figure is a large picture, which the next lines' figures have time to be decoded in while this one is read.
    constexpr int linesAhead = 3;
    for (int next = line + 1; next <= line + linesAhead && next < script.lineCount(); ++next) {
        for (const Portrait& portrait : portraitsOf(script, next)) {
            if (portrait.drawable()) preload(portrait.picture());
        }
    }
}

Sprite* PortraitStage::spriteAt(int slot) const {
    return stage_.child<Sprite>(StageTag::FirstPortrait + slot);
}

void PortraitStage::dismiss(int slot, bool atOnce, bool underNewFace) {
    Sprite* sprite = spriteAt(slot);
    if (!sprite) return;
    sprite->setTag(noTag);
    if (atOnce) {
        sprite->removeFromParent();
    } else if (underNewFace) {
        Util::removeDelaySprite(*sprite, fadeSeconds);
    } else {
        Util::removeFadeSprite(*sprite, fadeSeconds);
    }
}

Sprite* PortraitStage::bringOn(const Portrait& portrait, int slot, int count) {
    Sprite* sprite = Util::SetCreateSprite(stage_, portrait.picture(), getImagePos(slot, count),
                                           StageTag::FirstPortrait + slot, 1, 0);
    if (sprite) sprite->run(sineInOut(fadeIn(fadeSeconds)));
    return sprite;
}
