/*
 * Plays ten spells as chains of conditions that are evaluated afresh with each call: as long as
 * one link is false, the links after it are not reached. Most go through lightSpell(), which
 * casts, charges and releases. Those with more to show then count their own phases from
 * releasedPhase, and windDown() closes each spell. A status is inflicted in the last link, so it
 * is set only when the spell is over.
 */
#include "units/heroes/Kanae.h"

#include <algorithm>

#include "sound/SoundManager.h"
#include "toolkit/Chance.h"

using namespace engine;

bool Kanae::runSkill(int index) {
    constexpr bool (Kanae::*skills[])() = {
        &Kanae::exe_RIHITO,   &Kanae::exe_HEIL,  &Kanae::exe_SHURAKU, &Kanae::exe_STRAHL,     &Kanae::exe_CHARME,
        &Kanae::exe_SYUPIGEL, &Kanae::exe_CROIZ, &Kanae::exe_HEILEN,  &Kanae::exe_PRL_RIHITO, &Kanae::exe_ZEGEN};
    return (this->*skills[index])();
}

namespace {

// The usual cast. exe_SHURAKU() passes its own list, which holds the last pose twice.
constexpr std::initializer_list<int> castPoses = {0, 1, 2, 3, 6};
constexpr Vec2 overHer{271, 262};
/// The phase in which a spell has been released.
constexpr int releasedPhase = 2;

}  // namespace

// `show` may be empty, as exe_PRL_RIHITO() passes it, hence the test; the sound plays even so. The
// result stays true after the release, so a caller's later phases can run behind it.
bool Kanae::lightSpell(const std::function<void()>& show, float charge, const std::function<void()>& onRelease) {
    const auto onCast = [&] {
        if (show) show();
        playSound(sound::focusing);
    };
    return spell(cast(castPoses), onCast, charge, onRelease);
}

bool Kanae::exe_RIHITO() {
    const auto show = [] { showEffect(fx::light, enemyHome); };
    return begin() && lightSpell(show, 1, [this] { hitAt(enemyHome, sound::finish1); }) && windDown(0.5f, 1);
}

bool Kanae::exe_HEIL() {
    const auto show = [] { showEffect(fx::healing, overHer); };
    return begin() && lightSpell(show, 1, [this] { healSelf(playerHome); }) && windDown(0.5f, 1);
}

bool Kanae::exe_SHURAKU() {
    enum { Holding = releasedPhase, Finishing };
    const auto show = [] {
        showEffect(fx::lightBurst, enemyHome, 0.05f);
        playSound(sound::focusing);
    };
    const auto strike = [this] {
        showEffect(fx::impact, enemyHome, 0.075f);
        showEffect(fx::light, enemyHome);
        hitAt(enemyHome, sound::finish2);
    };
    // A charge of dt() is a single frame, so the strike follows the burst almost at once. The half
    // second of Holding makes up for the short charge.
    if (!begin() || !spell(cast({0, 1, 2, 3, 6, 6}), show, dt(), strike)) return false;
    if (in(Holding) && after(0.5f)) nextPhase();
    return in(Finishing) && windDown(0.5f, 1);
}

bool Kanae::exe_STRAHL() {
    if (starting()) {
        skillDamage = computedAmount();
        // Only 0 of the values 0, 1 and 2 paralyses, one beam in three. The roll stays in a field
        // because the label at the strike and paralyse() at the end must agree.
        roll = Util::rand() % 3;
    }
    const bool paralyses = roll == 0;
    const auto strike = [&] {
        hitAt(enemyHome, sound::finish2);
        if (paralyses) showLabel(fx::paralysisLabel, enemyHome);
    };
    return runClock() && lightSpell([] { showEffect(fx::lightBeam, enemyHome); }, 1, strike) && windDown(0.5f, 1) &&
           (!paralyses || paralyse());
}

bool Kanae::exe_CHARME() {
    const auto slow = [] {
        showEffect(fx::auraDown, {555, groundY});
        showLabel(fx::slowLabel, enemyHome, -30);
        playSound(sound::powerDown);
    };
    return runClock() && lightSpell([] { showEffect(fx::charm, enemyHome); }, 0.5f, slow) && windDown(0.5f, 1) &&
           inflict(opponent().slowTime, 10);
}

bool Kanae::exe_SYUPIGEL() {
    const auto show = [] {
        showEffect(fx::mirror, {319, 262});
        showLabel(fx::reflectLabel, playerHome);
    };
    return runClock() && spell(cast(castPoses), show, 0.5f, [] { playSound(sound::shield); }) && windDown(1, 2) &&
           inflict(reflectTime, 7.5f);
}

// A cross stays hidden for its delay, then turns for 0.2 s, waits 0.2 s and flies for 0.1 s. The
// three therefore sound at 0.5, 0.7 and 0.9 s. They are Kept and remove themselves after the fade.
void Kanae::showCrosses() {
    struct Cross {
        Vec2 from;
        float rotation;
        float targetX;
        float delay;
    };
    for (const Cross& cross :
         {Cross{{505, 411}, 0, 505, 0}, Cross{{355, 386}, -45, 465, 0.2f}, Cross{{655, 386}, 45, 545, 0.4f}}) {
        Sprite& sprite = showEffect(fx::cross, cross.from, 0.1f, Kept);
        sprite.setRotation(cross.rotation);
        sprite.setVisible(false);
        sprite.run(sequence(delay(cross.delay), show(), rotateBy(0.2f, 360), delay(0.2f),
                            moveTo(0.1f, {cross.targetX, 266}), cueSound(sound::finish2), fadeOut(0.5f), removeSelf()));
    }
}

bool Kanae::exe_CROIZ() {
    enum { Finishing = releasedPhase + 2 };
    // Silent, because the crosses cue their own sounds.
    const auto strike = [this] { hitAt(enemyHome, {}); };
    if (!begin() || !lightSpell(showCrosses, 0.55f, strike)) return false;
    // Runs in the two phases before Finishing. With the release that makes three hits, at about
    // 0.55, 0.8 and 1.05 s after the crosses were started, each a little behind a cross.
    if (skillPhase < Finishing && after(0.25f)) {
        strike();
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Kanae::exe_HEILEN() {
    const auto show = [] {
        showEffect(fx::lightPillar, overHer, 0.2f);
        showEffect(fx::halo, {271, 350}, 0.2f);
    };
    return begin() && lightSpell(show, 1, [this] { healSelf(playerHome); }) && windDown(0.5f, 1);
}

bool Kanae::exe_PRL_RIHITO() {
    enum { Raining = releasedPhase, Descending, Finishing };
    constexpr Vec2 lights[] = {{505, 261}, {455, 311}, {555, 261}, {480, 336},
                               {530, 236}, {505, 311}, {530, 261}, {480, 311}};
    if (starting()) shout("これで決めます！");
    if (!begin() || !lightSpell({}, 0, {})) return false;
    if (in(Raining)) {
        // One light every 0.2 s: the first at 0.2 s and the eighth at 1.6 s. stepsDone keeps a
        // light from being shown again in the next frame, and the bound keeps the index inside the
        // array.
        if (ticks(0.2f) > stepsDone && stepsDone < std::ssize(lights)) {
            const int light = stepsDone++;
            showEffect(fx::light, lights[light], 0.15f);
            playSound(sound::finish1);
            // Lights 1, 3, 5 and 7 deal damage, with numbers at x 475, 505, 535 and 565. Adding
            // the light to the tag keeps the four apart.
            if (light % 2 == 1) dealAt({460 + 15 * light, groundY}, {}, skillDamage, DamageNumberTag + light);
        }
        hitActive = stepClock >= 0.1f && stepClock <= 1.6f;
        if (stepClock < 2.5f) return false;
        hitActive = true;
        showEffect(fx::lightPillar, lights[0]);
        playSound(sound::impact);
        nextPhase();
    } else if (in(Descending) && after(0.1f)) {
        // Multiplied before it is divided, so that only the last fraction is lost: 101 gives 151.
        hitAt(enemyHome, sound::finish2, skillDamage * 3 / 2);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1.5f);
}

bool Kanae::exe_ZEGEN() {
    enum { Condensing = releasedPhase, Bursting, Finishing };
    const auto condense = [] {
        Sprite& orb = showEffect(fx::lightOrb, enemyHome, 0.15f, Looping);
        orb.setScale(2);
        orb.setOpacity(0);
        // Lasts 0.3 + 2.5 = 2.8 s, the time that Condensing waits, so the orb is gone when the
        // blast appears. The two must be changed together.
        orb.run(sequence(sineInOut(fadeIn(0.3f)), exponentialIn(together(rotateBy(2.5f, 3600), scaleTo(2.5f, 0.5f))),
                         removeSelf()));
        playSound(sound::sky);
    };
    if (starting()) {
        CutInCreate();
        shout("全力で行きます！！");
    }
    if (!begin() || !lightSpell([] { showEffect(fx::halo, {505, 350}); }, 0.8f, condense)) return false;
    if (in(Condensing) && after(2.8f)) {
        showBlast(enemyHome, sequence(sineIn(scaleTo(2, 20)), sineInOut(fadeOut(1.5f))));
        shout("吹き飛べ！！");
        nextPhase();
    }
    if (in(Bursting)) {
        // Active for the first second only. The damage follows at 3.5 s, when the blast has grown
        // for 2 s and faded for 1.5 s.
        hitActive = stepClock < 1;
        if (!after(3.5f)) return false;
        dealAt(enemyHome, sound::finish2, skillDamage);
        nextPhase();
    }
    return in(Finishing) && windDown(0.5f, 1);
}
