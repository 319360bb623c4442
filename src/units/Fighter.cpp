/*
 * Keeps the clocks and phases of the skill a unit is performing. A skill function is called once a
 * frame: it runs skillClock through runClock or begin, moves skillPhase on, deals its hit through
 * hitAt or dealAt, and ends through windDown or finish, which clear the shared state for the next
 * skill. runningSkill has to be set before an amount is computed or dealt.
 */
#include "units/Fighter.h"

#include <algorithm>

#include "catalog/EffectData.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"

using namespace engine;

namespace {

constexpr float stillness = 1;

}  // namespace

void Fighter::Reset() {
    skillPhase = 0;
    skillClock = stepClock = windDownClock = 0;
    skillDamage = 0;
    hitActive = false;
    battlePos = side == Side::Player ? playerHome : enemyHome;
    battleRotation = 0;
    battleSprite->setOpacity(opaque);
    battleSprite->setFlippedX(side == Side::Enemy);
}

float Fighter::dt() {
    return pGameEnv->frameDelta;
}

Character& Fighter::opponent() const {
    return side == Side::Player ? *engagedEnemy() : *engagedPlayer();
}

bool Fighter::runClock() {
    skillClock += dt();
    return skillClock > stillness;
}

bool Fighter::begin() {
    // This comes before runClock, because starting() holds only while skillClock is still 0.
    if (starting()) skillDamage = computedAmount();
    return runClock();
}

// A clock of 1.35 with a period of 0.1 gives 0.35 / 0.1, so pose 3. During the stillness the
// result is held at 0.
int Fighter::beat(float period) const {
    return std::max(0, static_cast<int>((skillClock - stillness) / period));
}

void Fighter::enterPhase(int phase) {
    skillPhase = phase;
    stepClock = 0;
}

// Both this and ticks advance stepClock, so calling the two in one frame runs it at double speed.
// Time beyond `seconds` is dropped, not carried over.
bool Fighter::after(float seconds) {
    stepClock += dt();
    if (stepClock <= seconds) return false;
    stepClock = 0;
    return true;
}

int Fighter::ticks(float period) {
    stepClock += dt();
    return static_cast<int>(stepClock / period);
}

void Fighter::hitAt(Vec2 place, std::string_view sound, int amount, int tag) {
    hitActive = true;
    dealAt(place, sound, amount, tag);
}

void Fighter::dealAt(Vec2 place, std::string_view sound, int amount, int tag) {
    if (!sound.empty()) playSound(sound);
    createDamageSprite(amount, place, tag, /*guardCheck=*/true, NumberKind::Damage);
    ExecuteSkillDamage(runningSkill, amount);
}

bool Fighter::windDown(float calm, float end) {
    windDownClock += dt();
    if (windDownClock > calm) hitActive = false;
    return windDownClock > end && finish();
}

// Reset is virtual, so a hero's own fields are cleared as well.
bool Fighter::finish() {
    SkillReset();
    Reset();
    return true;
}

Sprite& Fighter::showEffect(int effect, Vec2 at, float frameSeconds, Ending ending) {
    Sprite& sprite = addDuelSprite(at, SkillEffectTag);
    sprite.run(EffectData::getEffectAction(effect, frameSeconds, ending == Looping, ending == Removed));
    return sprite;
}

bool Fighter::playFirstStrike(int leastDamage) {
    constexpr float windUp = 0.5f;
    runningSkill = firstStrikeSkill;
    if (starting()) skillDamage = std::max(computedAmount(), leastDamage);
    runClock();
    if (skillClock > windUp && skillPhase < HitDue) {
        // The hit waits for the last pose, not for the effects, so it comes even if a slow frame
        // skipped them.
        if (animFrame >= attackFrames - 1) {
            skillPhase = HitDue;
        } else {
            swingFirstStrike(static_cast<int>((skillClock - windUp) / secondsPerPose));
        }
    }
    if (skillPhase == HitDue) {
        hitAt(opponentHome(), sound::finish1);
        nextPhase();
    }
    return skillPhase == HitDealt && windDown(0.5f, 1);
}
