/*
 * Answers touches with short-lived glowing sprites on the current scene, as far as the tap effect
 * option allows. The start of a touch renews an empty marker node and may add a burst; moves add
 * sparkles only while that marker exists. The sprites remove themselves, whereas the move flag and
 * the counter outlive touches and scenes until reset.
 */
#include "toolkit/ScreenEffecter.h"

#include <utility>

#include "engine/Action.h"
#include "state/GameEnv.h"
#include "toolkit/Chance.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace ScreenEffecter {
namespace {

bool hasMoved = false;
unsigned sparkleCounter = 0;

Sprite& addGlow(Vec2 point, int z, int tag) {
    Sprite& glow = *currentScene().add(std::make_shared<Sprite>(), z, tag);
    glow.setPosition(point);
    glow.setBlend(Blend::Screen);
    return glow;
}

/// The streak draws nothing; a scene makes sparkles only once it has one.
void resetMotionStreak() {
    currentScene().removeChild(MotionStreakTag);
    currentScene().add(std::make_shared<Node>(), MotionStreakTag, MotionStreakTag);
}

void addTapEffect(Vec2 point) {
    Sprite& burst = addGlow(point, TapEffectTag, TapEffectTag);
    burst.run(animate(Util::sheetCells("tap_effect.png", {80, 80}, 5, 4, 11), 0.04f));
    // The removal comes after the 0.4 seconds of growing and fading.
    burst.run(sequence(together(easeIn(1.5f, scaleTo(0.4f, 1.2f)), fadeOut(0.4f)), removeSelf()));
}

void addMotionStreakPoint(Vec2 point) {
    // Every fourth move is skipped: counts 0 and 4 draw nothing, 1 to 3 do. Without the marker the
    // counter does not advance.
    if (!currentScene().child(MotionStreakTag) || sparkleCounter++ % 4 == 0) return;
    const int driftX = Util::rand() % 24 - 12;
    const int driftY = Util::rand() % 24 - 12;
    // A sparkle starts half its drift away, in whole units, and then moves by all of it: a drift
    // of 11 starts at 5 and ends at 16.
    Sprite& sparkle = addGlow(point + Vec2{driftX / 2, driftY / 2}, ProgressImageTag, SparkleTag);
    sparkle.run(easeOut(1.5f, together(moveBy(0.3f, {driftX, driftY}), scaleTo(0.3f, 1.2f))));
    sparkle.run(sequence(easeIn(1.5f, fadeOut(0.3f)), removeSelf()));
    // This repeats without end and stops only because the sequence above removes the sprite.
    sparkle.run(repeatForever(animate(Util::sheetCells("tap_effect2.png", {30, 30}, 5, 0, 20), 0.035f)));
}

}  // namespace

void reset() {
    hasMoved = false;
    sparkleCounter = 0;
}

void TouchBegan(const Touch& touch) {
    // The comparisons here and in TouchMoved rely on the order of the modes, with None below Tap
    // and Tap below those that draw sparkles.
    if (pGameEnv->tapEffectMode <= TapEffectMode::None) return;
    resetMotionStreak();
    if (pGameEnv->tapEffectMode != TapEffectMode::Swipe) addTapEffect(touch.position);
}

void TouchMoved(const Touch& touch) {
    if (pGameEnv->tapEffectMode <= TapEffectMode::Tap) return;
    // The first move after a reset only sets the flag.
    if (std::exchange(hasMoved, true)) addMotionStreakPoint(touch.position);
}

}  // namespace ScreenEffecter
