/*
 * Answers who stands where and which cells are floor. currentBoard fixes the list of units when it
 * is called, but holds bare pointers and a reference to the map, so positions are read afresh at
 * each query and a board must not outlive the records behind it.
 */
#include "battle/Board.h"

#include <span>

#include "units/Character.h"

namespace {

Units inPlay(std::span<const std::shared_ptr<Character>> slots) {
    Units units;
    for (const auto& unit : slots) {
        if (unit && unit->released) units.push_back(unit.get());
    }
    return units;
}

}  // namespace

Units Board::everyone() const {
    Units units = party;
    units.insert(units.end(), enemies.begin(), enemies.end());
    return units;
}

// The fallen do not hold a cell.
Character* Board::getTacticsCharacterData(Cell cell) const {
    for (Character* unit : living(everyone())) {
        if (unit->tacticsPos == cell) return unit;
    }
    return nullptr;
}

// With 0 steps it gives the centre alone, if that is floor.
std::vector<Cell> Board::floorAround(Cell center, int steps) const {
    std::vector<Cell> cells;
    for (int dx = -steps; dx <= steps; ++dx) {
        for (int dy = -steps; dy <= steps; ++dy) {
            const Cell cell = center + Cell{dx, dy};
            if (distance(cell, center) <= steps && isFloor(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

Board currentBoard() {
    return {pBattleInfo->mapGrid, inPlay(pGameEnv->playerCharacters), inPlay(pGameEnv->enemyCharacters)};
}

Units living(Units units) {
    std::erase_if(units, [](const Character* unit) { return !unit->getAlive(); });
    return units;
}
