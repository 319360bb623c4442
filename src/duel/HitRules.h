#pragma once

#include <limits>

class Character;
struct BattleInfo;

/// A share of a unit's maximum hit points.
struct HpShare {
    int percent;
    int cap = std::numeric_limits<int>::max();

    int of(const Character& unit) const;
};

/// The numbers in which the duel and the tutorial duel differ.
struct DuelRules {
    bool canMiss;
    int fixedSpread;  ///< Damage rises by less than this; with 0, by up to a fifth of itself.
    int chargePerSp;
    int chargePerLuckySp;  ///< So much charge makes one of those points a matter of chance.
    int mostSp;
    bool paralysisCutsSp;
    bool heroCriesOut;  ///< At a critical hit from the enemy.
    // Once a second
    HpShare regeneration;
    HpShare poison;
    HpShare heroFocus;
    HpShare enemyFocus;
};

inline constexpr DuelRules duelRules{.canMiss = true,
                                     .fixedSpread = 0,
                                     .chargePerSp = 20,
                                     .chargePerLuckySp = 50,
                                     .mostSp = 22,
                                     .paralysisCutsSp = true,
                                     .heroCriesOut = true,
                                     .regeneration = {4, 40},
                                     .poison = {1, 13},
                                     .heroFocus = {1, 60},
                                     .enemyFocus = {6, 60}};
inline constexpr DuelRules tutorialRules{.canMiss = false,
                                         .fixedSpread = 3,
                                         .chargePerSp = 18,
                                         .chargePerLuckySp = 25,
                                         .mostSp = 25,
                                         .paralysisCutsSp = false,
                                         .heroCriesOut = false,
                                         .regeneration = {4},
                                         .poison = {3},
                                         .heroFocus = {6},
                                         .enemyFocus = {6}};

struct Hit {
    int damage = 0;  ///< 0 is shown as a miss.
    bool critical = false;
    bool reflected = false;  ///< The attacker took the damage.

    friend bool operator==(const Hit&, const Hit&) = default;
};

/// Resolves one normal attack and applies it to the HP and SP of both units.
Hit CalculateDamage(const DuelRules& rules, const BattleInfo& battle, Character& attacker, Character& defender);

/// For a win against an enemy that began the duel with so many hit points, and for a retreat from one that lost so
/// many.
int experienceForWin(const Character& hero, const Character& enemy, int enemyStartHp);
int experienceForRetreat(int enemyHpLost);
