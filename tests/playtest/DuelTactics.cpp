/*
 * Estimates a duel from the units' current values and answers the robot's questions: attack,
 * retreat, give first aid, or fire which skill. Nearly all answers rest on damageOf for one skill
 * and worstBlow for the enemy's strongest affordable one. Nothing is remembered between calls and
 * no unit is changed, so the functions may be asked in any order and as often as needed. Battles
 * that need only be survived are sorted out first by mustOnlyHoldOut.
 */
#include "playtest/DuelTactics.h"

#include <algorithm>
#include <cctype>

#include "battle/Board.h"
#include "catalog/SkillData.h"
#include "duel/DuelControls.h"
#include "state/BattleInfo.h"
#include "toolkit/Arithmetic.h"
#include "units/Character.h"

namespace {

/// As the skill's description tells it: "5Hit".
int hitsOf(int skillId) {
    // Only the digit right before "Hit" is read, and a 0 is taken as the end of 10: "5Hit" gives
    // (5 + 9) % 10 + 1 = 5, and "10Hit" gives (0 + 9) % 10 + 1 = 10. Without the mark, or from a
    // volume of 100, it counts as one hit.
    const std::string_view text = SkillData::getDescription(skillId);
    const std::size_t mark = text.find("Hit");
    return mark != std::string_view::npos && std::isdigit(text[mark - 1]) && SkillData::getVolume(skillId) < 100
               ? (text[mark - 1] - '0' + 9) % 10 + 1
               : 1;
}

int damageOf(const Character& user, int slot, const Character& target) {
    const int id = user.skillIds[slot];
    if (id == noSkill) return 0;
    // A piercing skill leaves the target's Dp out of the sum: Ap 500 gives 500 * 45 / 1500 = 15
    // against anyone.
    const bool pierces = SkillData::getEffectType(id) == SkillEffect::Piercing;
    const int physical = std::max(pierces ? user.Ap * 45 / 1500 : Util::BaseDamage(user.Ap, target.Dp), 2);
    const int magic = std::max(Util::BaseDamage(user.Mp * 3 / 2, target.Mp * 3 / 2), 3);
    const int volume = SkillData::getVolume(id, user.skillExp[slot]);
    switch (SkillData::getType(id)) {
    // Volume is a bonus in tenths here but a plain factor in tenths for magic: 3 hits of 20 at
    // volume 5 make 3 * 20 * 15 / 10 = 90. Mixed skills use the mean of both strengths. Skills of
    // other types yield 0, by which callers tell that they do no harm.
    case SkillType::Physical: return hitsOf(id) * physical * (10 + volume) / 10;
    case SkillType::Magic: return hitsOf(id) * magic * volume / 10;
    case SkillType::PhysicalMagic: return hitsOf(id) * (physical + magic) * volume / 20;
    default: return 0;
    }
}

int costOf(const Character& unit, int slot) {
    return SkillData::getNeedSp(unit.skillIds[slot], unit.skillExp[slot]);
}

/// Of the skills that the enemy can nearly afford.
int worstBlow(const Character& enemy, const Character& hero) {
    constexpr int spFromOneHit = 12;
    int worst = 0;
    for (int slot = 0; slot < skillSlots; ++slot) {
        // An enemy with 20 SP is also credited with skills that cost up to 32. The result is 0
        // when none of them does damage.
        if (costOf(enemy, slot) <= enemy.Sp + spFromOneHit) worst = std::max(worst, damageOf(enemy, slot, hero));
    }
    return worst;
}

std::optional<int> healOf(const Character& hero) {
    // Searches from the last slot, so the heal in the highest slot wins.
    for (int slot = skillSlots - 1; slot >= 0; --slot) {
        if (SkillData::getType(hero.skillIds[slot]) == SkillType::HealSelf) return slot;
    }
    return std::nullopt;
}

/// Only the window's first picture will do, since a tap takes two frames.
bool counterWindowOpens(const Character& enemy) {
    // With 10 attack frames this is frame 8; very short attacks fall back to frame 1.
    return enemy.animFrame == std::max(enemy.attackFrames - 2, 1);
}

}  // namespace

bool mustOnlyHoldOut() {
    const BattleKind kind = pBattleInfo->battleKind;
    return kind == BattleKind::UntilFourthTurn || (kind == BattleKind::Reunion && currentBoard().party.size() == 1);
}

bool isInDanger(const Character& hero, const Character& enemy) {
    // The larger limit counts, so a hero below half of HpMax is in danger however weak the enemy
    // is.
    return hero.Hp < std::max(worstBlow(enemy, hero) + 6 * Util::BaseDamage(enemy.Ap, hero.Dp), hero.HpMax / 2);
}

bool needsFirstAid(const Character& hero, const Character& enemy) {
    constexpr int hitsToSpare = 4;
    return hero.Sp >= firstAidCost &&
           hero.Hp < worstBlow(enemy, hero) + hitsToSpare * Util::BaseDamage(enemy.Ap, hero.Dp);
}

Posture wantedPosture(const Character& hero, const Character& enemy) {
    return mustOnlyHoldOut() || worstBlow(enemy, hero) > 0 || isInDanger(hero, enemy) ? Posture::Defensive
                                                                                      : Posture::Balanced;
}

bool isFitToAttack(const Character& hero, const Character& enemy) {
    if (mustOnlyHoldOut()) return false;
    // Easy prey has less than 90 HP left; against it a third of the SP is enough, and the hero
    // need not be at four fifths of HpMax.
    const bool easyPrey = enemy.Hp < 2 * spentEnemyHp && !isInDanger(hero, enemy);
    return (hero.Hp >= hero.HpMax * 4 / 5 && hero.Sp >= hero.SpMax * 3 / 5) || (easyPrey && hero.Sp >= hero.SpMax / 3);
}

bool isOutmatched(const Character& unit, const Character& opponent) {
    constexpr int hitsOfShortDuel = 16;
    return unit.Hp < hitsOfShortDuel * Util::BaseDamage(opponent.Ap, unit.Dp);
}

bool canFinishAtOnce(const Character& hero, const Character& enemy) {
    for (int slot = 0; slot < skillSlots; ++slot) {
        const int damage = damageOf(hero, slot, enemy);
        // The integer division gives whole casts: 50 SP at a cost of 20 allow 2, so a damage of 30
        // finishes an enemy with up to 60 HP.
        if (damage > 0 && damage * (hero.Sp / costOf(hero, slot)) >= enemy.Hp) return true;
    }
    return false;
}

bool isHopeless(const Character& hero, const Character& enemy) {
    if (mustOnlyHoldOut()) return true;
    return hero.Sp < hero.SpMax / 4 && enemy.Hp > 2 * spentEnemyHp &&
           (worstBlow(enemy, hero) > 0 || hero.Hp < hero.HpMax * 7 / 10);
}

std::optional<int> chooseSkill(const Character& hero, const Character& enemy, bool chaining, bool holdsBack) {
    const int sp = hero.Sp;
    const auto heal = hero.regenTime > 0 || chaining ? std::nullopt : healOf(hero);
    if (mustOnlyHoldOut()) {
        // When only holding out, the hero never attacks and heals only while battleElapsed is
        // below 1.
        const bool inGoodTime = pBattleInfo->battleElapsed < 1;
        return heal && inGoodTime && costOf(hero, *heal) <= sp ? heal : std::nullopt;
    }

    std::optional<int> thriftiest;
    std::optional<int> finisher;
    // Damage for each 100 SP: 60 damage for 20 SP yields 300.
    const auto yield = [&](int slot) { return 100 * damageOf(hero, slot, enemy) / std::max(costOf(hero, slot), 1); };
    for (int slot = 0; slot < skillSlots; ++slot) {
        const int damage = damageOf(hero, slot, enemy);
        // Compares with SpMax and not with the SP at hand, so the best skill may be one the hero
        // still has to save up for.
        if (damage == 0 || costOf(hero, slot) > hero.SpMax) continue;
        // In a chain three blows are reckoned with: at 100 HP a skill of 40 passes alone, leaving
        // 60, but is dropped in a chain.
        if (holdsBack && enemy.Hp - damage * (chaining ? 3 : 1) < spentEnemyHp) continue;
        if (!thriftiest || yield(slot) > yield(*thriftiest)) thriftiest = slot;
        const bool finishes = damage >= enemy.Hp && costOf(hero, slot) <= sp;
        if (finishes && (!finisher || costOf(hero, slot) < costOf(hero, *finisher))) finisher = slot;
    }
    // A finishing blow waits for no good moment and keeps no SP back, as the duel ends with it.
    if (finisher && !chaining) return finisher;

    const bool wounded = hero.Hp < hero.HpMax * 3 / 5;
    const auto wanted = heal && wounded ? heal : thriftiest;
    // SP is also first aid. The rest is best spent on skills, during which the enemy cannot strike.
    const bool nearlyWon = thriftiest && enemy.Hp < damageOf(hero, *thriftiest, enemy) * sp / costOf(hero, *thriftiest);
    // The SP for first aid is kept back unless the skill is itself a heal or the SP at hand would
    // nearly win the duel.
    const int reserve = wanted == heal || nearlyWon ? 0 : firstAidCost;
    if (!wanted || costOf(hero, *wanted) > sp - reserve) return std::nullopt;
    const bool goodMoment = chaining || wanted == heal || counterWindowOpens(enemy) || enemy.paralysisTime > 0;
    return goodMoment ? wanted : std::nullopt;
}
