/*
 * Builds a monster from its catalogue row and plays its attacks in the duel. The constructor
 * copies the row, then Initialize scales that copy by story progress and difficulty. SkillExe runs
 * once a frame, picks the routine for the skill in the slot and passes on its answer, which is
 * true once the skill is over. Phase, clock and damage live in the unit between frames, so a
 * routine does only what the current phase allows.
 */
#include "units/Enemy.h"

#include <fmt/core.h>

#include <algorithm>

#include "catalog/EffectData.h"
#include "catalog/Rows.h"
#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

constexpr int rinneSkill = 26;
constexpr int shootingStarSkill = 27;
/// The pose of a swing at which its effect appears; a rushing monster holds it.
constexpr int strikingPose = 2;

struct CommonSkill {
    int id;
    int effect;
    Color tint;
    std::string_view sound;  ///< The monster's own attack sound when empty.
};

constexpr Color red{255, 0, 0};
constexpr CommonSkill commonSkills[] = {
    {15, fx::claw, white},
    {16, fx::bite, white},
    {17, fx::impact, white},
    {18, fx::claw, red},
    {19, fx::bite, red},
    {20, fx::impact, red},
    {21, fx::fire, white, sound::impact},
    {22, fx::wind, white, sound::wind},
    {23, fx::quake, white, sound::finish5},
};

float strengthOn(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Normal: return 1.25f;
    case Difficulty::Hard: return 1.5f;
    case Difficulty::Carnage: return 2;
    default: return 1;
    }
}

// Each stat gets its own draw of 0 to 14. HpMax joins in only with Spread::All, and SpMax and Mp
// stay as the row has them.
Stats drawStats(const MonsterData& data) {
    constexpr int spread = 15;
    Stats stats = data.stats;
    if (data.spread == MonsterData::Spread::None) return stats;
    if (data.spread == MonsterData::Spread::All) stats.HpMax += Util::rand() % spread;
    for (int* stat : {&stats.Ap, &stats.Dp, &stats.Qp, &stats.Ep, &stats.Htp, &stats.Cp})
        *stat += Util::rand() % spread;
    return stats;
}

void dropStar(int index) {
    const Vec2 landing{265, 256};
    // The six indices used by exe_SHOOTINGSTAR give six different starting points; index 4 is
    // offset by (120, 80). An index has to stay below 10, or its tag passes LastSkillEffectTag.
    Sprite& star = addDuelSprite(landing + Vec2{80 + 40 * (index % 3), 80 + 40 * (index % 2)}, SkillEffectTag + index);
    star.setOpacity(0);
    star.run(EffectData::getEffectAction(fx::star, 0.1f, /*loop=*/true, false));
    star.run(sequence(delay(0.2f * static_cast<float>(index)), together(fadeIn(0.15f), moveTo(0.15f, landing)),
                      cueSound(sound::finish2), removeSelf()));
}

void showWheelOfRebirth() {
    if (Sprite* dark = Util::SetCreateSprite(*duelLayer(), blackPicture, layoutCenter, FullScreenPicture, 1, 0)) {
        // Lasts 0.4 + 2.5 + 0.1 = 3 seconds, in step with the after(3) at which exe_RINNE strikes.
        dark->run(sequence(fadeIn(0.4f), delay(2.5f), fadeOut(0.1f), removeSelf()));
    }
    addDuelSprite(playerHome, FullScreenPicture)
        .run(sequence(delay(0.7f), EffectData::getEffectAction(fx::rebirth, 0.15f, false, false), fadeOut(0.8f),
                      removeSelf()));
}

}  // namespace

Enemy::Enemy(const MonsterData& data) {
    characterId = data.unit;
    side = Side::Enemy;
    released = true;
    displayName = data.name;
    styleLabel = "モンスター";
    unitTexts[UnitText::FirstStrike] = unitTexts[UnitText::FirstStrike + 1] = "ウガァー";

    const std::string folder = fmt::format("Character/monster{}/", data.folder);
    battleSheetPath = folder + "monster.png";
    mapSheetPath = folder + "map_motion.png";
    facePath = folder + "monster_face1.png";
    battleFrameSize = data.cell;
    faceFocus = {100, 137};

    static_cast<Stats&>(*this) = drawStats(data);
    static_cast<AttackMotion&>(*this) = data.attack;
    Level = data.level;
    growthRates = data.growth;
    expReward = data.expReward;
    supportType = data.support;
    bossRank = data.rank;
    aiType = data.ai;
    moveRange = data.moveRange;
    // Zeros are skipped, so later skills move up: 15, 0, 18 fills slots 0 and 1, and the remaining
    // slots keep -1.
    std::ranges::copy_if(data.skills, skillIds.begin(), [](int id) { return id != 0; });
    dropItemIds = {data.drops[0].item, data.drops[1].item};
    dropRates = {data.drops[0].percent, data.drops[1].percent};
    Initialize();

    // Initialize has already drawn dropsFragment from the difficulty. The row can now overrule
    // that with never or always, or give a second chance that turns it on but not off.
    if (data.fragmentOneIn == MonsterData::never) dropsFragment = false;
    if (data.fragmentOneIn == MonsterData::always) dropsFragment = true;
    if (data.fragmentOneIn > MonsterData::always && Util::rand() % data.fragmentOneIn == 0) dropsFragment = true;
    // Has to follow Initialize, which fills Hp: with an HpMax of 400 the unit starts at 99.
    if (characterId == MonsterId::Golem) Hp = HpMax / 4 - 1;
}

// Works on the values already in the unit, so the row has to be copied first, and a second run
// would scale them again. The level-ups come before the multiplication, so difficulty multiplies
// the grown stats.
void Enemy::Initialize() {
    // What each whole step of the story's progress, and each whole step of strength above 1, is worth.
    constexpr int levelsPerProgress = 5;
    constexpr int expPerProgress = 60;
    constexpr float speedPerStrength = 20;
    constexpr float expPerStrength = 150;
    /// A fragment's chance is the strength above 1 in this many.
    constexpr int fragmentDraw = 10;

    if (bossRank != BossRank::Boss) {
        const auto progress = static_cast<int>(Util::getWorldProgress());
        for (int level = 0; level < levelsPerProgress * progress; ++level) LevelUp();
        expReward += expPerProgress * progress;
    }
    const float strength = strengthOn(pGameEnv->battleDifficulty);
    for (int* stat : {&HpMax, &SpMax, &Ap, &Dp, &Ep, &Htp, &Cp, &Mp, &Level}) {
        *stat = static_cast<int>(strength * static_cast<float>(*stat));
    }
    Hp = HpMax;
    Sp = 0;
    // Speed is raised by addition and capped, unlike the stats above: at strength 1.5, 95 + 10
    // ends at 100.
    Qp = std::min(Qp + static_cast<int>((strength - 1) * speedPerStrength), maxSpeed);
    expReward += static_cast<int>((strength - 1) * expPerStrength);
    // The draw, 0 to 9, must be below strength - 1. At 1.25, 1.5 and 2 alike only a 0 passes; at 1
    // nothing does.
    dropsFragment = strength - 1 > static_cast<float>(Util::rand() % fragmentDraw);
    Fighter::Reset();
}

// Unit 12 in slot 3 gives 300012, so monsters of one kind differ by slot. Ids have to stay below
// 100000 to keep the slots apart.
int Enemy::getSeqNum() const {
    return characterId + 100000 * formationNum;
}

std::shared_ptr<Sprite> Enemy::getFaceImage() {
    faceSprite = std::make_shared<Sprite>(frameOf(facePath));
    faceSprite->setScale(0.5f);
    return faceSprite;
}

void Enemy::swingFirstStrike(int index) {
    const int pose = std::min(index, attackFrames - 1);
    // A rushing monster holds pose 2 and its hit falls due once the swing goes beyond it. With
    // fewer than four attackFrames the pose cannot get that far.
    const bool lands = rushAttack && pose > strikingPose;
    setAnimation(lands ? strikingPose : pose);
    if (lands) {
        skillPhase = HitDue;
    } else if (in(WindingUp) && index == strikingPose) {
        createEffectSprite(attackEffectId, playerHome + Vec2{-5, 0}, SkillEffectTag, false, 0.05f, 1.5f);
        nextPhase();
    } else if (in(FirstEffectShown)) {
        createEffectSprite(attackEffectId, playerHome + Vec2{5, 0}, SkillEffectTag, true, 0.05f, 1.5f);
        PlayAttackSE(attackEffectId);
        nextPhase();
    }
}

bool Enemy::SkillExe(int slot) {
    // Checked before any routine runs, so a phase that never completes is still cut off.
    if (skillClock > skillTimeLimit) return finish();
    runningSkill = skillIds[slot];
    if (runningSkill == shootingStarSkill && characterId == MonsterId::Crystal) return exe_SHOOTINGSTAR();
    if (runningSkill == rinneSkill && characterId == MonsterId::God) return exe_RINNE();
    return rowWithId(commonSkills, runningSkill).effect == 0 || exe_BASE_ENEMYSKILL();
}

bool Enemy::exe_BASE_ENEMYSKILL() {
    enum { Swinging, Finishing };
    constexpr int heavyDamage = 81;
    if (!begin()) return false;
    if (in(Swinging)) {
        // The swing returns early until beat 2. On that frame the effect, the hit and the change
        // of phase come together, so none of them repeats.
        if (animFrame < attackFrames - 1) {
            setAnimation(std::min(beat(), rushAttack ? strikingPose : attackFrames - 1));
            if (beat() < strikingPose) return false;
            const CommonSkill& skill = rowWithId(commonSkills, runningSkill);
            showEffect(skill.effect, playerHome).setColor(skill.tint);
            skill.sound.empty() ? PlayAttackSE(attackEffectId) : playSound(skill.sound);
        }
        hitAt(playerHome, skillDamage < heavyDamage ? sound::finish1 : sound::finish2);
        nextPhase();
    }
    return windDown(1, 1.5f);
}

bool Enemy::exe_SHOOTINGSTAR() {
    enum { Launching, Falling, Finishing };
    if (starting()) {
        // Draws 100, 200, 300 or 400 whatever the monster's stats are; a guarding player takes 140
        // instead of 200.
        skillDamage = 100 * (Util::rand() % 4) + 100;
        if (GuardSkill()) skillDamage = static_cast<int>(static_cast<float>(skillDamage) * 0.7f);
    }
    if (!runClock()) return false;
    if (in(Launching)) {
        setAnimation(0);
        for (int star = 0; star < 6; ++star) dropStar(star);
        nextPhase();
    }
    if (in(Falling) && after(1)) {
        hitAt(playerHome, {});
        nextPhase();
    }
    return in(Finishing) && windDown(1, 1.5f);
}

bool Enemy::exe_RINNE() {
    enum { Darkening, Turning, Finishing };
    // The second outcome leaves the opponent 1 HP, taking 249 of 250. An opponent already at 1 HP
    // takes 0, which is shown as a miss below.
    if (starting()) skillDamage = Util::chance(80) ? fatalDamage : opponent().Hp - 1;
    if (!runClock()) return false;
    if (in(Darkening)) {
        setAnimation(0);
        showWheelOfRebirth();
        nextPhase();
    }
    if (in(Turning) && after(3)) {
        if (skillDamage != 0) {
            showNumber(skillDamage, playerHome, DamageNumberTag, NumberKind::Damage);
        } else {
            createMissSprite(playerHome, DamageNumberTag);
        }
        ExecuteSkillDamage(runningSkill, skillDamage);
        playSound(skillDamage != 0 ? sound::counter : sound::blood);
        nextPhase();
    }
    return in(Finishing) && windDown(1.5f, 1.5f);
}
