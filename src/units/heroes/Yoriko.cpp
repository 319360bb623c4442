/*
 * Plays ten skills as small state machines that run again in every frame and give true once they
 * are over. The phase number says which step is due, nextPhase moves on to the following one, and
 * helpers such as bendBow, loose and shootBottles report when their part is done. Things in flight
 * are held in props between frames, so those may be read only between the keep and the dropProps
 * of a skill. Ailments and boons come last, chained behind windDown.
 */
#include "units/heroes/Yoriko.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "toolkit/Chance.h"

using namespace engine;

// The index is a position in this table, so it has to lie between 0 and 9, and moving an entry
// changes which skill a number starts.
bool Yoriko::runSkill(int index) {
    constexpr bool (Yoriko::*skills[])() = {
        &Yoriko::exe_ALCHEMY, &Yoriko::exe_THERMITE, &Yoriko::exe_MASTERED, &Yoriko::exe_PLATINA,   &Yoriko::exe_DAIA,
        &Yoriko::exe_PEARCH,  &Yoriko::exe_ACID,     &Yoriko::exe_VITAMIN,  &Yoriko::exe_TETSU_HAW, &Yoriko::exe_CLEAN};
    return (this->*skills[index])();
}

namespace {

// Skills built on shootBottles count their own phases on from Broken, which is 3, while others
// that begin by backing off share just the first value and go on from 1. A phase added before
// Broken shifts the later ones of THERMITE and ACID.
enum BottlePhase { BackingOff, Lobbing, Shooting, Broken };
constexpr float arrowHeight = 246;

}  // namespace

// The sound is tied to the last pose, whatever the length of the list. The tick goes on counting
// after that pose, which lets callers hold the aim: with seven poses and a wait for tick 15, the
// bow stays fully bent for about 0.9 seconds.
int Yoriko::bendBow(Poses poses) {
    const int tick = ticks(0.1f);
    if (showPose(tick, poses, static_cast<int>(poses.size()) - 1)) playSound(sound::chord);
    return tick;
}

// Stays true in later frames of the same phase, so a caller must either move on at once or, as
// shootBottles does, add a wait of its own.
bool Yoriko::loose(float seconds) {
    const bool away = ticks(seconds) > 0;
    setAnimation(away ? 8 : 7);
    return away;
}

void Yoriko::showArrow(Vec2 at) {
    showEffect(fx::arrow, at, 0.01f, Kept);
}

void Yoriko::showStreak(int opacity, Color tint, float seconds, float length) const {
    Sprite& streak = showEffect(fx::streak, {battlePos.x + 64, arrowHeight}, 0.03f, Kept);
    // Turned by 90 degrees, the streak has its y scale along the line of flight, and the bottom
    // anchor keeps its near end at the bow while scaleTo stretches it to `length`.
    streak.setRotation(90);
    streak.setAnchor(anchor::bottom);
    streak.setScale(0.15f, 1);
    streak.setOpacity(opacity);
    streak.setColor(tint);
    streak.run(sequence(scaleTo(seconds, 0.25f, length), fadeOut(1), removeSelf()));
}

// The caller passes the result of its own clock check as `ready`. windDown is not reached until
// spell gives true, and callers chain inflict behind this method, so the label appears before the
// timer it announces is set.
bool Yoriko::drink(bool ready, float frameSeconds, int label, Vec2 labelAt) {
    const auto swallow = [=] {
        showEffect(fx::potion, {271, 262}, frameSeconds);
        playSound(sound::focusing);
    };
    const auto takeEffect = [=] {
        showEffect(fx::auraUp, playerHome);
        showLabel(label, labelAt);
        playSound(sound::powerUp);
    };
    setAnimation(0);
    return spell(ready, swallow, 1, takeEffect) && windDown(0.5f, 1);
}

// The checks are separate ifs, so when one phase ends the next can begin in the same frame. True
// comes only from windDown, and callers hang the ailment on it with &&, so it is applied after the
// shot is over and not at the hit.
bool Yoriko::coatedArrow(int effect, int label) {
    enum { Aiming = BackingOff + 1, Loosing, Finishing };
    if (!begin()) return false;
    if (in(BackingOff) && backOff(0)) nextPhase();
    if (in(Aiming) && bendBow() >= 15) nextPhase();
    if (in(Loosing) && loose(0.2f)) {
        showArrow(enemyHome);
        showEffect(effect, enemyHome);
        hitAt(enemyHome, sound::finish2);
        showLabel(label, enemyHome);
        playSound(sound::powerDown);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1);
}

bool Yoriko::shootBottles(Poses bottles, float stepSpeed) {
    constexpr float shootingHeight = 334;
    constexpr float spin = 1200;
    const int count = static_cast<int>(bottles.size());
    if (in(BackingOff) && backOff(0, stepSpeed)) {
        for (int index = 0; const int bottle : bottles) {
            // The bottles share one angle, which moves on a step for each bottle moved: the second turns a step
            // ahead of the first.
            const float lead = static_cast<float>(count - 1 - index) * spin * dt();
            // At 60 frames a second the first of two bottles starts at -20 degrees and the second
            // at 0, while a single bottle gets no lead.
            keep(showEffect(bottle, battlePos, 0.1f, Kept), index++).setRotation(-lead);
        }
        fallSpeed = gravity;
        nextPhase();
        if (count == 1) {
            // A single bottle is thrown in a frame of its own.
            setAnimation(12);
            playSound(sound::toss);
            return false;
        }
    }
    // Callers go on calling this after the bottles are broken, when dropProps has already let go
    // of them, so nothing below may run outside these two phases.
    if (!in(Lobbing) && !in(Shooting)) return false;

    // The speed starts at gravity and loses that much per second, so it is positive on the way up
    // and turns negative after about one second.
    fallSpeed -= gravity * dt();
    for (int index = 0; index < count; ++index) {
        tumble(*props[index], fallSpeed, static_cast<float>(170 + 24 * index), spin * static_cast<float>(count));
        props[index]->setVisible(props[index]->position().y >= groundY);
    }
    if (in(Lobbing)) {
        bendBow();
        // Both bottles share their starting point and vertical speed, so the first stands for the
        // pair. The speed test keeps a bottle that is still rising below 334 from ending the phase
        // early.
        if (fallSpeed < 0 && props[0]->position().y < shootingHeight) nextPhase();
        return false;
    }
    // The string is let go a tick before the arrow breaks them.
    if (!loose(0.1f) || stepClock < 0.2f) return false;
    dropProps();
    playSound(sound::glass);
    nextPhase();
    return true;
}

bool Yoriko::exe_ALCHEMY() {
    struct Boon {
        int label;
        float StatusTimers::*timer;
    };
    constexpr Boon boons[] = {{fx::evasionLabel, &StatusTimers::evasionUpTime},
                              {fx::attackLabel, &StatusTimers::attackUpTime},
                              {fx::regenLabel, &StatusTimers::regenTime}};
    // Drawn in the first frame and kept in a member, because this method runs anew each frame and
    // a second draw could pair the label of one boon with the timer of another.
    if (starting()) roll = Util::rand() % 3;
    const Boon boon = boons[roll];
    return drink(runClock(), 0.15f, boon.label, {295, 262}) && inflict(this->*boon.timer, 10);
}

bool Yoriko::exe_THERMITE() {
    enum { Finishing = Broken + 3 };
    constexpr Vec2 explosions[] = {enemyHome, {529, 274}, {481, 262}};
    if (!begin()) return false;
    if (shootBottles({fx::flask, fx::bottle}, 600)) {
        showArrow({505, 298});
        for (const float x : {505.f, 529.f}) showEffect(fx::splash, {x, groundY});
    }
    // Phases 3, 4 and 5 each show one explosion after a wait of 0.3 seconds, and the phase minus 3
    // is its place in the table.
    if (skillPhase >= Broken && skillPhase < Finishing && after(0.3f)) {
        showEffect(fx::explosion, explosions[skillPhase - Broken], 0.1f, Kept)
            .run(sequence(delay(0.7f), together(moveBy(0.4f, {0, -25}), fadeOut(0.3f)), removeSelf()));
        playSound(sound::finish4);
        nextPhase();
        // nextPhase has just been called, so this holds right after the third explosion and the
        // enemy is hit a single time.
        if (in(Finishing)) hitAt(enemyHome, sound::finish5);
    }
    return in(Finishing) && windDown(0.5f, 1);
}

bool Yoriko::exe_MASTERED() {
    return coatedArrow(fx::venomOrb, fx::poisonLabel) && inflict(opponent().poisonTime, 10);
}

bool Yoriko::kickTwice() {
    constexpr int firstKick = 3;
    constexpr int secondKick = 5;
    const int tick = ticks(0.1f);
    // Up to tick 3 the watched pose is index 3, and from then on index 5. One run through the
    // poses so gives two kicks, at 0.3 and 0.5 seconds, each with a tenth of the damage.
    const bool second = tick > firstKick;
    if (showPose(tick, {10, 11, 12, 13, 14, 15}, second ? secondKick : firstKick)) {
        showEffect(fx::impact, second ? Vec2{505, 310} : enemyHome, 0.05f);
        dealAt(second ? enemyHome : Vec2{481, groundY}, sound::finish1, skillDamage / 10);
    }
    return tick >= 8;
}

bool Yoriko::exe_PLATINA() {
    enum { Dashing, Kicking, Retreating, Aiming, Loosing, Pinning, Finishing };
    if (!begin()) return false;
    Vec2& enemy = opponent().battlePos;
    // Pinning is left out because slide moves the enemy there, and both would otherwise change the
    // same position in one frame.
    if (skillPhase >= Retreating && !in(Pinning)) enemyFlies();
    switch (skillPhase) {
    case Dashing:
        // She stays put until fadeAlpha is down to 50, then jumps to at least 345 and runs on from
        // there, so the jump happens when she is nearly gone.
        if (fadeAlpha <= 50) battlePos.x = std::max(battlePos.x + 500 * dt(), 345.f);
        if (!vanish(0)) break;
        appearAt(473);
        nextPhase();
        break;
    case Kicking:
        if (!kickTwice()) break;
        liftSpeed = gravity;
        setAnimation(14);
        nextPhase();
        break;
    case Retreating:
        if (ticks(0.3f) == 0 || !fadeAway(800)) break;
        appearAt(195);
        nextPhase();
        break;
    case Aiming:
        // The shot waits for two things, the fifth tick of bending and an enemy below 350. With
        // the bow ready and the enemy at 400 she keeps aiming.
        if (bendBow({2, 3, 4, 5, 6}) < 5 || enemy.y >= 350) break;
        enemy.y = groundY;
        nextPhase();
        break;
    case Loosing:
        if (!loose(0.05f)) break;
        keep(showEffect(fx::blunt, enemy));
        nextPhase();
        break;
    case Pinning:
        if (slide(opponent(), 2000, 760)) {
            dealAt({736, groundY}, sound::finish2, skillDamage);
            nextPhase();
        }
        // Set after slide has moved the enemy, so the effect sticks to them instead of trailing a
        // frame behind.
        props[0]->setPosition(enemy);
        break;
    case Finishing: return windDown(0.5f, 1.5f);
    }
    return false;
}

bool Yoriko::exe_DAIA() {
    enum { Bending = BackingOff + 1, Aiming, Loosing, Finishing };
    if (!begin()) return false;
    if (in(BackingOff) && backOff(0)) nextPhase();
    // Each pose lasts one tick, so the doubled ones slow the start of the draw, and tick 9 means
    // that all nine have been shown.
    if (in(Bending) && bendBow({0, 0, 1, 1, 2, 3, 4, 5, 6}) >= 9) nextPhase();
    if (in(Aiming) && after(2)) nextPhase();
    if (in(Loosing) && loose(0.1f)) {
        showEffect(fx::arrow, {battlePos.x + 64, arrowHeight}, 0.01f, Kept)
            .run(sequence(moveBy(0.05f, {1500, 0}), removeSelf()));
        showStreak(128, white, 0.01f, 10);
        showEffect(fx::pierce, {enemyHome.x, arrowHeight});
        hitAt(enemyHome, sound::finish5);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Yoriko::exe_PEARCH() {
    return coatedArrow(fx::miasma, fx::paralysisLabel) && paralyse();
}

bool Yoriko::exe_ACID() {
    enum { Slowing = Broken + 1, Finishing };
    // Fixed in the first frame, before the drain changes Sp. An enemy with 100 Sp loses 80, and
    // one with 40 would lose 50 but is capped at 40, which leaves 0.
    if (starting()) skillDamage = std::min(opponent().Sp / 2 + 30, opponent().Sp);
    if (!runClock()) return false;
    if (shootBottles({fx::bottle}, 500)) {
        showArrow(enemyHome);
        for (const int effect : {fx::splash, fx::acid}) showEffect(effect, enemyHome);
        showLabel(fx::drainLabel, enemyHome);
        opponent().Sp -= skillDamage;
        showNumber(skillDamage, {560, groundY}, DamageNumberTag, NumberKind::Poison);
        // The blow takes Sp, so it is put together here instead of going through hitAt: the drain
        // is shown as the number, and the damage passed on is 0.
        ExecuteSkillDamage(runningSkill, 0);
        hitActive = true;
        playSound(sound::finish2);
        playSound(sound::powerDown);
    }
    if (in(Broken) && after(0.7f)) {
        hitActive = false;
        showLabel(fx::slowLabel, {505, 310});
        nextPhase();
    }
    if (in(Slowing) && after(0.5f)) nextPhase();
    return in(Finishing) && windDown(0, 1) && inflict(opponent().slowTime, 10);
}

bool Yoriko::exe_VITAMIN() {
    return drink(begin(), 0.1f, fx::focusLabel, playerHome) && inflict(focusTime, 10);
}

bool Yoriko::exe_TETSU_HAW() {
    // FirstShot is 2 and Finishing 7, so phases 2 to 6 fire one arrow each, five in all. The first
    // waits for loose, the rest for half a second of drawing again.
    enum { Aiming = BackingOff + 1, FirstShot, Finishing = FirstShot + 5 };
    if (starting()) shout("素早く…正確に…！");
    if (!begin()) return false;
    if (in(BackingOff) && backOff(0)) nextPhase();
    if (in(Aiming) && bendBow() >= 17) nextPhase();
    if (skillPhase < FirstShot) return false;
    if (in(Finishing)) {
        setAnimation(9);
        return windDown(0.5f, 1);
    }
    if (!in(FirstShot)) showPose(ticks(0.1f), {4, 5, 6, 7, 8});
    if (in(FirstShot) ? loose(0.2f) : stepClock >= 0.5f) {
        showArrow(enemyHome);
        showEffect(fx::impact, enemyHome);
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    return false;
}

void Yoriko::throwVials() {
    showEffect(fx::blunt, {295, 406});
    for (const int index : {0, 1}) {
        keep(showEffect(fx::vial, {295 + 32 * index, 406}, 0.01f, Kept), index).setRotation(45);
        playSound(sound::punch);
    }
}

bool Yoriko::vialsLand() {
    constexpr Color fumes[] = {{230, 192, 255}, {230, 255, 192}};
    if (props[0]->position().y >= groundY) {
        for (const auto& vial : props) fly(*vial, {3000, -1000}, 0);
        return false;
    }
    dropProps();
    for (const int index : {0, 1}) {
        // The vials are replaced at fixed spots, so the landing looks the same wherever the last
        // frame had moved them.
        showEffect(fx::arrow, {765 + 32 * index, 238}, 0.01f, Kept).setRotation(45);
        showEffect(fx::cloud, {765 + 32 * index, 270}, 0.1f, Looping).setColor(fumes[index]);
    }
    return true;
}

bool Yoriko::shootFire(bool enemyInPlace) {
    if (showPose(ticks(0.1f), {1, 2, 3, 4, 5, 6}, 5)) {
        shout("これで終わりよ！！");
        showEffect(fx::fireball, battlePos + Vec2{48, -40}, 0.1f, Looping).setScale(0.6f);
        playSound(sound::chord);
    }
    if (stepClock <= 2.5f || !enemyInPlace) return false;
    setAnimation(8);
    showStreak(192, {255, 128, 0}, 0.03f, 8);
    playSound(sound::toss);
    return true;
}

bool Yoriko::exe_CLEAN() {
    enum { Vanishing, Throwing, VialsFlying, Falling, Kicking, Retreating, Aiming, ArrowFlying, Exploding, Finishing };
    constexpr float inTheFumes = 780;
    if (starting()) CutInCreate();
    if (!begin()) return false;
    Vec2& enemy = opponent().battlePos;
    // The speed shrinks with the distance left: 700 at x 480, but still 100 close to 780, so the
    // enemy does arrive. It stands before the switch because the push spans two phases.
    if (in(Retreating) || in(Aiming)) slide(opponent(), 2 * (inTheFumes - enemy.x) + 100, inTheFumes);
    switch (skillPhase) {
    case Vanishing:
        if (!vanish(0)) break;
        battlePos = {441, 486};
        fallSpeed = -0.25f * gravity;
        nextPhase();
        break;
    case Throwing:
        if (!after(0.4f)) break;
        throwVials();
        nextPhase();
        break;
    case VialsFlying:
        if (vialsLand()) nextPhase();
        break;
    case Falling:
        setAnimation(9);
        // leap runs in the initialiser and fadeBack is tested first, so both advance in every
        // frame. Testing `landed` first would hold the fade back until she is on the ground.
        if (const bool landed = leap(3 * gravity, 50); fadeBack(700) && landed) nextPhase();
        break;
    case Kicking:
        showPose(ticks(0.1f), {9, 10, 11, 12, 13});
        if (stepClock < 0.5f) break;
        showEffect(fx::impact, enemyHome);
        hitAt(enemyHome, sound::finish2, skillDamage / 10);
        nextPhase();
        break;
    case Retreating:
        if (!fadeAway(1000)) break;
        hitActive = false;
        appearAt(45);
        nextPhase();
        break;
    case Aiming:
        if (shootFire(enemy.x >= inTheFumes)) nextPhase();
        break;
    case ArrowFlying:
        if (!after(0.1f)) break;
        // Clears the looping effects before the blast is added, since they would not end by
        // themselves and a later sweep could take the blast too.
        duelLayer()->removeChildren(SkillEffectTag);
        showBlast(enemy, sequence(sineIn(scaleTo(0.3f, 20)), delay(1.7f), sineInOut(fadeOut(0.8f))));
        nextPhase();
        break;
    case Exploding:
        // Matches the blast, which grows for 0.3 seconds, stands for 1.7 and fades for 0.8: the
        // hit state comes on at 2 seconds, and the damage follows at 2.8.
        hitActive = ticks(2) > 0;
        if (hitActive) setAnimation(9);
        if (stepClock < 2.8f) break;
        hitAt(enemy + Vec2{-24, 0}, sound::finish2);
        nextPhase();
        break;
    case Finishing: return windDown(1, 3);
    }
    return false;
}
