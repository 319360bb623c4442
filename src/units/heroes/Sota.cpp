/*
 * Plays Sota's ten skills, each a function that is called every frame, works through numbered
 * phases and returns true when it is over. Close attacks vanish or dash, place him while he is
 * unseen and strike through hitAt(); spells wait for chant() or cast() and then hand their effects
 * to spell() as callbacks. Helpers such as closeIn() and freezeEnemy() advance the same
 * skillPhase, stepClock and stepsDone as their callers, so a caller's enum has to leave room for
 * the phases a helper uses. Effects that must be moved or removed later are held in props.
 */
#include "units/heroes/Sota.h"

#include <algorithm>
#include <cmath>

#include "engine/GridNode.h"
#include "sound/SoundManager.h"
#include "toolkit/Chance.h"
#include "toolkit/Layout.h"

using namespace engine;

bool Sota::runSkill(int index) {
    constexpr bool (Sota::*skills[])() = {
        &Sota::exe_KIRIKAKE, &Sota::exe_ITTOURYOUDAN, &Sota::exe_SPREAD,  &Sota::exe_GEKKOUZAN, &Sota::exe_ICICLE,
        &Sota::exe_AQUARIUS, &Sota::exe_SUISYOGEKI,   &Sota::exe_DOUSATU, &Sota::exe_RYUUSEI,   &Sota::exe_KOKUSEN};
    return (this->*skills[index])();
}

namespace {

constexpr Vec2 leftOfEnemy = enemyHome + Vec2{-10, 0};
constexpr Vec2 rightOfEnemy = enemyHome + Vec2{10, 0};
constexpr Vec2 icicleOffsets[] = {{-50, 85}, {-100, -60}, {100, -85},  {50, 60},
                                  {50, -85}, {100, 85},   {-100, -60}, {-50, 60}};
// The length of the freeze and the lifetime of each shard are both worked out from this count, so
// entries can be added to the table without other changes.
constexpr int icicleCount = std::size(icicleOffsets);

/// Puts a picture into a grid node over the whole duel.
GridNode& addDistorted(std::string_view path, int opacity, const Action& pictureAction) {
    // The picture is a child of the grid, so an effect run on the returned grid distorts the
    // picture, while pictureAction touches the picture alone.
    GridNode& grid = *Util::addAt(*duelLayer(), std::make_shared<GridNode>(), {}, FullScreenPicture);
    Sprite& picture = *Util::addAt(grid, std::make_shared<Sprite>(frameOf(path)), layoutCenter, 0);
    picture.setOpacity(opacity);
    picture.run(pictureAction);
    return grid;
}

void showStillWater() {
    GridNode& grid = addDistorted(
        "BG/14.jpg", 96, sequence(delay(1.5f), cueSound(sound::sky), delay(1.5f), fadeOut(1.5f), removeSelf()));
    // Hidden for the first 0.5 s. With the ripple of 4 s that makes 4.5 s, the same length as the
    // picture's three steps of 1.5 s.
    grid.setVisible(false);
    grid.run(
        sequence(delay(0.5f), show(), easeOut(2, ripple(4, {120, 120}, Util::toScene(layoutCenter), 400, 5, 150))));
}

void showBreakingSlash() {
    // The picture is gone after 0.8 s and the grid removes itself after 0.3 + 0.05 + 0.6 = 0.95 s,
    // so the parent outlives the fade.
    addDistorted("Image/Battle/sword_attack.jpg", opaque, sequence(delay(0.4f), fadeOut(0.4f)))
        .run(sequence(delay(0.3f), cueSound(sound::glass), shatterTiles(0.05f, {32, 32}, 50), delay(0.6f),
                      removeSelf()));
}

}  // namespace

bool Sota::chant() {
    const int index = beat();
    // The fifth entry is chosen anew on each call and makes the hands sway once the chant is
    // complete: beats 4 and 5 give pose 12, beats 6 and 7 give 13.
    showPose(index, {0, 1, 2, 13, index % 4 < 2 ? 12 : 13});
    return index >= 4;
}

// Must be called every frame, as it drives phases 0 and 1 itself. Leaving Unseen makes the true
// result a single event, on which callers hang their one-off effects; their own phases start at 2.
bool Sota::closeIn() {
    enum { Vanishing, Unseen };
    if (in(Vanishing) && vanish(2, 750)) nextPhase();
    if (!in(Unseen) || !after(0.25f)) return false;
    appearAt(395);
    nextPhase();
    return true;
}

bool Sota::exe_KIRIKAKE() {
    enum { Dashing, Finishing };
    if (!begin()) return false;
    if (animFrame < attackFrames - 1) {
        // The pose follows the distance run and not the clock, one pose per 50 units: 120 units
        // give pose 2, and the slash appears at pose 3, from 150 units on.
        const auto pose = static_cast<int>((battlePos.x - playerHome.x) / 50);
        if (showPose(pose, {0, 1, 2, 3, 4, 5, 6}, 3)) showEffect(fx::slash, enemyHome);
    }
    if (in(Dashing) && slide(*this, 1600, 595)) {
        hitAt(enemyHome, sound::finish1);
        nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Sota::exe_ITTOURYOUDAN() {
    enum { Vanishing, Unseen, Dropping, Finishing };
    if (!begin()) return false;
    if (in(Vanishing) && vanish(2, 750)) {
        battlePos = {575, 486};
        faceLeft();
        nextPhase();
    }
    if (in(Unseen) && after(0.75f)) nextPhase();
    if (in(Dropping)) {
        setAnimation(std::min(animFrame + 1, attackFrames - 1));
        fadeBack(1500);
        if (battlePos.y <= groundY) {
            appear();
            hitAt(enemyHome, sound::finish1);
            nextPhase();
        }
        // Clamped to the ground, and moved after the landing test, so the blow falls in the frame
        // after he touches down. In that last frame the clamp keeps him from sinking.
        battlePos.y = std::max(battlePos.y - 1800 * dt(), groundY);
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Sota::exe_SPREAD() {
    const auto spout = [] {
        showEffect(fx::waterSpout, enemyHome);
        playSound(sound::water);
    };
    // The result is dropped on purpose of timing: chant() has to run from the first frame and is
    // itself the condition for casting.
    begin();
    return spell(chant(), spout, 1.1f, [this] { hitAt(enemyHome, sound::finish1); }) && windDown(0.5f, 1);
}

bool Sota::exe_GEKKOUZAN() {
    enum { FirstSlash = 2, SecondSlash, Finishing };
    // Two hits share the amount, so it is halved once here. Integer division drops the odd point:
    // 101 gives two hits of 50.
    if (starting()) skillDamage = computedAmount() / 2;
    if (!runClock()) return false;
    if (closeIn()) showEffect(fx::crescent, battlePos, 0.05f);
    if (in(FirstSlash)) {
        if (showPose(ticks(0.1f), {14, 11, 15}, 2)) hitAt(leftOfEnemy, sound::finish2);
        if (stepClock > 0.4f) {
            hitActive = false;
            showEffect(fx::crescent, battlePos, 0.05f).setFlippedX(true);
            nextPhase();
        }
    }
    if (in(SecondSlash)) {
        if (showPose(ticks(0.1f), {3, 4, 5, 6}, 3)) hitAt(rightOfEnemy, sound::finish2);
        if (stepClock > 0.5f) nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Sota::exe_ICICLE() {
    enum { Chanting, LastIce = 3, Finishing };
    constexpr Vec2 places[] = {{480, 311}, {530, 261}, {580, 286}};
    begin();
    // Called outside the condition so that his hands keep moving in the later phases as well.
    const bool chanted = chant();
    // Phase 0 waits for the chant, phases 1 and 2 for 0.2 s each. The test against LastIce also
    // keeps skillPhase a valid index into places.
    if (in(Chanting) ? chanted : skillPhase < LastIce && after(0.2f)) {
        showEffect(fx::icicles, places[skillPhase]);
        playSound(sound::ice);
        nextPhase();
        // Read after nextPhase(), so it is true only once the third icicle stands, 0.2 s ahead of
        // the damage.
        hitActive = in(LastIce);
    } else if (in(LastIce) && after(0.2f)) {
        hitAt(enemyHome, sound::finish1);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1);
}

bool Sota::exe_AQUARIUS() {
    const auto gather = [] {
        showEffect(fx::waterRing, {295, 238}, 0.05f, Looping);
        playSound(sound::water);
    };
    const auto refresh = [] {
        showLabel(fx::regenLabel, {295, 262});
        playSound(sound::powerUp);
    };
    return runClock() && spell(cast({0, 1, 2, 13}), gather, 1.1f, refresh) && windDown(0.5f, 1) &&
           inflict(regenTime, 10);
}

bool Sota::exe_SUISYOGEKI() {
    enum { Rising = 2, Diving, Finishing };
    constexpr Vec2 columnOffset{0, 25};
    if (starting()) skillDamage = computedAmount() / 2;
    if (!runClock()) return false;
    if (closeIn()) {
        keep(showEffect(fx::waterColumn, battlePos + columnOffset));
        fallSpeed = gravity;
    }
    if (in(Rising)) {
        const int tick = ticks(0.2f);
        if (showPose(tick, {14, 15, 9 + tick % 2}, 1)) hitAt(leftOfEnemy, sound::finish1);
        leap(2 * gravity, 0);
        // Follows leap(), so the column is placed under this frame's position and not the last
        // one's.
        props[0]->setPosition(battlePos + columnOffset);
        if (fallSpeed < 0) nextPhase();
        // After nextPhase() on purpose of order: stepClock has restarted by then, which lowers the
        // flag for the second hit.
        hitActive = stepClock > 0.2f;
    }
    if (in(Diving)) {
        showPose(ticks(0.05f), {3, 4, 5, 6});
        if (leap(6 * gravity, 0)) {
            hitAt(rightOfEnemy, sound::finish2);
            nextPhase();
        }
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Sota::exe_DOUSATU() {
    const auto focus = [] {
        showEffect(fx::auraUp, playerHome);
        showLabel(fx::focusLabel, {295, 262});
        playSound(sound::powerUp);
    };
    return runClock() && spell(cast({0, 1, 0, 1}), showStillWater, 4, focus) && windDown(0.5f, 1) &&
           inflict(focusTime, 10);
}

bool Sota::exe_RYUUSEI() {
    enum { Vanishing, FirstHit, Reappearing = 6, Finishing };
    if (starting()) shout("見切れるか！？");
    if (!runClock()) return false;
    if (in(Vanishing) && vanish(2, 750)) {
        battlePos.x = 475;
        showEffect(fx::meteor, enemyHome);
        nextPhase();
    }
    if (skillPhase >= FirstHit && skillPhase < Reappearing && after(0.2f)) {
        // Computed afresh, so each hit gains from the chain of those before it.
        skillDamage = computedAmount();
        // Phases 1 to 5 are the five hits, 0.2 s apart. They land at x 430, 460, 490, 520 and 550,
        // up to 24 units above the ground line, and carry tags offset by 0 to 4, so no two numbers
        // share one.
        hitAt(Vec2{400 + 30 * skillPhase, groundY} + Vec2{0, Util::rand() % 25}, sound::finish2, skillDamage,
              DamageNumberTag + skillPhase - FirstHit);
        nextPhase();
    }
    if (in(Reappearing)) {
        setAnimation(6);
        slide(*this, 2000, 575);
        if (fadeBack(1000)) nextPhase();
    }
    return in(Finishing) && windDown(0, 1.5f);
}

void Sota::showIcicle(int index) {
    const Vec2 offset = icicleOffsets[index];
    // Each closes in to a quarter of its distance, in whole units.
    const Vec2 nearer{std::trunc(offset.x / 4), std::trunc(offset.y / 4)};
    // Later shards wait less, so they vanish together. Shard 0 appears at 0.15 s and lasts 0.25 +
    // 1.2 s; shard 7 appears at 1.2 s and lasts 0.25 + 0.15 s. Both end at 1.6 s.
    showEffect(fx::iceShard, enemyHome + offset, 0.1f, Kept)
        .run(sequence(delay(0.15f), easeIn(2.5f, moveTo(0.1f, enemyHome + nearer)),
                      delay(0.15f * static_cast<float>(icicleCount - index)), removeSelf()));
}

void Sota::shatterIce() {
    for (const Vec2 offset : icicleOffsets) {
        showEffect(fx::iceShard, enemyHome + offset / 5, 0.2f, Kept)
            .run(sequence(together(easeInOut(2, moveTo(0.4f, enemyHome + offset)), fadeOut(0.5f)), removeSelf()));
    }
}

bool Sota::freezeEnemy() {
    // Steps 0 to 7 each add a shard, step 8 only sounds, and step 9 closes the block at about 1.5
    // s, just before the shards go.
    constexpr int freezingStep = icicleCount + 1;
    if (!after(0.15f)) return false;
    const int step = stepsDone++;
    if (step < icicleCount) showIcicle(step);
    if (step == freezingStep) keep(showEffect(fx::iceBlock, enemyHome, 0.25f, Kept));
    playSound(step == freezingStep ? sound::freeze : sound::ice);
    return step == freezingStep;
}

bool Sota::exe_KOKUSEN() {
    enum { Casting, Freezing, Frozen, Lifting, Vanishing, Striking, Finishing };
    if (starting()) CutInCreate();
    if (!begin()) return false;
    // A reference, so Lifting really moves the opponent, and the blow is later shown at the raised
    // position.
    Vec2& enemy = opponent().battlePos;
    if (cast({0, 1, 2, 13})) nextPhase();
    if (in(Freezing) && freezeEnemy()) nextPhase();
    if (in(Frozen) && after(2)) nextPhase();
    if (in(Lifting)) {
        enemy.y += 25 * dt();
        props[0]->setY(enemy.y);
        if (enemy.y <= 350) return false;
        shout("砕け散れ！！");
        nextPhase();
    }
    if (in(Vanishing) && vanish(3, 500)) {
        showBreakingSlash();
        nextPhase();
    }
    if (in(Striking) && after(0.7f)) {
        appearAt(625);
        hitAt(enemy, sound::finish2);
        // The block is dropped in the same frame in which the flying shards are created, so one
        // replaces the other without a gap.
        dropProps();
        shatterIce();
        nextPhase();
    }
    if (!in(Finishing)) return false;
    showPose(ticks(0.05f), {16, 17, 18});
    enemyFlies();
    return windDown(2, 3);
}
