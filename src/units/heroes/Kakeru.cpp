/*
 * Plays ten fighting skills as state machines that advance a little with each call. runSkill()
 * picks one by index, and the call returns false until the skill's last phase has wound down.
 * skillPhase, stepClock, fallSpeed, battleRotation and hitActive carry the state from call to
 * call, so helpers such as tripleKick() and somersault() go on from what the calling skill has
 * set. Skills that hit after runClock() set skillDamage themselves at the start, while those that
 * open with begin() leave it alone. Phases are compared by order as well as by equality, so their
 * sequence matters.
 */
#include "units/heroes/Kakeru.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "toolkit/Chance.h"

using namespace engine;

// The index is a position in the table: 2 runs exe_FIREBALL(). Nothing checks it, so it must lie
// between 0 and 9, and reordering the table changes which skill a number means.
bool Kakeru::runSkill(int index) {
    constexpr bool (Kakeru::*skills[])() = {&Kakeru::exe_CLEAR,     &Kakeru::exe_OVERHEAD, &Kakeru::exe_FIREBALL,
                                            &Kakeru::exe_TOHARD,    &Kakeru::exe_SCISSORS, &Kakeru::exe_AGILITY,
                                            &Kakeru::exe_DELAY,     &Kakeru::exe_LOSSTIME, &Kakeru::exe_SQUEEZE,
                                            &Kakeru::exe_FLAMETRICK};
    return (this->*skills[index])();
}

namespace {

// tripleKick() calculates with these values: Unseen is 1 and FirstKick is 2, so skillPhase -
// Unseen gives kick 1, 2 or 3. AfterKicks, 5, is where the calling skill takes over.
enum TripleKickPhase { Vanishing, Unseen, FirstKick, SecondKick, ThirdKick, AfterKicks };
constexpr float kickTick = 0.075f;

namespace FlameTrick {
// Goes on from AfterKicks so that the kicks and the rest form one unbroken run, up to Finishing at
// 14. exe_FLAMETRICK() chooses its helper by comparing with Overtaking and Volleying, so a new
// phase must stand within the range of the helper that handles it.
enum {
    Overtaking = AfterKicks,
    Launching,
    Somersaulting,
    Slamming,
    Volleying,
    SteppingBack,
    Aiming,
    Shooting,
    Landing,
    Finishing
};

/// The numbers of the hits after the three kicks, whose own run from `DamageNumberTag` + 1.
constexpr int numberTag(int hit) {
    return DamageNumberTag + hit - 1;
}
}  // namespace FlameTrick

}  // namespace

// Does nothing from AfterKicks on. It reports no result, so the caller watches skillPhase to learn
// that the kicks are over.
void Kakeru::tripleKick(const std::function<void(int kick)>& showKick) {
    if (in(Vanishing)) {
        if (vanish(2, 750)) nextPhase();
    } else if (in(Unseen)) {
        if (!after(0.25f)) return;
        appearAt(375);
        showKick(0);
        nextPhase();
    } else if (skillPhase < AfterKicks) {
        const int kick = skillPhase - Unseen;
        const int tick = ticks(kickTick);
        if (in(FirstKick)) showPose(tick, {13, 14});
        if (in(SecondKick)) showPose(tick, {9, 10, 11});
        if (in(ThirdKick)) showPose(tick, {4, 5, 6, 7});
        // A kick lands when each of its poses has had one tick: the first has two poses and lands
        // at tick 2, 0.15 s in, and the third has four and lands at tick 4, 0.3 s in.
        if (tick <= kick) return;
        battlePos.x += 5;
        showKick(kick);
        hitAt(enemyHome + Vec2{40 * (kick - 1), 0}, sound::finish1, skillDamage, DamageNumberTag + kick);
        nextPhase();
    }
}

// The caller must leave its phase as soon as this is true, or the sound would play again in the
// next frame.
bool Kakeru::kickBall(float wait) {
    stepClock += dt();
    if (stepClock < wait) return false;
    // Contact comes at pose attackFrames - 2. With 8 frames that is pose 6, noticed in the frame
    // after the pose was set.
    if (animFrame < attackFrames - 2) {
        setAnimation(static_cast<int>((stepClock - wait) / secondsPerPose));
        return false;
    }
    playSound(sound::heavyPunch);
    return true;
}

// The turn ends this, not the landing, so the result of leap() is dropped: 1440 degrees a second
// make two turns in half a second, and -715 is just short of the full 720. The caller must have
// set fallSpeed, and battleRotation must start at 0.
bool Kakeru::somersault() {
    leap(2 * gravity, 0);
    battleRotation -= 1440 * dt();
    const bool complete = battleRotation < -715;
    if (complete) battleRotation = 0;
    setAnimation(complete ? 8 : 12);
    return complete;
}

// The phases are separate ifs, so one that finishes lets the next begin in the same frame.
bool Kakeru::exe_CLEAR() {
    enum { Rising, Kicking, Falling, Finishing };
    if (starting()) fallSpeed = 3;
    if (!begin()) return false;
    if (in(Rising)) {
        setAnimation(3);
        leap(gravity, 75);
        // fallSpeed is positive on the way up. Once it is below zero the top of the hop has been
        // passed, and the kick starts there.
        if (fallSpeed >= 0) return false;
        showEffect(fx::impact, enemyHome);
        nextPhase();
    }
    if (in(Kicking)) {
        // He goes on rising while he kicks.
        fallSpeed -= gravity * dt();
        // fallSpeed is negative here, so the minus sign makes it a rise. Falling later gives the
        // same negative speed to leap(), which brings him down.
        battlePos += {75 * dt(), -fallSpeed};
        if (animFrame < 6) {
            setAnimation(animFrame + 1);
            return false;
        }
        hitAt(enemyHome, sound::finish1);
        nextPhase();
    }
    if (in(Falling) && leap(gravity, 75)) nextPhase();
    return in(Finishing) && windDown(0, 1);
}

bool Kakeru::exe_OVERHEAD() {
    enum { Turning, Kicking, TurningBack, Finishing };
    if (starting()) fallSpeed = gravity;
    if (!begin()) return false;
    if (in(Turning)) {
        const bool tucked = fallSpeed < 8;
        setAnimation(tucked ? 12 : 3);
        if (tucked) battleRotation += 1410 * dt();
        if (!leap(2 * gravity, 200, 326)) return false;
        battlePos.y = 350;
        // The spin is timed by dt() and need not end on a full turn. A leftover angle would tilt
        // the kick and be carried into the turn back.
        battleRotation = 0;
        setAnimation(8);
        showEffect(fx::impact, enemyHome, 0.075f);
        hitAt(enemyHome, sound::finish1);
        nextPhase();
    }
    if (in(Kicking) && after(0.3f)) {
        hitActive = false;
        fallSpeed = 0.75f * gravity;
        setAnimation(12);
        nextPhase();
    }
    if (in(TurningBack)) {
        battleRotation -= 740 * dt();
        if (!leap(2 * gravity, -200, 262)) return false;
        battleRotation = 0;
        setAnimation(2);
        nextPhase();
    }
    return in(Finishing) && windDown(0, 1);
}

bool Kakeru::exe_FIREBALL() {
    enum { Placing, Kicking, Flying, Finishing };
    const bool first = starting();
    const bool moving = begin();
    // Values 0 to 49 of 100 burn, which is one ball in two. The roll is drawn once and kept in a
    // field, because the label at the hit and the poison at the end must agree over many frames.
    if (first) roll = Util::rand() % 100;
    const bool burns = roll < 50;
    if (!moving) return false;
    if (in(Placing)) {
        setAnimation(2);
        keep(showEffect(fx::fireball, {343, 262}, 0.1f, Looping));
        nextPhase();
    }
    if (in(Kicking) && kickBall(0.5f)) nextPhase();
    // fly() stands before in(Flying) so that the ball keeps moving during Finishing, while
    // in(Flying) lets it hit only once. The other way round, the ball would stop at the hit.
    if (skillPhase >= Flying && fly(*props[0], {1500, 500}, enemyHome.x) && in(Flying)) {
        dealAt(enemyHome, sound::finish1, skillDamage);
        if (burns) showLabel(fx::burnLabel, enemyHome);
        nextPhase();
    }
    return in(Finishing) && windDown(0, 1) && (!burns || inflict(opponent().poisonTime, 8));
}

bool Kakeru::exe_TOHARD() {
    enum { Soaring, OutOfSight, Dropping, Stamping, Finishing };
    // Values 500 to 999 of 1000 hit, so half of the stamps miss. A skillDamage of 0 marks the miss
    // until the landing reads it.
    if (starting()) skillDamage = Util::rand() % 1000 >= 500 ? computedAmount() : 0;
    if (!runClock()) return false;
    if (in(Soaring)) {
        setAnimation(3);
        battlePos += Vec2{15, 500} * dt();
        // The fade starts only above 296, because the first test cuts the second one off. He
        // leaves the phase when it is complete.
        if (battlePos.y <= 296 || !fadeAway(1000)) return false;
        battlePos = enemyHome + Vec2{0, 300};
        nextPhase();
    }
    if (in(OutOfSight) && after(1)) nextPhase();
    if (in(Dropping) || in(Stamping)) {
        setAnimation(8);
        // std::max() stops him at exactly groundY, which is what lets the landing below compare
        // floats with ==.
        battlePos.y = std::max(battlePos.y - 900 * dt(), groundY);
        const bool visible = battlePos.y < 436 && fadeBack(1000);
        if (in(Dropping) && battlePos.y <= 386) {
            for (const float y : {groundY, 334.f}) showEffect(fx::cleave, {enemyHome.x, y}, 0.03f);
            nextPhase();
        } else if (battlePos.y == groundY && visible) {
            setAnimation(2);
            if (skillDamage != 0) {
                hitAt(enemyHome, sound::finish2);
            } else {
                createMissSprite(enemyHome, DamageNumberTag);
                playSound(sound::miss);
            }
            nextPhase();
        }
    }
    return in(Finishing) && windDown(1, 1);
}

bool Kakeru::exe_SCISSORS() {
    if (!begin()) return false;
    tripleKick([](int kick) {
        // Indexed by kick, with entry 0 for the reappearing. The second and third kicks share a
        // place.
        constexpr Vec2 places[] = {{473, 318}, enemyHome, {537, 318}, {537, 318}};
        showEffect(fx::impact, places[kick], kickTick).setScale(0.75f);
    });
    // The enemy starts to slide 0.15 s into the third kick, before its hit lands at 0.3 s.
    if (in(ThirdKick) && stepClock >= 2 * kickTick) slide(opponent(), 500, 605);
    if (!in(AfterKicks)) return false;
    if (windDownClock > 0.5f) setAnimation(2);
    return windDown(0.5f, 1.5f);
}

// runClock() stands where other spells pass cast(), so no cast poses come first. The result is
// true only after the wind-down, and the callers join inflict() to it with &&, so a status is set
// when the skill is over and not when its label appears.
bool Kakeru::support(const std::function<void()>& show, std::string_view sound) {
    const auto onCast = [&] {
        setAnimation(2);
        show();
        playSound(sound);
    };
    return spell(runClock(), onCast, 0.5f, {}) && windDown(0, 1);
}

bool Kakeru::exe_AGILITY() {
    const auto show = [] {
        showEffect(fx::auraUp, playerHome);
        showLabel(fx::evasionLabel, {295, 262});
    };
    return support(show, sound::powerUp) && inflict(evasionUpTime, 10);
}

// The timer that is passed decides who is affected: the opponent's slowTime here, his own in
// exe_AGILITY() and exe_LOSSTIME().
bool Kakeru::exe_DELAY() {
    const auto show = [] {
        showEffect(fx::auraDown, enemyHome);
        showLabel(fx::slowLabel, {505, 310}, -30);
    };
    return support(show, sound::powerDown) && inflict(opponent().slowTime, 10);
}

bool Kakeru::exe_LOSSTIME() {
    const auto show = [] {
        showEffect(fx::auraUp, {263, groundY});
        showEffect(fx::auraDown, {327, groundY});
        showLabel(fx::berserkLabel, playerHome);
    };
    return support(show, sound::focusing) && inflict(berserkTime, 10);
}

bool Kakeru::exe_SQUEEZE() {
    enum { Slipping, Launching, Somersaulting, HeelDrop, Falling, Finishing };
    if (starting()) shout("一瞬で決める！");
    if (!begin()) return false;
    // A reference, so that the assignments below move the opponent himself.
    Vec2& enemy = opponent().battlePos;
    switch (skillPhase) {
    case Slipping:
        if (fadeAlpha <= 50) slide(*this, 500, 415);
        if (!vanish(2, 750)) break;
        appearAt(545);
        faceLeft();
        nextPhase();
        break;
    case Launching:
        if (!showPose(ticks(0.1f), {9, 10, 11}, 2)) break;
        showEffect(fx::impact, enemyHome).setScale(0.75f);
        hitAt(enemy, sound::finish1);
        liftSpeed = 0.75f * gravity;
        fallSpeed = gravity;
        nextPhase();
        break;
    case Somersaulting:
        enemyFlies();
        // The enemy is moved before this test, so he goes on flying during the half second in
        // which Kakeru waits to jump.
        if (ticks(0.5f) == 0) break;
        hitActive = false;
        if (!somersault()) break;
        showEffect(fx::impact, enemy, 0.075f);
        playSound(sound::finish2);
        nextPhase();
        break;
    case HeelDrop:
    case Falling:
        if (enemy.y > groundY) {
            enemy = {enemy.x - 1200 * dt(), std::max(enemy.y - 1000 * dt(), groundY)};
            if (in(HeelDrop)) hitAt(enemy, {});
        }
        // Ends HeelDrop after a single frame, so its hit is dealt at most once, and only to an
        // enemy who is still in the air. Falling then repeats until Kakeru has landed.
        enterPhase(leap(2 * gravity, 0) ? Finishing : Falling);
        if (in(Finishing)) setAnimation(2);
        break;
    case Finishing: return windDown(0, 1.5f);
    }
    return false;
}

// Each flame starts a tenth of the way out: {-95, 145} begins at {-9.5, 14.5} from the centre. The
// flames are Kept, so the first action ends with removeSelf(), after 0.9 s and thus before the
// one-second fade has run out.
void Kakeru::burst(Vec2 center) {
    constexpr Vec2 offsets[] = {{-95, 145}, {-170, -110}, {170, -145},  {95, 110},
                                {95, -145}, {170, 145},   {-170, -110}, {-95, 110}};
    for (const Vec2 offset : offsets) {
        Sprite& flame = showEffect(fx::fireball, center + offset / 10, 0.1f, Kept);
        flame.setOpacity(192);
        flame.setScale(2);
        flame.run(sequence(together(easeOut(2, moveTo(0.6f, center + offset)), easeOut(1.5f, scaleTo(0.9f, 0.75f))),
                           removeSelf()));
        flame.run(together(easeOut(2, moveBy(1, {0, 15})), fadeOut(1)));
    }
}

void Kakeru::juggleEnemy() {
    using namespace FlameTrick;
    Vec2& enemy = opponent().battlePos;
    switch (skillPhase) {
    case Overtaking:
        vanish(2, 1500);
        if (fadeAlpha < 50) slide(*this, 300, 605);
        // slide() is called first so that the enemy moves in every frame. Kakeru reappears only
        // when the enemy has arrived and he himself is fully faded.
        if (!slide(opponent(), 1000, 725) || fadeAlpha > 0) break;
        appearAt(755);
        faceLeft();
        hitActive = false;
        showEffect(fx::flameArc, battlePos + Vec2{-24, 0}).setFlippedX(true);
        nextPhase();
        break;
    case Launching:
        showPose(ticks(0.05f), {9, 10, 11});
        if (stepClock < 0.15f) break;
        dealAt(enemy, sound::impact, skillDamage, numberTag(4));
        liftSpeed = 1.25f * gravity;
        fallSpeed = gravity;
        nextPhase();
        break;
    case Somersaulting:
        enemyFlies(2 * gravity);
        if (ticks(0.25f) == 0 || !somersault()) break;
        showEffect(fx::flameArc, battlePos + Vec2{-24, 0}, 0.05f).setFlippedX(true);
        hitAt(enemy, sound::impact, skillDamage, numberTag(5));
        nextPhase();
        break;
    case Slamming:
        fadeAway(1500);
        leap(2 * gravity, 0);
        enemy.y = std::max(enemy.y - 3000 * dt(), groundY);
        if (!slide(opponent(), -1000, 195)) break;
        // The enemy's slide ends this phase, wherever Kakeru is in his leap, so he is put on the
        // ground before he reappears.
        battlePos.y = groundY;
        appearAt(145);
        faceLeft(false);
        showEffect(fx::flameArc, battlePos + Vec2{24, 0}, 0.075f);
        playSound(sound::impact);
        nextPhase();
        break;
    }
}

// From SteppingBack on, each phase begins with enemyFlies(), which keeps the enemy moving while
// the ball is prepared. Landing has no other task and ends when he is down.
void Kakeru::shootAtEnemy() {
    using namespace FlameTrick;
    const Vec2& enemy = opponent().battlePos;
    switch (skillPhase) {
    case Volleying:
        if (!showPose(ticks(0.1f), {9, 10, 11}, 2)) break;
        dealAt(enemy, {}, skillDamage, numberTag(6));
        hitActive = false;
        liftSpeed = gravity;
        fallSpeed = 0.5f * gravity;
        nextPhase();
        break;
    case SteppingBack:
        enemyFlies(gravity, 150);
        if (ticks(0.25f) == 0) break;
        battleRotation -= 1440 * dt();
        setAnimation(12);
        if (!leap(3 * gravity, -400)) break;
        battleRotation = 0;
        setAnimation(2);
        keep(showEffect(fx::fireball, battlePos + Vec2{96, 24}, 0.1f, Looping)).setScale(3);
        nextPhase();
        break;
    case Aiming:
        enemyFlies(gravity, 250);
        if (!kickBall(0.3f)) break;
        shout("シューート！！！");
        nextPhase();
        break;
    case Shooting:
        enemyFlies(gravity, 250);
        if (!fly(*props[0], {2000, 300}, enemy.x)) break;
        hitAt(enemy, sound::finish5, 2 * skillDamage, numberTag(7));
        playSound(sound::finish5);
        // burst() needs the ball's position, so it must come before dropProps().
        burst(props[0]->position());
        dropProps();
        nextPhase();
        break;
    case Landing:
        if (enemyFlies(gravity, 250)) nextPhase();
        break;
    }
}

bool Kakeru::exe_FLAMETRICK() {
    using namespace FlameTrick;
    const auto showKick = [this](int kick) {
        // The reappearing and the first kick both draw at -24 from the enemy, the second at 0 and
        // the third at 24.
        showEffect(fx::flameKick, enemyHome + Vec2{24 * (std::max(kick, 1) - 2), 0}, kickTick).setScale(0.75f);
        hitActive = true;
    };
    if (starting()) {
        // The division drops the remainder: 705 gives 100, which is passed for each of the first
        // six hits, and the ball passes 200.
        skillDamage = computedAmount() / 7;
        CutInCreate();
        shout("本気見せてやるよ！！");
    }
    if (!runClock()) return false;
    // Must be tested before the ranges below. Finishing is greater than Volleying, and
    // shootAtEnemy() has no case for it, so the skill would never end.
    if (in(Finishing)) return windDown(1.5f, 2.5f);
    if (skillPhase < Overtaking) {
        tripleKick(showKick);
    } else if (skillPhase < Volleying) {
        juggleEnemy();
    } else {
        shootAtEnemy();
    }
    return false;
}
