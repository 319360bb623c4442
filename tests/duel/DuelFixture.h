#pragma once

#include <gmock/gmock.h>

#include "duel/BattleRealTime.h"
#include "state/BattleInfo.h"
#include "support/TestGame.h"
#include "units/Character.h"

/// Sota beside a tough goblin without skills, on the map of a resumed battle. Neither attacks by itself until a test
/// ends its wait, and every draw gives 99: no miss, no critical hit, no drop.
class DuelFixture : public testing::Test {
protected:
    static constexpr float forEver = 10000;
    static constexpr engine::Vec2 retreatButton{55, 390}, firstAidButton{180, 390};
    static constexpr engine::Vec2 pauseButton{37, 563}, speedButton{715, 571};
    static constexpr engine::Vec2 behindHero{100, 280}, beforeHero{600, 280};

    DuelFixture();

    static Character& addHero(int unit, Cell cell);
    static Character& addMonster(int unit, Cell cell);
    /// Teaches the hero its first `count` skills.
    void teach(int count);

    /// Orders the attack on the map, or ends the turn, and waits for the duel's first frame.
    void attack();
    void awaitAttack();
    /// Attacks and waits until the first strike is over.
    void fight();
    [[nodiscard]] bool reaches(RealTimePhase phase, float seconds = 30);
    /// Taps through the result until the map is back. Gives every text that was shown on the way.
    std::vector<std::string> leaveResult();

    static const BattleRealTime* duel();
    static RealTimePhase phase() { return duel()->phase(); }
    void tap(engine::Vec2 point) { game.tapAt(point.x, point.y); }
    /// Taps the button in this column of the upper row.
    void tapSkill(int column);
    bool heard(std::string_view sound);

    TestGame game;
    GameEnv_t& env = *pGameEnv;
    Character& hero = addHero(UnitId::Sota, {9, 9});
    Character& goblin;

private:
    void openMap();
};
