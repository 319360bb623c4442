#pragma once

#include <optional>

#include "units/UnitTypes.h"

class Character;

// The robot's judgement in a duel. These are a player's rough sums, which draw no random numbers.

/// Whether the battle will end or help will come by itself, so that striking back is a waste.
bool mustOnlyHoldOut();
/// Whether the enemy's next moves could bring the hero down.
bool isInDanger(const Character& hero, const Character& enemy);
bool needsFirstAid(const Character& hero, const Character& enemy);
Posture wantedPosture(const Character& hero, const Character& enemy);
/// Whether the hero has the strength to last until a retreat is possible, and the SP to make it worth while.
bool isFitToAttack(const Character& hero, const Character& enemy);
/// Whether even a short duel might be the end of the unit.
bool isOutmatched(const Character& unit, const Character& opponent);
/// With the SP that the hero has now.
bool canFinishAtOnce(const Character& hero, const Character& enemy);
/// Whether fighting on would cost more than the hero has.
bool isHopeless(const Character& hero, const Character& enemy);

/// What a hero who holds back leaves of an enemy.
inline constexpr int spentEnemyHp = 45;
/// The slot of the skill to fire now.
std::optional<int> chooseSkill(const Character& hero, const Character& enemy, bool chaining, bool holdsBack);
