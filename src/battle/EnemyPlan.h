#pragma once

#include <optional>

#include "battle/MoveSearch.h"

struct EnemyPlan {
    Cell destination;
    PathCode path = MoveSearch::ownCell;
    Character* target = nullptr;  ///< Null when it only approaches or flees.
};

/// What an enemy does with its action; none when it passes. It draws for the flight and for the choice of the target
/// even where the answer cannot matter.
std::optional<EnemyPlan> planEnemyAction(const Board& board, const Character& enemy);
