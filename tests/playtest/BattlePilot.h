#pragma once

#include "state/Cell.h"
#include "support/TestGame.h"

class BattleMap;
class BattleRealTime;

/// The robot's hand in a battle: on deployment, on the grid map and in a duel.
class BattlePilot {
public:
    explicit BattlePilot(TestGame& game) : game_(game) {}

    /// Does the next thing, if there is one to do.
    void act();

private:
    void giveOrders(const BattleMap& map);
    void fight(const BattleRealTime& duel);
    void panTo(const BattleMap& map, Cell cell);
    bool tapPicture(std::string_view picture);

    TestGame& game_;
    int walked_ = 0;  ///< By the acting hero, which shortens the move after a duel.
};
