/*
 * Plays Ren's ten skills as small state machines that are entered anew each frame and return false
 * until they are over. The local enums name values of skillPhase: in() tests for one, nextPhase()
 * moves on, and the blocks stand in phase order, so one frame can end a phase and start the next.
 * Whatever must outlast a frame, such as stepClock, skillDamage and hitActive, sits in inherited
 * members, since locals and lambdas are rebuilt on every call. The spells run through curse() or
 * spell() and go further only in frames where that returns true.
 */
#include "units/heroes/Ren.h"

#include <algorithm>

#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "toolkit/Chance.h"
#include "toolkit/Sprites.h"

using namespace engine;

// The position in the table is the skill's number, so reordering it changes which skill an index
// runs. The index is not checked and must lie in 0 to 9.
bool Ren::runSkill(int index) {
    constexpr bool (Ren::*skills[])() = {
        &Ren::exe_KILLSLASH, &Ren::exe_VANISH,   &Ren::exe_DARK_BIND,     &Ren::exe_FATALRUSH,  &Ren::exe_SOULCRUSH,
        &Ren::exe_RISKEDGE,  &Ren::exe_WITTCARS, &Ren::exe_CHAOSSTLENGTH, &Ren::exe_LIFEABSORB, &Ren::exe_DEADEND};
    return (this->*skills[index])();
}

bool Ren::curse(bool ready, const std::function<void()>& onCast, float charge, const std::function<void()>& onRelease) {
    const bool done = spell(ready, onCast, charge, onRelease);
    // Set after spell(), so it overrides a pose chosen by onCast. Each pose lasts 0.2 s: at 0.1 s
    // the tenths are 1, giving pose 7, and at 0.25 s they are 2, giving pose 11.
    setAnimation(done || static_cast<int>(skillClock * 10) % 4 < 2 ? 7 : 11);
    return done;
}

bool Ren::cutUnseen(float seconds) {
    constexpr float period = 0.2f;
    // Taken before ticks() moves stepClock on, so a difference means that this frame crossed a
    // multiple of 0.2 s. With `seconds` at 0.5 the sword sounds twice, near 0.2 and 0.4.
    const auto before = static_cast<int>(stepClock / period);
    if (ticks(period) != before) playSound(sound::heavySword);
    return stepClock > seconds;
}

bool Ren::runThrough(float fadeSpeed, float speed) {
    // Kept in a variable so that fading and running both advance every frame; chained directly
    // with &&, the run would wait until he was visible.
    const bool visible = fadeBack(fadeSpeed);
    return slide(*this, speed, 595) && visible;
}

// The amount is not limited here. Callers keep it below Hp themselves, by taking a fifth or by
// capping at Hp - 1.
void Ren::hurtSelf(int amount) {
    createDamageSprite(amount, battlePos, DamageNumberTag, /*guardCheck=*/true, NumberKind::Damage);
    ExecuteSkillDamage(runningSkill, amount, &opponent(), this);
}

bool Ren::exe_KILLSLASH() {
    enum { Vanishing, Unseen, Reappearing, Finishing };
    if (!begin()) return false;
    if (in(Vanishing) && vanish(1)) {
        showEffect(fx::knives, enemyHome, 0.5f / static_cast<float>(EffectData::getEffectQty(fx::knives)));
        nextPhase();
    }
    if (in(Unseen) && cutUnseen(0.6f)) {
        battlePos.x = 495;
        setAnimation(10);
        hitAt(enemyHome, sound::finish1);
        nextPhase();
    }
    if (in(Reappearing) && runThrough(5000, 1200)) nextPhase();
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Ren::exe_VANISH() {
    const auto show = [] { showEffect(fx::darkBlast, enemyHome); };
    return curse(begin(), show, 0.3f, [this] { hitAt(enemyHome, sound::impact); }) && windDown(0.5f, 1);
}

bool Ren::exe_DARK_BIND() {
    const auto bind = [this] {
        showLabel(fx::paralysisLabel, enemyHome);
        playSound(sound::powerDown);
        hitActive = true;
    };
    const auto show = [] { showEffect(fx::darkBind, enemyHome); };
    return curse(begin(), show, 0.3f, bind) && windDown(0.5f, 1) && paralyse();
}

bool Ren::exe_FATALRUSH() {
    enum { Vanishing, FirstCuts, Behind, VanishingAgain, SecondCuts, Finishing };
    if (!begin()) return false;
    if ((in(Vanishing) && vanish(1)) || (in(VanishingAgain) && vanish(2))) {
        showEffect(fx::knives, enemyHome, 0.05f).setFlippedX(in(VanishingAgain));
        hitActive = false;
        nextPhase();
    }
    if ((in(FirstCuts) || in(SecondCuts)) && cutUnseen(0.5f)) {
        // Position and pose depend on the current phase, so they are chosen before nextPhase()
        // changes it.
        setAnimation(in(FirstCuts) ? 15 : 9);
        appearAt(in(FirstCuts) ? 545 : 345);
        hitAt(enemyHome, sound::finish2);
        nextPhase();
    }
    if (in(Behind) && after(0.1f)) {
        faceLeft();
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Ren::exe_SOULCRUSH() {
    // Static because std::min takes its arguments by reference: a plain local constant would then
    // have to be captured by the lambda below.
    static constexpr int heaviestBlow = 49;
    const auto show = [] {
        for (const Vec2 home : {playerHome, enemyHome}) showEffect(fx::miasma, home, 0.15f);
        playSound(sound::wind);
    };
    const auto crush = [this] {
        hurtSelf(Hp / 5);
        // A tenth of the opponent's Hp, capped: 300 gives 30, while anything from 490 up gives 49.
        // Below 10 the division yields 0.
        hitAt(enemyHome, sound::powerDown, std::min(opponent().Hp / 10, heaviestBlow));
    };
    return curse(runClock(), show, 1.2f, crush) && windDown(0.5f, 1);
}

bool Ren::exe_RISKEDGE() {
    enum { Vanishing, Unseen, Reappearing, Finishing };
    if (!begin()) return false;
    if (in(Vanishing) && vanish(1)) {
        showEffect(fx::bloodEdge, enemyHome, 0.15f);
        nextPhase();
    }
    if (in(Unseen) && after(0.25f)) {
        battlePos.x = 445;
        setAnimation(15);
        hitAt(enemyHome, sound::blood);
        nextPhase();
    }
    if (in(Reappearing) && runThrough(2000, 1000)) {
        // Divides before multiplying, so 123 gives 4 * 24 = 96. The cap keeps the amount one short
        // of his Hp: with 60 left it is at most 59.
        hurtSelf(std::min(4 * (skillDamage / 5), Hp - 1));
        nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Ren::exe_WITTCARS() {
    const auto show = [] {
        Sprite& mist = showEffect(fx::curse, enemyHome);
        playSound(sound::wind);
        mist.run(
            sequence(delay(0.5f), call([] { showLabel(fx::poisonLabel, enemyHome); }), cueSound(sound::powerDown)));
    };
    return curse(runClock(), show, 1, {}) && windDown(1, 1) && inflict(opponent().poisonTime, 10);
}

bool Ren::exe_CHAOSSTLENGTH() {
    const auto show = [] {
        showEffect(fx::auraUp, playerHome);
        showLabel(fx::attackLabel, playerHome);
        playSound(sound::powerUp);
    };
    return curse(runClock(), show, 1, {}) && windDown(1, 1) && inflict(attackUpTime, 7.5f);
}

bool Ren::exe_LIFEABSORB() {
    enum { Vanishing, Cutting, Flipping, Draining, Finishing };
    if (starting()) shout("耐えられるか？");
    if (!begin()) return false;
    if (in(Vanishing) && vanish(1)) {
        appearAt(395);
        showEffect(fx::slash, enemyHome);
        dealAt(enemyHome, sound::finish2, skillDamage);
        fallSpeed = 0.5f * gravity;
        nextPhase();
    }
    if (in(Cutting)) {
        showPose(ticks(0.1f), {5, 6});
        if (stepClock > 0.5f) nextPhase();
        // Written after nextPhase(), which restarts stepClock, so the flag rises 0.2 s into the
        // cut and drops again in the frame that ends the phase.
        hitActive = stepClock >= 0.2f;
    }
    if (in(Flipping)) {
        battleRotation -= 1440 * dt();
        setAnimation(8);
        if (!arc(2 * gravity, -400)) return false;
        // The spin adds up frame by frame and seldom ends on a full turn, so he is set upright on
        // landing.
        battleRotation = 0;
        setAnimation(1);
        // The orb flies for 1.5 s and rests for 0.25 s, which matches the 1.75 s that Draining
        // waits before healing. Change the two together.
        showEffect(fx::venomOrb, enemyHome, 0.075f, Looping)
            .run(sequence(sineIn(jumpTo(1.5f, battlePos, 30, 1)), delay(0.25f), removeSelf()));
        nextPhase();
    }
    if (in(Draining) && after(1.75f)) {
        showNumber(skillDamage, {battlePos.x, groundY}, DamageNumberTag, NumberKind::Heal);
        // The number shown is the full skillDamage even when HpMax cuts the gain short: 480 of 500
        // plus 50 shows 50 but ends at 500.
        Hp = std::min(Hp + skillDamage, HpMax);
        playSound(sound::heal);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Ren::exe_DEADEND() {
    // Starts at 2 because spell() uses up phases 0 and 1.
    enum { Sheathing = 2, Finishing };
    const auto darken = [this] {
        setAnimation(10);
        shout("散れ…！！");
        // Black is complete after 1 s and holds until 1.9 s. The release at 1.5 s therefore moves
        // him to x 755 unseen, and the blow 0.3 s later still falls in the dark.
        showScreen(blackPicture, 0, sequence(fadeIn(1), delay(0.9f), fadeOut(0.5f)));
        showFilm("skill2", 1.5f, 0.05f, 0.5f);
    };
    const auto cut = [this] {
        battlePos.x = 755;
        setAnimation(9);
        playSound(sound::heavySword);
    };
    if (starting()) {
        skillDamage = computedAmount();
        // Decided once, at the start. The later comparisons with fatalDamage pick the sound and
        // switch off the guard check, so skillDamage must not change in between.
        if (opponent().bossRank == BossRank::Ordinary && Util::chance(25)) skillDamage = fatalDamage;
        CutInCreate();
    }
    if (!spell(runClock(), darken, 1.5f, cut)) return false;
    if (in(Sheathing) && after(0.3f)) {
        hitActive = true;
        playSound(skillDamage == fatalDamage ? sound::counter : sound::finish2);
        createDamageSprite(skillDamage, enemyHome, DamageNumberTag, /*guardCheck=*/skillDamage != fatalDamage,
                           NumberKind::Damage);
        ExecuteSkillDamage(runningSkill, skillDamage);
        nextPhase();
    }
    return in(Finishing) && windDown(1.5f, 2.5f);
}
