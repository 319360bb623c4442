#pragma once

#include <optional>

#include "battle/BattleMap.h"
#include "battle/DrawnBoard.h"

/// The real game's battle, played by touches. It starts out as the first night's: four heroes and two goblins at the
/// school, and a player who has seen the tutorials.
class PlayedBattle : public testing::Test {
protected:
    PlayedBattle() { launch(); }

    /// Starts the game anew, on the same store.
    void launch();
    void deploy();
    void finishDeploying();
    /// Plays up to the first player turn.
    void begin();

    static const BattleMap* map();
    static BattleMapPhase phase() { return map()->battlePhase(); }
    /// These two fail the test when the wait is in vain.
    void await(BattleMapPhase wanted);
    void awaitTurn(int number);

    static engine::Vec2 pointOf(Cell cell);
    void tapCell(Cell cell) { game->tap(pointOf(cell)); }
    void tapPicture(std::string_view picture);
    /// Picks the hero, walks it there and waits for its commands.
    void move(const Character& unit, Cell destination);
    void command(std::string_view picture);
    void endTurn();
    /// Waits for the duel that is about to begin, and ends it at once in this way.
    void decideDuel(DuelResult result, float seconds = 0);
    void leaveVictory();

    std::shared_ptr<engine::SettingsStore> store = std::make_shared<MemoryStore>();
    std::optional<TestGame> game;
};
