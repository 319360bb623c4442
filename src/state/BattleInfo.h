#pragma once

#include <array>
#include <string>

#include "state/Cell.h"
#include "state/GameEnv.h"

enum class DuelResult { None = -1, Retreated, EnemyFell, PlayerFell };

enum class BattleKind {
    Ordinary,
    Story,
    UntilWounded,     ///< The story goes on once the enemies have lost enough hit points.
    UntilFourthTurn,  ///< The story goes on at the fourth player turn.
    Reunion,          ///< An absent companion comes back each turn.
    Last,
    SpecialEncounter,
};

/// One side's bonuses in a duel, in percent. Negative ones are penalties.
struct SupportBonus {
    int attack = 0;
    int defence = 0;
    int speed = 0;
    int evasion = 0;
    int hit = 0;
    int charge = 0;
    int critical = 0;
    int magic = 0;

    friend bool operator==(const SupportBonus&, const SupportBonus&) = default;
};

/// A rectangle of cells, both corners included.
struct CellZone {
    Cell min;
    Cell max;

    constexpr bool contains(Cell c) const { return c.x >= min.x && c.x <= max.x && c.y >= min.y && c.y <= max.y; }
};

/// Indexed [x][y]; 0 is floor and anything else cannot be entered.
using Terrain = std::array<std::array<int, gridSize>, gridSize>;

constexpr bool isFloor(const Terrain& terrain, Cell cell) {
    return cell.onGrid() && terrain[cell.x][cell.y] == 0;
}

/// What the screens of one battle scene and the units' skills share. It is never saved.
struct BattleInfo {
    BattleSubMode mode{};
    BattleKind battleKind = BattleKind::Ordinary;
    int turnNumber = 0;  ///< 0 during the opening enemy phase.
    int dreamFragmentsGot = 0;

    // The map
    Terrain mapGrid{};
    CellZone deployZone;
    std::array<Cell, partySize> partyStartCells{};
    std::array<Cell, maxEnemies> enemyStartCells{};

    // The duel
    int playerIndex = 0;
    int enemyIndex = 0;
    bool enemyStarted = false;
    DuelResult result = DuelResult::None;  ///< None again once the grid map has dealt with it.
    SupportBonus playerSupport;
    SupportBonus enemySupport;
    bool counterFlag = false;  ///< The running skill was fired inside the counter window.
    int comboCount = 0;        ///< Skills in the chain,
    int comboIndex = 0;        ///< and the next of them to run.
    std::string shoutText;     ///< A line that the running skill wants its user to say.
    float battleElapsed = 0;
};

/// Owned by the battle scene, and null outside one.
inline BattleInfo* pBattleInfo = nullptr;
