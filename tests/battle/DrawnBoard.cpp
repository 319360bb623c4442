/*
 * Turns a text picture into a battle: draw removes the old units and walls off the whole grid,
 * then opens the drawn cells and adds a unit for each digit or letter.
 */
#include "battle/DrawnBoard.h"

#include "units/Monsters.h"
#include "units/Party.h"

namespace {

void addUnit(char sign, Cell cell) {
    const bool isHero = sign < 'a';
    // '3' gives hero slot 3, and 'c' gives enemy slot 2.
    const int slot = sign - (isHero ? '0' : 'a');
    const auto unit = Util::getCharacter(isHero ? UnitId::Sota + slot : MonsterId::Goblin);
    unit->formationNum = slot;
    unit->released = true;
    unit->tacticsPos = cell;
    unit->Hp = unit->HpMax = unit->Sp = unit->SpMax = 100;
    unit->aiType = AiType::Roaming;
    (isHero ? pGameEnv->playerCharacters[slot] : pGameEnv->enemyCharacters[slot]) = unit;
}

}  // namespace

Board DrawnBoard::draw(std::initializer_list<std::string_view> rows) {
    pGameEnv->playerCharacters = {};
    pGameEnv->enemyCharacters = {};
    for (auto& column : pBattleInfo->mapGrid) column.fill(1);
    // The first row is the top one, so y counts down: three rows get y 2, 1 and 0.
    for (int y = static_cast<int>(rows.size()); const std::string_view row : rows) {
        --y;
        for (int x = 0; x < std::ssize(row); ++x) {
            pBattleInfo->mapGrid[x][y] = row[x] == '#';
            if (row[x] != '#' && row[x] != '.') addUnit(row[x], {x, y});
        }
    }
    return currentBoard();
}
