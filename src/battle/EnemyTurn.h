#pragma once

#include "battle/MapStage.h"

/// Plays the enemies' actions on the map, a step at each of the map's checks.
class EnemyTurn {
public:
    explicit EnemyTurn(MapStage& stage) : stage_(stage) {}

    /// The next step of this enemy: plan and walk, take aim, or attack.
    void EnemyTurnAI(Character& enemy);

private:
    void setOut(Character& enemy);
    void takeAim(Character& enemy);

    MapStage& stage_;
    const Character* target_ = nullptr;
};
