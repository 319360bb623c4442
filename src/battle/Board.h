#pragma once

#include <vector>

#include "state/BattleInfo.h"

using Units = std::vector<Character*>;

/// The ground of a battle and everyone who takes part in it, fallen or not, each side in the order of its slots.
/// The rules of the grid read nothing else.
struct Board {
    const Terrain& terrain;
    Units party;  ///< Without those who have not joined.
    Units enemies;

    /// The party first.
    Units everyone() const;
    bool isFloor(Cell cell) const { return ::isFloor(terrain, cell); }
    /// The living unit on a cell, or null.
    Character* getTacticsCharacterData(Cell cell) const;
    bool isFree(Cell cell) const { return isFloor(cell) && !getTacticsCharacterData(cell); }
    /// The floor cells at most `steps` away, whatever lies between: column by column from the left, each from below.
    std::vector<Cell> floorAround(Cell center, int steps) const;
};

/// The board of the running battle.
Board currentBoard();
Units living(Units units);
