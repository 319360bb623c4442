#pragma once

#include "battle/Board.h"

/// How a battle stands.
struct Verdict {
    enum Outcome { Undecided, FinalFall, WipedOut, Won, StoryGoesOn };

    Outcome outcome = Undecided;
    int deathStory = 0;  ///< After a final fall.

    friend bool operator==(const Verdict&, const Verdict&) = default;
};

struct BattleState {
    Area area;
    BattleKind kind;
    int turnNumber;
    bool playersTurn;
};

Verdict judgeBattle(const Board& board, const BattleState& state);

/// Writes a won battle into the game record: pays its fragments, unless this battle has paid before, and marks the
/// fallen. It saves nothing.
void settleVictory(GameEnv_t& env, BattleInfo& battle);
