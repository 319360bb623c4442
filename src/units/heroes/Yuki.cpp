/*
 * Runs ten close-combat skills, each called again in every frame until it gives true. Most step
 * through phases with nextPhase, while the strengthening ones go through brace and apply their
 * timer after windDown. The thrown axe lives in props[0] from keep to dropProps, and fallSpeed
 * carries its vertical speed from frame to frame. The longest skill spreads its phases over
 * swingAxe and rainPunches, which move the phase on themselves.
 */
#include "units/heroes/Yuki.h"

#include <algorithm>

#include "sound/SoundManager.h"

using namespace engine;

bool Yuki::runSkill(int index) {
    constexpr bool (Yuki::*skills[])() = {
        &Yuki::exe_GAROUGEKI,      &Yuki::exe_ROUOUDA,          &Yuki::exe_TIMYAKUJIN,    &Yuki::exe_KOUGOUSOUGEKI,
        &Yuki::exe_INFIGHT,        &Yuki::exe_GAROUJUGEKI,      &Yuki::exe_TIMYAKUSYUJIN, &Yuki::exe_TIROUKOUSOUJIN,
        &Yuki::exe_SOUKAZIROUGEKI, &Yuki::exe_GOUSYOUTENRAIGEKI};
    return (this->*skills[index])();
}

namespace {

constexpr float axeSpin = 2000;

namespace Onslaught {
// The swings are phases 1 to 4. The middle two have no names and reach swingAxe through the
// default case, so a phase added among the swings also needs an entry in ticksOfSwing.
enum { Dashing, FirstSwing, LastSwing = 4, Charging, Pinning, Punching, Catching, FinalBlow, Finishing };
}

}  // namespace

// onCast holds references to this call's arguments, so it is good only while the call lasts; it is
// built anew in each frame.
bool Yuki::brace(bool ready, const std::function<void()>& gather, float charge, const std::function<void()>& release) {
    const auto onCast = [&] {
        gather();
        playSound(sound::focusing);
    };
    setAnimation(7);
    return spell(ready, onCast, charge, release);
}

// The wait is measured on skillClock and not on the step's own clock, so this fits only the
// opening phase of a skill. Used later, it could give true at once.
bool Yuki::stepInTo(float x) {
    fadeAway(750);
    if (skillClock <= 1.5f) return false;
    appearAt(x);
    return true;
}

// The end is decided by vanish alone. Whether slide has reached 473 by then is not asked, and she
// appears wherever it has brought her.
bool Yuki::dashIn() {
    slide(*this, 500, 473);
    if (!vanish(16, 1500)) return false;
    appear();
    return true;
}

bool Yuki::exe_GAROUGEKI() {
    enum { Raising, Swinging, Finishing };
    if (!begin()) return false;
    if (cast({2}, 0.5f)) nextPhase();
    if (in(Swinging)) {
        if (showPose(ticks(0.1f), {2, 3, 4, 5, 6}, 2)) showEffect(fx::cleave, {505, 262});
        // Five poses of 0.1 seconds take half a second, and the added dt() puts the blow one frame
        // after them. The cleave shows earlier, with the third pose.
        if (stepClock <= 0.5f + dt()) return false;
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1);
}

bool Yuki::exe_ROUOUDA() {
    enum { SteppingIn, FirstBlow, SecondBlow, Finishing };
    const auto blow = [this](Vec2 at) {
        hitAt(at, sound::finish2);
        showEffect(fx::impact, {525, 306});
        nextPhase();
    };
    if (!begin()) return false;
    if (in(SteppingIn)) {
        setAnimation(9);
        if (!stepInTo(395)) return false;
        showEffect(fx::impact, {485, groundY});
        playSound(sound::finish1);
        nextPhase();
    }
    if (in(FirstBlow) && showPose(ticks(0.15f), {10, 11, 12}, 2)) {
        blow({490, 301});
    } else if (in(SecondBlow) && after(0.1f)) {
        blow({520, groundY});
    }
    // Stands outside the branches so that the enemy is pushed back in every frame from the first
    // blow until the skill is over.
    if (skillPhase >= SecondBlow) slide(opponent(), 1500, 625);
    return in(Finishing) && windDown(0.5f, 1);
}

bool Yuki::exe_TIMYAKUJIN() {
    const auto gather = [] { showEffect(fx::earthPulse, {295, 262}); };
    return brace(begin(), gather, 1, [this] { healSelf(playerHome); }) && windDown(0.5f, 1);
}

bool Yuki::exe_KOUGOUSOUGEKI() {
    enum { SteppingIn, Seizing, Finishing };
    if (!begin()) return false;
    if (in(SteppingIn) && stepInTo(553)) {
        faceLeft();
        nextPhase();
    }
    if (in(Seizing)) {
        // Pose 14 is listed three times to hold it for 0.3 seconds. The sound comes with pose 18
        // at 0.4, and the hit when all seven poses are through.
        if (showPose(ticks(0.1f), {14, 14, 14, 17, 18, 15, 8}, 4)) playSound(sound::finish3);
        if (stepClock < 0.7f) return false;
        showLabel(fx::paralysisLabel, enemyHome);
        hitAt(enemyHome, {});
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f) && paralyse();
}

bool Yuki::exe_INFIGHT() {
    const auto squareUp = [this] {
        // Both positions are taken from the home spots and not from the current ones, so the gap
        // always ends up 20 narrower than at home.
        battlePos.x = playerHome.x + 10;
        opponent().battlePos.x = enemyHome.x - 10;
        showEffect(fx::auraDown, battlePos + Vec2{32, 0});
        showEffect(fx::auraUp, battlePos + Vec2{-32, 0});
        showLabel(fx::berserkLabel, battlePos);
    };
    return brace(runClock(), squareUp, 0, {}) && windDown(1, 1.5f) && inflict(berserkTime, 10);
}

bool Yuki::exe_GAROUJUGEKI() {
    enum { Throwing, AxeRising, Catching, Falling, Finishing };
    if (!begin()) return false;
    if (in(Throwing)) {
        setAnimation(12);
        keep(showEffect(fx::axe, {327, 334}, 0.1f, Kept));
        playSound(sound::toss);
        fallSpeed = gravity;
        nextPhase();
    }
    if (in(AxeRising)) {
        // At twice gravity the throw loses its speed in half a second. She begins to fade at a
        // quarter of the starting speed, after about 0.375 seconds, and takes the axe's place once
        // it turns to fall.
        fallSpeed -= 2 * gravity * dt();
        tumble(*props[0], fallSpeed, 120, axeSpin);
        if (fallSpeed < 0.25f * gravity) fadeAway(1000);
        if (fallSpeed >= 0) return false;
        battlePos = props[0]->position() + Vec2{-30, 30};
        fallSpeed = -gravity;
        nextPhase();
    } else if (in(Catching)) {
        // The axe is tumbled with no speed, so it spins on the spot in each frame of the wait. She
        // appears before it is dropped, in the same frame.
        if (tumble(*props[0], 0, 0, axeSpin); !after(0.15f)) return false;
        appear();
        dropProps();
        nextPhase();
    }
    if (in(Falling)) {
        // The forward speed is cut to 0 on the ground, so she does not glide on while the swing,
        // which is timed by the clock and not by the landing, plays out.
        leap(3 * gravity, battlePos.y > groundY ? 100 : 0);
        if (showPose(ticks(0.1f), {2, 3, 4, 5, 6}, 1)) showEffect(fx::axeCrash, {537, groundY}, 0.05f);
        if (stepClock <= 0.5f + dt()) return false;
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Yuki::exe_TIMYAKUSYUJIN() {
    const auto gather = [] { showEffect(fx::earthRing, {295, 238}, 0.1f, Looping); };
    return brace(runClock(), gather, 1, [] { showLabel(fx::regenLabel, playerHome); }) && windDown(0.5f, 1) &&
           inflict(regenTime, 10);
}

bool Yuki::exe_TIROUKOUSOUJIN() {
    const auto gather = [] {
        showEffect(fx::auraUp, playerHome);
        showLabel(fx::attackLabel, playerHome);
    };
    if (starting()) shout("歯食いしばれ！");
    return brace(runClock(), gather, 0, {}) && windDown(0.5f, 1) && inflict(attackUpTime, 7.5f);
}

bool Yuki::exe_SOUKAZIROUGEKI() {
    enum { Dashing, Claw, Fang, Earth, Finishing };
    const auto strike = [this](Poses poses, int effect, float rotation, std::string_view sound, int weight) {
        const int tick = ticks(0.1f);
        if (showPose(tick, poses, 1)) {
            showEffect(effect, enemyHome, 0.05f).setRotation(rotation);
            playSound(sound);
        }
        if (tick < 3) return;
        // The phase sets the place of the damage: 32 to the left for Claw, 0 for Fang, 32 to the
        // right for Earth. The weights 1, 1 and 2 add up to four times skillDamage. This has to
        // come before nextPhase changes the phase.
        dealAt(enemyHome + Vec2{32 * (skillPhase - Fang), 0}, {}, weight * skillDamage);
        hitActive = in(Earth);
        nextPhase();
    };
    if (!begin()) return false;
    switch (skillPhase) {
    case Dashing:
        if (dashIn()) nextPhase();
        break;
    case Claw: strike({3, 4, 5, 6}, fx::cleave, 0, sound::finish1, 1); break;
    case Fang: strike({18, 15}, fx::cleave, -135, sound::finish1, 1); break;
    case Earth: strike({17, 20, 21, 22}, fx::axeCrash, -90, sound::finish2, 2); break;
    case Finishing: slide(opponent(), 1500, 825); return windDown(1, 1.5f);
    }
    return false;
}

void Yuki::showAxeTrail(float x, float rotation) {
    Sprite& trail = addDuelSprite({x, 300}, SkillEffectTag);
    trail.setFrame(frameOf("Image/Battle/ax_attack.png"));
    trail.setRotation(rotation);
    trail.run(sequence(fadeOut(0.5f), removeSelf()));
}

void Yuki::swingAxe() {
    using namespace Onslaught;
    constexpr int ticksOfSwing[] = {5, 4, 5, 6};
    const int swing = skillPhase - FirstSwing;
    const bool downward = swing % 2 == 0;
    const int tick = ticks(0.1f);
    if (downward ? showPose(tick, {3, 4, 5, 6}, 1) : showPose(tick, {17, 15}, 1)) {
        showAxeTrail(battlePos.x, downward ? 15 : -90);
        dealAt(opponent().battlePos, downward ? sound::finish2 : sound::finish1, skillDamage);
    }
    if (tick < ticksOfSwing[swing]) return;
    // Both fighters shift by the same amount, so four swings carry the fight 40 to the right
    // without changing the distance between them.
    battlePos.x += 10;
    opponent().battlePos.x += 10;
    hitActive = !in(LastSwing);
    if (in(LastSwing)) {
        // After the last swing the axe goes up and stays in flight through the following phases,
        // moved by the caller for as long as props[0] is set.
        keep(showEffect(fx::axe, {battlePos.x + 32, 334}, 0.1f, Kept));
        fallSpeed = 1.25f * gravity;
    }
    nextPhase();
}

void Yuki::rainPunches() {
    constexpr int punches = 4;
    const Vec2 enemy = opponent().battlePos;
    const int tick = ticks(0.1f);
    // Punches fall at ticks 3, 6, 9 and 12, at offsets of -24, -12, 0 and 12. If a long frame
    // skips ticks, the count catches up by one punch per frame, so none is lost.
    if (tick / 3 > stepsDone && stepsDone < punches) {
        dealAt(enemy + Vec2{12 * ++stepsDone - 36, 0}, sound::heavyPunch, skillDamage / 2);
    }
    if (stepsDone == punches) {
        setAnimation(19);
    } else if (showPose(tick % 3, {10, 11, 12}, 1)) {
        // The second impact is shown 0.1 seconds later, after this method has returned, so the
        // position is captured by value.
        showEffect(fx::impact, enemy + Vec2{-20, 0}).run(sequence(delay(0.1f), call([enemy] {
                                                                      showEffect(fx::impact, enemy + Vec2{20, 20});
                                                                  })));
    }
    if (tick > 3 * punches) nextPhase();
}

bool Yuki::exe_GOUSYOUTENRAIGEKI() {
    using namespace Onslaught;
    if (starting()) {
        CutInCreate();
        shout("よそ見すんなよ！");
    }
    if (!begin()) return false;
    Vec2& enemy = opponent().battlePos;
    if (props[0]) tumble(*props[0], fallSpeed -= gravity * dt(), 85, axeSpin);
    switch (skillPhase) {
    case Dashing:
        if (dashIn()) nextPhase();
        break;
    default: swingAxe(); break;
    case Charging:
        setAnimation(23);
        slide(*this, 1000, 700);
        // She pushes the enemy ahead of her and never pulls them back: at 600 she moves an enemy
        // standing at 610 to 632, but leaves one at 650 alone.
        enemy.x = std::max(enemy.x, battlePos.x + 32);
        if (battlePos.x < 700) break;
        hitAt(enemy, sound::finish5);
        nextPhase();
        break;
    case Pinning:
        if (!after(0.6f)) break;
        shout("まだまだ！！");
        nextPhase();
        break;
    case Punching: rainPunches(); break;
    case Catching:
        hitActive = false;
        tumble(*props[0], 0, 0, 1500);
        if (props[0]->position().y > battlePos.y) break;
        dropProps();
        shout("とどめだ！！");
        nextPhase();
        break;
    case FinalBlow:
        // Three ticks are held back at the start, so pose 20 lasts for 0.6 seconds in all, and the
        // blow comes with pose 22 at 0.7, just before the phase ends at 0.8.
        if (showPose(std::max(ticks(0.1f) - 3, 0), {20, 20, 20, 21, 22}, 4)) {
            showAxeTrail(battlePos.x - 20, -30);
            hitAt(enemy, sound::finish5, 3 * skillDamage);
        }
        if (stepClock >= 0.8f) nextPhase();
        break;
    case Finishing: return windDown(1, 2);
    }
    return false;
}
