/*
 * Plays Yona's ten sword skills, each called once per frame and returning true when it has ended.
 * Several start by hiding her among phantoms for three seconds, others by backing off and sending
 * a wave or a dragon that is kept in props and flown by hand each frame. Phase, clocks, opacity
 * and position are inherited state shared by skills and helpers, so calls that move something
 * often stand before or outside the phase tests, where they go on after the hit. An effect must be
 * in props before the phase that flies it is reached.
 */
#include "units/heroes/Yona.h"

#include <algorithm>

#include "engine/GridNode.h"
#include "sound/SoundManager.h"
#include "toolkit/Chance.h"
#include "toolkit/Sprites.h"

using namespace engine;

bool Yona::runSkill(int index) {
    constexpr bool (Yona::*skills[])() = {
        &Yona::exe_RYUTOU,  &Yona::exe_UKIGUMO, &Yona::exe_IWAGUMO,    &Yona::exe_KASUMI,   &Yona::exe_ARAGUMO,
        &Yona::exe_KAGEROU, &Yona::exe_MEISOU,  &Yona::exe_TAKIOTOSHI, &Yona::exe_SINKIROU, &Yona::exe_TASTUGUMO};
    return (this->*skills[index])();
}

namespace {

// The phases hideAmong() goes through. Skills that use it number their own phases on from
// Reappearing, so the two sets must stay in step.
enum HidingPhase { Vanishing, Hidden, Reappearing };
constexpr Vec2 firstCut{485, 286};
constexpr Vec2 secondCut{505, 276};

}  // namespace

void Yona::setPhantom(const Phantom& phantom) const {
    // One random value from 0 to 0.99 feeds the wave and both easings, so phantoms set in the same
    // frame still move differently.
    const float variation = static_cast<float>(Util::rand() % 100) / 100;
    GridNode& grid = *Util::addAt(*duelLayer(), std::make_shared<GridNode>(), {}, SkillEffectTag);
    grid.run(verticalWave(1 + variation, {32, 32}, 2, 3 + variation));
    const SpriteFrame pose = Util::sheetCells(battleSheetPath, battleFrameSize, 4, phantom.pose, 1).front();
    Sprite& image = *Util::addAt(grid, std::make_shared<Sprite>(pose), phantom.at, 0);
    image.setScale(battleSprite->scale().x);
    image.setOpacity(64);
    image.setVisible(false);
    image.setFlippedX(phantom.mirrored);
    // Each phantom lasts its delay plus one second. hideAmong() waits 3 s, so a delay of up to 2 s
    // lets it fade out before she returns.
    image.run(sequence(delay(phantom.delay), show(), easeInOut(1 + variation, fadeTo(0.5f, 160)),
                       easeInOut(1 + variation, fadeOut(0.5f)), removeSelf()));
}

bool Yona::hideAmong(std::initializer_list<Phantom> phantoms) {
    if (in(Vanishing) && vanish(2)) {
        for (const Phantom& phantom : phantoms) setPhantom(phantom);
        playSound(sound::sky);
        nextPhase();
    }
    // Leaving Hidden here makes the true result last one frame, in which the caller puts her at
    // her new place while she is still unseen.
    if (!in(Hidden) || !after(3)) return false;
    nextPhase();
    return true;
}

bool Yona::drawSword(float seconds) {
    if (seconds <= 0) return false;
    // Read before the pose is set, so the last drawing pose stays on screen for a frame before
    // true is returned. A `seconds` of zero or less means that the draw has not begun.
    const bool out = animFrame == attackFrames - 3;
    if (!out) setAnimation(std::min(static_cast<int>(seconds / secondsPerPose), attackFrames - 3));
    return out;
}

void Yona::alternateStance() {
    // ticks() also moves stepClock on, and the callers use that clock to time their phase. Without
    // this call their waits would not end.
    setAnimation(6 + ticks(0.2f) % 2);
}

bool Yona::exe_RYUTOU() {
    enum { Darting, Trace, Striking, Finishing };
    constexpr float traceX = 415;
    if (!begin()) return false;
    switch (skillPhase) {
    case Darting:
        // She darts only once she has almost faded, and whatever distance is left is made up by
        // setting traceX when she is gone.
        if (fadeAlpha <= 50) slide(*this, 500, traceX);
        if (!vanish(2)) break;
        battlePos.x = traceX;
        fadeAlpha = 96;
        nextPhase();
        break;
    case Trace:
        vanish(3, 500);
        if (!after(0.2f)) break;
        appearAt(545);
        faceLeft();
        nextPhase();
        break;
    case Striking:
        // One pose per frame, whatever the frame rate. As the count rises by one, the slash at
        // pose 4 is shown once, and the last pose ends the phase.
        setAnimation(animFrame + 1);
        if (animFrame == 4) showEffect(fx::slash, enemyHome).setRotation(180);
        if (animFrame < attackFrames - 1) break;
        hitAt(enemyHome, sound::finish1);
        nextPhase();
        break;
    case Finishing: return windDown(0.5f, 1.5f);
    }
    return false;
}

bool Yona::exe_UKIGUMO() {
    enum { BackingOff, Drawing, Flying, Finishing };
    if (!begin()) return false;
    if (in(BackingOff) && backOff(2)) nextPhase();
    // Neither ticks() nor after() runs in this phase, so the clock is advanced by hand. The draw
    // starts 0.4 s in.
    if (in(Drawing) && drawSword((stepClock += dt()) - 0.4f)) {
        keep(showEffect(fx::slashWave, {115, groundY}, 0.1f, Kept));
        nextPhase();
    }
    // fly() comes before in(Flying), so the wave flies on behind the enemy during Finishing while
    // the damage is dealt only once.
    if (skillPhase >= Flying && fly(*props[0], {1500, 0}, enemyHome.x) && in(Flying)) {
        dealAt(enemyHome, sound::finish2, skillDamage);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1);
}

bool Yona::exe_IWAGUMO() {
    enum { Gathering, Striking, Finishing };
    if (!begin()) return false;
    if (in(Gathering)) {
        alternateStance();
        if (stepClock <= 0.8f) return false;
        showEffect(fx::rockSplit, enemyHome, 0.025f);
        nextPhase();
    }
    if (in(Striking)) {
        showPose(ticks(0.05f), {3, 9, 10, 11, 4, 5});
        if (stepClock < 0.3f) return false;
        hitAt(enemyHome, sound::finish4);
        nextPhase();
    }
    // Needs no phase test, because the earlier phases return before this line is reached.
    return windDown(0.5f, 1.5f);
}

bool Yona::exe_KASUMI() {
    enum { Sheathing = Reappearing + 1, SecondCut, Still, Finishing };
    if (!begin()) return false;
    if (hideAmong({{3, {345, 286}, 0.5f},
                   {3, {395, 286}, 1},
                   {3, {445, 286}, 1.5f},
                   {3, {475, 286}, 1.75f},
                   {3, {495, 286}, 2}})) {
        battlePos.x = 685;
        setAnimation(11);
        fadeAlpha = 96;
    }
    if (in(Reappearing) && fadeBack(1800)) nextPhase();
    if (in(Sheathing)) {
        // Five poses of 0.1 s fill 0.5 s; the cut follows at 0.7 s, after a short stillness.
        showPose(ticks(0.1f), {7, 7, 6, 6, 7});
        if (stepClock < 0.7f) return false;
        showEffect(fx::slash, firstCut, 0.05f);
        hitAt(enemyHome, sound::finish4);
        nextPhase();
    }
    if (in(SecondCut) && after(0.3f)) {
        showEffect(fx::slash, secondCut, 0.05f).setFlippedX(true);
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    if (in(Still) && after(0.2f)) nextPhase();
    return in(Finishing) && windDown(0, 1.5f);
}

bool Yona::exe_ARAGUMO() {
    enum { BackingOff, Poised, Drawing, FirstWave, SecondWave, Finishing };
    const auto sendWave = [this](int index, float x) {
        keep(showEffect(fx::slashWave, {x, groundY}, 0.075f, Kept), index).setScale(1.75f);
    };
    if (!begin()) return false;
    if (in(BackingOff) && backOff(2)) nextPhase();
    if (in(Poised) && after(0.4f)) nextPhase();
    if (in(Drawing)) {
        const int tick = ticks(0.075f);
        // The first wave leaves at the fifth pose, after 0.3 s, and the second once the eight
        // poses are through, after 0.6 s.
        if (showPose(tick, {1, 2, 3, 4, 5, 9, 10, 11}, 4)) sendWave(0, 105);
        if (tick > 7) {
            sendWave(1, 55);
            nextPhase();
        }
    }
    for (const int wave : {0, 1}) {
        // The first wave already flies during Drawing, when the second slot is still empty, hence
        // the null test. The phase test comes last so that both waves keep moving, and it lets
        // each deal its damage once and in order.
        if (!props[wave] || !fly(*props[wave], {1500, 0}, enemyHome.x) || !in(FirstWave + wave)) continue;
        dealAt(enemyHome, sound::finish2, skillDamage);
        nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Yona::exe_KAGEROU() {
    enum { Diving = Reappearing, Finishing };
    if (!begin()) return false;
    if (hideAmong({{3, {245, 336}, 0},
                   {2, {145, 336}, 0.25f},
                   {1, {95, 336}, 0.5f},
                   {2, {95, 286}, 0.75f},
                   {1, {195, 286}, 1},
                   {7, {295, 286}, 1.25f},
                   {7, {345, 286}, 1.5f},
                   {3, {445, 311}, 1.75f}})) {
        battlePos = {705, 436};
        setAnimation(8);
        faceLeft();
    }
    if (skillPhase < Diving) return false;
    fadeBack(1000);
    if (in(Diving) && battlePos.x < enemyHome.x) {
        hitAt(enemyHome, sound::finish2);
        showEffect(fx::slash, enemyHome, 0.05f).setFlippedX(true);
        nextPhase();
    }
    // Outside the phase test, so she glides on after the hit until she lands, three units left for
    // each one down. The clamp makes the height exactly groundY, which stops the sideways
    // movement.
    battlePos.y = std::max(battlePos.y - 500 * dt(), groundY);
    if (battlePos.y > groundY) battlePos.x -= 1500 * dt();
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Yona::exe_MEISOU() {
    const auto closeEyes = [this] {
        setAnimation(7);
        // Saved before it is overwritten, and in a member, because the release comes many frames
        // later. She is lifted above the black picture and put back at 2 s, while the picture
        // fades out from 1.75 to 2.5 s.
        savedZOrder_ = battleSprite->z();
        battleSprite->setZ(AboveFullScreenPicture);
        showScreen(blackPicture, 0, sequence(fadeIn(0.75f), delay(1), fadeOut(0.75f)));
    };
    const auto openEyes = [this] {
        healSelf({271, groundY});
        showEffect(fx::auraUp, playerHome);
        showLabel(fx::attackLabel, playerHome);
        battleSprite->setZ(savedZOrder_);
    };
    return spell(begin(), closeEyes, 2, openEyes) && windDown(0, 1.5f) && inflict(attackUpTime, 7.5f);
}

bool Yona::exe_TAKIOTOSHI() {
    enum { Drawing, Whirling, Launching, Diving, Falling, Finishing };
    if (starting()) skillDamage = computedAmount() / 2;
    if (!runClock()) return false;
    if (in(Drawing) && drawSword(skillClock - 1)) {
        showEffect(fx::whirlwind, enemyHome).run(sequence(cueSound(sound::wind), delay(0.57f), cueSound(sound::wind)));
        showEffect(fx::whirlwind, {500, groundY});
        nextPhase();
    }
    if (in(Whirling) && after(0.8f)) {
        hitAt(enemyHome, sound::finish1);
        setAnimation(3);
        liftSpeed = 0.75f * gravity;
        nextPhase();
    }
    // Called once per frame from Launching on and remembered, so the enemy keeps flying through
    // her phases and the landing can be tested below.
    const bool enemyDown = skillPhase >= Launching && enemyFlies();
    if (in(Launching)) {
        fadeAway(600);
        if (!after(1)) return false;
        // Lowered between the two hits, while she is out of sight.
        hitActive = false;
        battlePos.y = 466;
        appear();
        nextPhase();
    }
    if (in(Diving) || in(Falling)) {
        showPose(ticks(0.1f), {9, 10, 11});
        battlePos.y = std::max(battlePos.y - 750 * dt(), groundY);
        if (battlePos.y > groundY) battlePos.x += 1500 * dt();
        if (in(Diving) && battlePos.x > enemyHome.x) {
            hitAt(opponent().battlePos, sound::finish2);
            showEffect(fx::slash, opponent().battlePos, 0.05f);
            // Assigned directly and not through nextPhase(), so stepClock runs on and the diving
            // poses do not start again.
            skillPhase = Falling;
        }
        // Waits until both are down. The exact comparison works because std::max returns groundY
        // itself once she has reached it.
        if (enemyDown && battlePos.y == groundY) enterPhase(Finishing);
    }
    return in(Finishing) && windDown(0.3f, 1.5f);
}

bool Yona::exe_SINKIROU() {
    enum { Flurry = Reappearing + 1, Finishing };
    constexpr int furtherHits = 3;
    if (starting()) shout("とっておき行くよ！");
    if (!begin()) return false;
    if (hideAmong({{3, {445, 286}, 0.3f},
                   {3, {565, 326}, 0.4f, true},
                   {3, {565, 286}, 0.5f, true},
                   {3, {445, 326}, 0.6f},
                   {3, {535, 366}, 0.7f}})) {
        battlePos.x = 345;
        faceLeft();
    }
    // Comes after hideAmong(), which does the fading; she rushes forward only while nearly
    // invisible.
    if (in(Vanishing) && fadeAlpha <= 80) {
        setAnimation(3);
        battlePos.x += 500 * dt();
    }
    if (in(Reappearing)) {
        fadeBack(1000);
        slide(*this, -1000, playerHome.x);
        alternateStance();
        if (stepClock <= 1.1f) return false;
        hitAt(enemyHome, sound::finish2);
        showEffect(fx::slash, firstCut, 0.05f);
        nextPhase();
    }
    // At most one hit per frame, near 0.2, 0.4 and 0.6 s. A long frame leaves stepsDone behind,
    // and the next frames catch up.
    if (in(Flurry) && ticks(0.2f) > stepsDone) {
        if (stepsDone++ == 0) showEffect(fx::slash, secondCut, 0.05f).setFlippedX(true);
        // stepsDone has already been raised, so the three hits stand 15, 30 and 45 units to the
        // right.
        hitAt(enemyHome + Vec2{15 * stepsDone, 0}, sound::finish2);
        if (stepsDone == furtherHits) nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Yona::backOffListening() {
    constexpr int audibleOpacity = 100;
    const bool gone = backOff(2);
    // Only a frame that leaves her at that very opacity is heard, and at a steady frame rate none does.
    const float step = vanishingSpeed * dt();
    if (static_cast<int>(fadeAlpha) == audibleOpacity && static_cast<int>(fadeAlpha - step) != audibleOpacity) {
        playSound(sound::sky);
    }
    return gone;
}

bool Yona::exe_TASTUGUMO() {
    enum { BackingOff, Poised, Drawing, Flying, Roaring, Finishing };
    if (starting()) CutInCreate();
    if (!begin()) return false;
    if (in(BackingOff) && backOffListening()) {
        shout("貫け！！");
        setAnimation(7);
        // Runs on the sprite's own timer across phases: 1 s passes in Poised, so the sound comes
        // early in Drawing, before the dragon appears at 0.3 s of that phase.
        battleSprite->run(sequence(delay(1.15f), cueSound(sound::focusing)));
        nextPhase();
    }
    if (in(Poised) && after(1)) nextPhase();
    if (in(Drawing) && showPose(ticks(0.1f), {2, 3, 4, 5}, 3)) {
        keep(showEffect(fx::dragon, {-5, groundY}, 0.05f, Kept));
        nextPhase();
    }
    // From x -5 to 355 at 1200 a second takes 0.3 s. The dragon then stands still through Roaring.
    if (in(Flying) && fly(*props[0], {1200, 0}, 355)) {
        showScreen("Image/Battle/dragon.jpg", opaque, sequence(delay(1), fadeOut(1)));
        playSound(sound::bomb);
        nextPhase();
    }
    // The picture is full for 1 s and fades for another, so the hit comes halfway through the
    // fade.
    if (in(Roaring) && after(1.5f)) {
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    if (!in(Finishing)) return false;
    // The result is ignored; the call only carries the dragon onward while she winds down.
    fly(*props[0], {1200, 0}, 0);
    return windDown(1, 2.5f);
}
