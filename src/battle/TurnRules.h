#pragma once

#include "battle/Board.h"

// What the passing of turns does to the units.

/// What a unit has just recovered.
struct Gain {
    const Character* unit;
    int hp;
    int sp;
};

/// The first living unit with an action left, or null.
Character* firstToAct(const Units& side);
/// One action, one map skill, and the rest at the turn's end unless the unit stirs.
void renewTurn(Character& unit);

/// At the end of the player's turn, for the heroes who rested or are rallying.
std::vector<Gain> recoverAtTurnEnd(const Board& board);
/// For the heroes who looked on while `fighter` duelled for so many seconds.
std::vector<Gain> recoverAfterDuel(const Board& board, const Character& fighter, float seconds);

/// Brings the absent hero of the highest level into the running battle, in full health. Null when nobody comes.
Character* bringBackCompanion();
