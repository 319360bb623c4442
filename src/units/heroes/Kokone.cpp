/*
 * Plays ten skills of lance and lightning as state machines, each call moving the current one a
 * step and returning true when it is over. The close-range skills switch on skillPhase and share
 * thrust() and showCut(), while the lightning spells leave their first two phases to spell(). Two
 * combos draw their number of hits at the start and keep it in roll, which later decides where
 * they branch off to Finishing. Kokone's own jumps use fallSpeed and the enemy's flight uses
 * liftSpeed, so both can be in the air at once.
 */
#include "units/heroes/Kokone.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "toolkit/Chance.h"
#include "toolkit/Sprites.h"

using namespace engine;

// The index is a position in the table, from 0 to 9, and is not checked. Index 2 runs
// exe_INAZUMA().
bool Kokone::runSkill(int index) {
    constexpr bool (Kokone::*skills[])() = {
        &Kokone::exe_GEKISAI,         &Kokone::exe_KASSYUUSOU, &Kokone::exe_INAZUMA,  &Kokone::exe_RENBAKUSOU,
        &Kokone::exe_IKAZUTI,         &Kokone::exe_HIKOU,      &Kokone::exe_TENRAIHA, &Kokone::exe_RAIDEN,
        &Kokone::exe_RENBAKUSANYASOU, &Kokone::exe_SINSOU};
    return (this->*skills[index])();
}

namespace {

constexpr std::initializer_list<int> castPoses = {1, 2, 13};
constexpr float castPeriod = 0.075f;
constexpr float beforeEnemy = 455;

namespace LongCombo {
// exe_RENBAKUSANYASOU() handles the phases up to Behind and Finishing, and its default case sends
// those between to aerialFinish(). That function also compares with Launching, so the order must
// be kept.
enum {
    Hopping,
    First,
    Second,
    Third,
    Fourth,
    Vanishing,
    Behind,
    Launching,
    JumpingBack,
    Watching,
    Soaring,
    Spinning,
    Finishing
};
}

}  // namespace

// All three properties are set for each cut. SlantedMirrored both mirrors the picture and turns it
// by 45 degrees, while Flipped turns it upside down only.
void Kokone::showCut(int effect, float frameSeconds, Cut cut) {
    Sprite& sprite = showEffect(effect, enemyHome, frameSeconds);
    sprite.setFlippedY(cut == Cut::Flipped);
    sprite.setFlippedX(cut == Cut::Mirrored || cut == Cut::SlantedMirrored);
    sprite.setRotation(cut == Cut::Slanted || cut == Cut::SlantedMirrored ? 45 : 0);
}

// Changes the phase itself when it returns true, so the caller must not call nextPhase() as well.
// It is true for one frame only, which the callers use to draw the next cut or to branch off.
bool Kokone::thrust(Poses poses, float seconds, const std::function<void()>& onSecondPose) {
    const int tick = ticks(0.1f);
    if (showPose(tick, poses, 1) && onSecondPose) onSecondPose();
    // The hit becomes active at 0.2 s, ahead of the damage, which is dealt when `seconds` have
    // passed.
    if (tick >= 2) hitActive = true;
    if (stepClock <= seconds) return false;
    hitAt(enemyHome, sound::finish1);
    nextPhase();
    return true;
}

// Both lightning spells differ only in picture and sound. The flash comes with the end of the cast
// and the damage 1.275 s later.
bool Kokone::bolt(int effect, std::string_view hitSound) {
    const auto strike = [effect] {
        showEffect(effect, enemyHome);
        playSound(sound::lightning);
    };
    return begin() && spell(cast(castPoses, castPeriod), strike, 1.275f, [&] { hitAt(enemyHome, hitSound); }) &&
           windDown(0.5f, 1);
}

bool Kokone::exe_GEKISAI() {
    enum { Vanishing, Reappearing, Recovering, Finishing };
    if (!begin()) return false;
    switch (skillPhase) {
    case Vanishing:
        if (!vanish(2, 500)) break;
        // She is moved while unseen and the hit is dealt at once; fadeBack() in the next phase
        // then brings her into view.
        battlePos.x = 625;
        setAnimation(8);
        hitAt(enemyHome, sound::finish1);
        nextPhase();
        break;
    case Reappearing:
        fadeBack(1500);
        if (!after(0.5f)) break;
        hitActive = false;
        nextPhase();
        break;
    case Recovering:
        showPose(ticks(0.1f), {3, 2, 1});
        if (stepClock > 0.4f) nextPhase();
        break;
    case Finishing: return windDown(0, 1.5f);
    }
    return false;
}

bool Kokone::exe_KASSYUUSOU() {
    enum { Leaping, Diving, Finishing };
    if (starting()) fallSpeed = gravity;
    if (!begin()) return false;
    if (in(Leaping)) {
        setAnimation(12);
        if (!leap(2 * gravity, 100, 306)) return false;
        showEffect(fx::cleave, {505, 262}, 0.03f);
        hitActive = true;
        nextPhase();
    }
    if (in(Diving)) {
        // Moves forward only while she is above the ground, so that she does not slide along it
        // for the rest of the thrust.
        leap(2 * gravity, battlePos.y > groundY ? 100 : 0);
        showPose(ticks(0.04f), {3, 4, 5, 14});
        if (stepClock <= 0.2f + dt()) return false;
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    // Needs no test for Finishing: both earlier phases have either returned or moved on by now.
    return windDown(0.5f, 1.5f);
}

bool Kokone::exe_INAZUMA() {
    return bolt(fx::spark, sound::finish1);
}

bool Kokone::exe_RENBAKUSOU() {
    enum { Vanishing, First, Second, Third, Circling, Behind, Returning, Recovering, Finishing };
    // Makes a function that draws the given cut, to be handed to thrust() for its second pose or
    // called on the spot.
    const auto cut = [](Cut kind) { return [kind] { showCut(fx::swordArc, 0.03f, kind); }; };
    if (starting()) {
        skillDamage = computedAmount();
        // Gives 3, 4 or 5 hits. Three end after Third and four after Behind; five go on through
        // Returning.
        roll = Util::rand() % 3 + 3;
    }
    if (!runClock()) return false;
    const int hits = roll;
    switch (skillPhase) {
    case Vanishing:
        if (!vanish(2)) break;
        appearAt(beforeEnemy);
        nextPhase();
        break;
    case First: thrust({4, 5}, 0.3f, cut(Cut::Plain)); break;
    case Second: thrust({9, 10, 11}, 0.4f, cut(Cut::Flipped)); break;
    case Third:
        // thrust() has already moved on to Circling by the time `hits` is tested, and enterPhase()
        // replaces that.
        if (thrust({6, 7}, 0.4f, cut(Cut::SlantedMirrored)) && hits == 3) enterPhase(Finishing);
        break;
    case Circling:
        if (!fadeAway(1000)) break;
        appearAt(575);
        setAnimation(8);
        hitAt(enemyHome, sound::finish1);
        cut(Cut::Slanted)();
        nextPhase();
        break;
    case Behind:
        if (after(0.5f)) enterPhase(hits == 4 ? Finishing : Returning);
        break;
    case Returning:
        faceLeft();
        if (!vanish(2, 800)) break;
        appearAt(305);
        hitAt(enemyHome, sound::finish2);
        cut(Cut::Mirrored)();
        cut(Cut::Plain)();
        nextPhase();
        break;
    case Recovering:
        showPose(ticks(0.1f), {8, 3, 2, 1});
        if (stepClock > 0.5f) nextPhase();
        break;
    case Finishing: return windDown(0.5f, 2);
    }
    return false;
}

bool Kokone::exe_IKAZUTI() {
    return bolt(fx::thunder, sound::finish2);
}

// The paralysis is certain, without a roll. The label appears with the hit, but paralyse() comes
// last, after the jump back and the wind-down.
bool Kokone::exe_HIKOU() {
    enum { Vanishing, Reappearing, Holding, JumpingBack, Finishing };
    if (!begin()) return false;
    if (in(Vanishing) && vanish(2)) {
        battlePos.x = beforeEnemy;
        setAnimation(8);
        showEffect(fx::spark, {555, groundY}, 0.05f);
        hitAt(enemyHome, sound::heavyPunch);
        showLabel(fx::paralysisLabel, enemyHome);
        nextPhase();
    }
    if (in(Reappearing) && fadeBack(1500)) nextPhase();
    if (in(Holding) && after(1)) {
        setAnimation(2);
        hitActive = false;
        fallSpeed = 0.5f * gravity;
        nextPhase();
    }
    if (in(JumpingBack) && leap(2 * gravity, -500)) {
        setAnimation(1);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1) && paralyse();
}

bool Kokone::exe_TENRAIHA() {
    enum { Vanishing, Launching, JumpingBack, Watching, Dashing, Piercing, Finishing };
    // Halved for the two hits, the launch and the piercing. An amount of 301 gives 150 for each.
    if (starting()) skillDamage = computedAmount() / 2;
    if (!runClock()) return false;
    Vec2& enemy = opponent().battlePos;
    switch (skillPhase) {
    case Vanishing:
        if (vanish(2)) {
            appearAt(beforeEnemy);
            Sprite& sweep = showEffect(fx::thunderSweep, {505, 281}, 0.05f);
            sweep.setRotation(180);
            sweep.setColor({255, 255, 128});
            playSound(sound::lightning);
            nextPhase();
        }
        break;
    case Launching:
        showPose(ticks(0.1f), {9, 10, 11, 12});
        if (stepClock < 0.4f) break;
        hitAt(enemyHome, {});
        // liftSpeed throws the enemy up and fallSpeed carries Kokone back. Both must be set before
        // JumpingBack, which moves the two in the same frames.
        liftSpeed = 0.75f * gravity;
        fallSpeed = 0.5f * gravity;
        setAnimation(2);
        nextPhase();
        break;
    case JumpingBack:
        enemyFlies();
        if (!leap(2 * gravity, -200)) break;
        setAnimation(1);
        nextPhase();
        break;
    case Watching:
        enemyFlies();
        // Waits until the enemy is on the way down and below 386, so that the dash begins with him
        // low over the ground.
        if (liftSpeed < 0 && enemy.y < 386) nextPhase();
        break;
    case Dashing:
        // The enemy hangs in the air meanwhile.
        liftSpeed -= gravity * dt();
        // Stands in for enemyFlies(), which this phase must not call as well. Only a tenth of the
        // speed is applied, but liftSpeed goes on falling in full, so the enemy drops fast when
        // Piercing resumes the flight.
        enemy.y = std::max(enemy.y + liftSpeed / 10, groundY);
        fadeAway(250);
        if (fadeAlpha <= 100) setAnimation(9);
        // She must be almost invisible before slide() is called at all, so the dash itself is not
        // seen.
        if (fadeAlpha > 25 || !slide(*this, 400, enemyHome.x)) break;
        appearAt(755);
        setAnimation(8);
        showEffect(fx::thunder, enemyHome, 0.05f);
        playSound(sound::lightning);
        nextPhase();
        break;
    case Piercing:
        enemyFlies();
        if (!after(0.3f)) break;
        hitAt(enemyHome, sound::finish2);
        nextPhase();
        break;
    case Finishing: return windDown(1, 1.5f);
    }
    return false;
}

bool Kokone::exe_RAIDEN() {
    // Starts at 2 because spell() uses phases 0 and 1 for the cast and the charge.
    enum { FirstStorm = 2, SecondStorm, Finishing };
    const auto storm = [this] {
        Sprite& cloud = showEffect(fx::storm, enemyHome, 0.15f);
        cloud.setFlippedX(in(FirstStorm));
        cloud.run(sequence(delay(0.75f), cueSound(sound::lightning)));
        playSound(sound::bomb);
    };
    if (!begin() || !spell(cast(castPoses, castPeriod), {}, 0.3f, storm)) return false;
    if (in(FirstStorm) && after(1.3f)) {
        // Called before nextPhase(), so in(FirstStorm) still holds inside it and this cloud is
        // mirrored.
        storm();
        hitActive = true;
        nextPhase();
    }
    if (in(SecondStorm) && after(1.2f)) {
        playSound(sound::bomb);
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Kokone::exe_RENBAKUSANYASOU() {
    using namespace LongCombo;
    if (starting()) {
        skillDamage = computedAmount();
        // Gives 5, 6 or 7 hits: four thrusts, the one from behind, the launch and the blow in the
        // air. Five end after Behind; six and seven go on to aerialFinish().
        roll = Util::rand() % 3 + 5;
        fallSpeed = 0.5f * gravity;
        shout("連続で行くよ！");
    }
    if (!runClock()) return false;
    const int hits = roll;
    switch (skillPhase) {
    case Hopping:
        setAnimation(12);
        if (!leap(2 * gravity, 200)) break;
        showCut(fx::slash, 0.075f, Cut::Plain);
        nextPhase();
        break;
    case First:
        // The cut drawn here belongs to the thrust that follows, just as Hopping draws the one for
        // this thrust. Fourth draws none, because Vanishing brings its own.
        if (thrust({4, 5}, 0.3f)) showCut(fx::slash, 0.04f, Cut::Flipped);
        break;
    case Second:
        if (thrust({9, 10, 11}, 0.4f)) showCut(fx::slash, 0.04f, Cut::Plain);
        break;
    case Third:
        if (thrust({4, 5}, 0.3f)) showCut(fx::slash, 0.04f, Cut::SlantedMirrored);
        break;
    case Fourth: thrust({6, 7}, 0.3f); break;
    case Vanishing:
        if (!fadeAway(1000)) break;
        appearAt(605);
        setAnimation(8);
        hitAt(enemyHome, sound::finish2);
        showCut(fx::slash, 0.04f, Cut::Slanted);
        nextPhase();
        break;
    case Behind:
        if (after(0.4f)) enterPhase(hits == 5 ? Finishing : Launching);
        break;
    case Finishing: return windDown(0.5f, 2);
    default:
        if (aerialFinish()) enterPhase(Finishing);
    }
    return false;
}

bool Kokone::aerialFinish() {
    using namespace LongCombo;
    const bool seventhHit = roll == 7;
    // The flight is worked out once per call, before the switch, so the enemy moves in each phase
    // after the launch. In Launching itself the && holds it back, since liftSpeed is not set yet.
    const bool enemyDown = skillPhase > Launching && enemyFlies();
    switch (skillPhase) {
    case Launching:
        faceLeft();
        showPose(ticks(0.1f), {9, 10, 11, 12});
        if (stepClock < 0.4f) break;
        hitAt(enemyHome, sound::finish2);
        for (const Cut cut : {Cut::Mirrored, Cut::Plain}) showCut(fx::slash, 0.04f, cut);
        fallSpeed = 0.5f * gravity;
        // The enemy is thrown with twice the speed when a seventh hit is to meet him in the air.
        liftSpeed = seventhHit ? gravity : 0.5f * gravity;
        setAnimation(2);
        nextPhase();
        break;
    case JumpingBack:
        if (leap(3 * gravity, 200)) nextPhase();
        break;
    case Watching:
        if (ticks(0.25f) == 0) break;
        // With six hits the combo is over as soon as the enemy has landed. With seven she jumps
        // after him instead.
        if (!seventhHit) return enemyDown;
        fallSpeed = gravity;
        setAnimation(12);
        nextPhase();
        break;
    case Soaring:
        leap(gravity, -100);
        // fadeAway() stands first so that it runs in each frame. The blow waits until she is
        // unseen and has passed the top of her jump.
        if (fadeAway(1000) && fallSpeed <= 0) {
            const Vec2 target = opponent().battlePos + Vec2{0, -48};
            hitAt(target, sound::finish2);
            showEffect(fx::cleave, target, 0.04f).setScale(1.5f);
            // She is put back over her own place while unseen, and fallSpeed is cleared so that
            // Spinning brings her down from rest.
            battlePos.x = playerHome.x;
            fallSpeed = 0;
            liftSpeed *= 100;  // The enemy, falling by now, is slammed to the ground.
            nextPhase();
        }
        break;
    case Spinning:
        fadeBack(1000);
        battleRotation -= 1080 * dt();
        if (!arc(2 * gravity, 0)) break;
        battleRotation = 0;
        setAnimation(1);
        return true;
    }
    return false;
}

// Times a thrust to a darkened screen. The black lasts 1 + 1 + 0.2 = 2.2 s; the release comes at
// 1.7 s, the thrust 0.3 s later and the damage 0.2 s after that, just as the picture clears. A
// change to one of these times calls for the others to follow.
bool Kokone::exe_SINSOU() {
    enum { Released = 2, Thrusting, Finishing };
    const auto darken = [this] {
        setAnimation(2);
        shout("薙ぎ払え！！");
        showScreen(blackPicture, 0, sequence(fadeIn(1), delay(1), fadeOut(0.2f)));
        showFilm("skill1", 1.65f, 0.04f, 0.2f);
        Sprite& lance = showScreen("Image/Battle/lancer.png", 0, sequence(delay(1.9f), fadeIn(0), fadeOut(1)));
        lance.setZ(SkillEffectTag);
        lance.setRotation(25);
    };
    if (starting()) CutInCreate();
    // begin() takes the place of cast(), so the darkening starts without cast poses.
    if (!spell(begin(), darken, 1.7f, [] { playSound(sound::toss); })) return false;
    if (in(Released) && after(0.3f)) {
        setAnimation(7);
        playSound(sound::finish2);
        hitActive = true;
        nextPhase();
    }
    if (in(Thrusting) && after(0.2f)) {
        hitAt(enemyHome, {});
        nextPhase();
    }
    return in(Finishing) && windDown(1.5f, 2.5f);
}
