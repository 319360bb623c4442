#pragma once

#include <vector>

#include "state/Cell.h"

class Character;

// The robot's judgement on the grid map of the running battle.

/// The healer, while she should practise, or null: a monster that holds its ground leaves her all the time in the
/// world, and every cure teaches her something. Those who join later begin near the party's average level, so they gain
/// too.
const Character* trainee();
/// Whether no enemy can reach the hero in its next turn.
bool isSafe(const Character& hero);
bool canUseMapSkill(const Character& hero);

/// What a hero moves for.
enum class Aim { Act, Withdraw };

/// Null when all have acted.
const Character* nextToAct();
/// The best of `cells`. Each `whim` weighs them a little differently, so that a turn played again goes another way.
Cell destinationOf(const Character& hero, const std::vector<Cell>& cells, Aim aim, int whim);
/// On whom the hero should use their first map skill from where they stand, if on anybody.
const Character* mapSkillTarget(const Character& hero);
/// The enemy to attack from where the hero stands, if any.
const Character* duelTarget(const Character& hero);
/// An enemy's defeat teaches a novice far more than a veteran.
bool leavesLastBlowToOthers(const Character& hero);
