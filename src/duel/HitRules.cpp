/*
 * Resolves a normal attack in one pass and works out the experience for a duel's end.
 * CalculateDamage joins each unit to its side's support, tests for a miss, lets land find the
 * damage and spForHit the SP, and only then writes to the units. The helpers before that only
 * read, apart from gainSp. Random draws come in the order miss, reflection, spread, critical, SP,
 * so moving a step changes which roll it gets.
 */
#include "duel/HitRules.h"

#include <algorithm>

#include "state/BattleInfo.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Chance.h"
#include "toolkit/Progress.h"
#include "units/Character.h"

// Every product is cut to a whole number, and whether its factor is a float or a double is part of the rules.

namespace {

constexpr int mostDamage = 999999;
constexpr int spForMiss = 2;

/// A unit with its side's support.
struct Combatant {
    Character& unit;
    const SupportBonus& support;

    // The bonus is a percentage: a stat of 130 with a bonus of 15 gives 130 + 19 = 149, the 19.5
    // being cut.
    int supported(int Stats::*stat, int SupportBonus::*bonus) const {
        return unit.*stat + Util::times(unit.*stat, static_cast<float>(support.*bonus) / 100);
    }
    /// Only a hero is helped by the balanced posture.
    int poised(int value) const {
        return unit.side == Side::Player && unit.posture == Posture::Balanced ? Util::times(value, 1.1f) : value;
    }
    int byPosture(int value, float defensive, float offensive) const {
        if (unit.posture == Posture::Balanced) return value;
        return Util::times(value, unit.posture == Posture::Defensive ? defensive : offensive);
    }
};

bool misses(const Combatant& attacker, const Combatant& defender) {
    const int hit = attacker.poised(attacker.supported(&Stats::Htp, &SupportBonus::hit));
    const int evasion = defender.poised(defender.supported(&Stats::Ep, &SupportBonus::evasion));
    int base = defender.unit.evasionUpTime > 0 ? 50 : 0;
    // Focus replaces the 50 of raised evasion and does not add to it. An enemy's 200 simply means
    // the cap of 85.
    if (defender.unit.focusTime > 0) base = defender.unit.side == Side::Player ? 80 : 200;
    return Util::rand() % 100 <= std::clamp(base + std::max((evasion - hit) / 3, 0), 5, 85);
}

int damageBeforeChance(const Combatant& attacker, const Combatant& defender) {
    const int attack = attacker.byPosture(attacker.supported(&Stats::Ap, &SupportBonus::attack), 0.9f, 1.15f);
    const int defence = defender.byPosture(defender.supported(&Stats::Dp, &SupportBonus::defence), 1.3f, 0.9f);
    int damage = Util::BaseDamage(attack, defence);
    // Always the player's side first, and each step is cut, so the order shows in the result. With
    // both focused and 100 damage, a hero's attack goes 150, then 100; an enemy's goes 66, then
    // 99.
    for (const Side side : {Side::Player, Side::Enemy}) {
        const bool attacking = attacker.unit.side == side;
        if ((attacking ? attacker : defender).unit.focusTime <= 0) continue;
        damage = static_cast<int>(attacking ? damage * 1.5 : damage / 1.5);
    }
    if (attacker.unit.berserkTime > 0) damage *= 2;
    return attacker.unit.attackUpTime > 0 ? Util::times(damage, 1.5) : damage;
}

Hit land(const DuelRules& rules, const Combatant& attacker, const Combatant& defender) {
    // Reflection is settled first and leaves out support, posture, spread and critical: the
    // attacker's own attack meets its own defence.
    if (defender.unit.reflectTime > 0 && Util::chance(50)) {
        return {.damage = Util::BaseDamage(attacker.unit.Ap, attacker.unit.Dp), .reflected = true};
    }
    int damage = damageBeforeChance(attacker, defender);
    damage += Util::rand() % (rules.fixedSpread > 0 ? rules.fixedSpread : damage / 5 + 1);
    // Posture weighs only the support's part, not the base of 15: a support of 20 in the offensive
    // posture gives 22 + 15, or 37 in 100.
    const bool critical = Util::rand() % 100 < attacker.byPosture(attacker.support.critical, 1, 1.1f) + 15;
    return {.damage = std::min(critical ? 2 * damage : damage, mostDamage), .critical = critical};
}

int spForHit(const DuelRules& rules, const Combatant& attacker, const Character& defender) {
    const Character& unit = attacker.unit;
    const int charge = std::max(attacker.supported(&Stats::Cp, &SupportBonus::charge), 0);
    const int lucky = charge / rules.chargePerLuckySp;
    // With duelRules a charge of 120 gives 6 points, 2 of them lucky: 6 - 2 + 1 plus 0 to 2, so 5
    // to 7. mostSp limits this roll only; focus and posture below can go beyond it.
    int sp = std::clamp(charge / rules.chargePerSp - lucky + 1 + Util::rand() % (lucky + 1), 1, rules.mostSp);
    if (rules.paralysisCutsSp && unit.side == Side::Player && defender.paralysisTime > 0) sp -= Util::times(sp, 0.6f);
    if (unit.focusTime > 0) sp = Util::times(sp, 1.5f);
    if (unit.posture == Posture::Offensive) sp += std::clamp(Util::times(sp, 0.1f), 1, 10);
    if (unit.posture == Posture::Defensive) sp -= std::clamp(Util::times(sp, 0.05f), 1, 10);
    return std::max(sp, 1);
}

void gainSp(Character& unit, int sp) {
    unit.Sp = std::min(unit.Sp + sp, unit.SpMax);
}

int hpPerExperience() {
    return std::clamp(static_cast<int>(Util::getWorldProgress()), 0, 10) + 10;
}

int earned(int exp) {
    return std::max(exp, 0) * (pGameEnv->debugExpTriple ? 3 : 1);
}

}  // namespace

int HpShare::of(const Character& unit) const {
    // With 4 percent and a cap of 40, an HpMax of 510 gives 20 and one of 1500 gives 40.
    return std::min(Util::times(unit.HpMax, static_cast<float>(percent) / 100), cap);
}

Hit CalculateDamage(const DuelRules& rules, const BattleInfo& battle, Character& attacker, Character& defender) {
    const auto withSupport = [&](Character& unit) {
        return Combatant{unit, unit.side == Side::Player ? battle.playerSupport : battle.enemySupport};
    };
    if (rules.canMiss && misses(withSupport(attacker), withSupport(defender))) {
        gainSp(attacker, spForMiss);
        return {};
    }
    const Hit hit = land(rules, withSupport(attacker), withSupport(defender));
    // Drawn for a reflected hit too, though the attacker then gains nothing.
    const int sp = spForHit(rules, withSupport(attacker), defender);
    Character& hurt = hit.reflected ? attacker : defender;
    hurt.Hp = std::max(hurt.Hp - hit.damage, 0);
    if (!hit.reflected) gainSp(attacker, sp);
    return hit;
}

int experienceForWin(const Character& hero, const Character& enemy, int enemyStartHp) {
    const float worth = static_cast<float>(enemy.expReward) / (static_cast<float>(hero.Level) * 0.7f);
    // Both parts are cut separately. At 10 HP a point, 300 HP and a reward of 75 at level 10 give
    // 30 + 10 = 40. The hero's level must be above 0.
    return earned(enemyStartHp / hpPerExperience() + static_cast<int>(worth));
}

int experienceForRetreat(int enemyHpLost) {
    // The 3 points come even if the enemy lost nothing; if it ended with more HP than it began
    // with, earned stops the sum at 0.
    return earned(enemyHpLost / hpPerExperience() + 3);
}
