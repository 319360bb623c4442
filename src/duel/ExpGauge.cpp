#include "duel/ExpGauge.h"

#include <fmt/format.h>

#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Captions.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Panel, Frame, Fill, Text, Banner, Flash };

constexpr Rect frameCell{256, 96, 256, 32};
constexpr Rect fillCell{512, 96, 256, 32};
constexpr Rect bannerCell{0, 384, 128, 32};
constexpr int levelUpEffect = 69;
constexpr float secondsBeforeCount = 0.3f;
constexpr float captionScale = 0.6f;
constexpr Color ink{255, 240, 150};
/// The panel around the bar and the line over it, from the bar's centre.
constexpr Rect panelBox{-142, -24, 284, 76};
/// The two captions stand at the ends of the bar, on the line over it.
constexpr float captionsReach = 124, captionsRise = 30;
/// Of the level-up picture when it appears.
constexpr float bannerGrowth = 0.5f;

}  // namespace

ExpGauge::ExpGauge(const Style& style, const Character& unit, int gain)
    : style_(style),
      startLevel_(unit.Level),
      shown_(unit.Exp),
      target_(unit.Exp + gain),
      fill_(addBattlePart(*this, fillCell, style.barCenter - Vec2{127, 0}, Fill)) {
    const Vec2 corner = style.barCenter + panelBox.origin();
    Util::DrawBox(*this, corner.x, corner.y, panelBox.width, panelBox.height, Panel);
    addBattlePart(*this, frameCell, style.barCenter, Frame);
    fill_->setAnchor(anchor::left);
    fill_->setColor({255, 255, 128});
    showCount();
}

bool ExpGauge::count() {
    age_ += pGameEnv->frameDelta;
    if (age_ <= secondsBeforeCount) return false;
    if (shown_ >= target_) return true;
    const int levelsBefore = shown_ / expPerLevel;
    shown_ += target_ - shown_ >= 5 ? 4 : 1;
    showCount();
    if (shown_ / expPerLevel != levelsBefore) flashLevelUp();
    return false;
}

void ExpGauge::showCount() {
    const int exp = shown_ % expPerLevel;
    const int width = exp * static_cast<int>(fillCell.width) / expPerLevel;
    fill_->setTextureRect({fillCell.x, fillCell.y, width, fillCell.height});
    // Rebuilt at each step, since a caption's value sets the width of its line.
    removeChildren(Text);
    const Vec2 line = style_.barCenter + Vec2{0, captionsRise};
    Util::SetCreateCaption(*this, Caption::Level, std::to_string(startLevel_ + shown_ / expPerLevel),
                           line - Vec2{captionsReach, 0}, Text, captionScale, ink, anchor::left);
    Util::SetCreateCaption(*this, Caption::Experience, fmt::format("{}/{}", exp, expPerLevel),
                           line + Vec2{captionsReach, 0}, Text, captionScale, ink, anchor::right);
}

void ExpGauge::flashLevelUp() {
    playSound(sound::levelUp);
    Sprite* flash = Util::addAt(*this, std::make_shared<Sprite>(), style_.barCenter + Vec2{0, 15}, Flash);
    flash->setOpacity(128);
    flash->run(EffectData::getEffectAction(levelUpEffect, 0.05f, false, true));
    flash->run(sineOut(moveBy(0.5f, {0, 40})));

    // It swells on the bar, which starts again from empty, and keeps off the captions over it and the lines around
    // the panel.
    Sprite* banner = addBattlePart(*this, bannerCell, style_.barCenter, Banner);
    banner->setScale(bannerGrowth);
    banner->run(sequence(sineOut(scaleTo(0.25f, 1)), delay(0.25f), sineOut(fadeOut(style_.bannerFade)), removeSelf()));
}
