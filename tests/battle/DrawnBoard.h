#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>
#include <string_view>

#include "battle/Board.h"
#include "support/TestGame.h"
#include "units/Character.h"

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

inline Character& hero(int slot) {
    return *pGameEnv->playerCharacters[slot];
}

inline Character& enemy(int slot) {
    return *pGameEnv->enemyCharacters[slot];
}

/// A battle without a screen, for the tests of the rules.
class DrawnBoard : public testing::Test {
protected:
    DrawnBoard() { pBattleInfo = &battle; }
    ~DrawnBoard() override { pBattleInfo = nullptr; }

    /// Replaces the map and the units. The picture's lower-left corner is cell (0, 0), and all around it is wall.
    /// '#' is a wall, '0' to '7' the hero of that slot and 'a' onwards a goblin. Everyone has 100 HP and SP.
    static Board draw(std::initializer_list<std::string_view> rows);

    TestGame game;
    BattleInfo battle;
};
