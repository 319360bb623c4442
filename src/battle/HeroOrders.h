#pragma once

#include <optional>

#include "battle/MapStage.h"

class MapSkillOrders;

/// A hero's action as the player directs it: the pick, the walk, the command, the choice of an enemy, and the second
/// move after a duel. Each handler serves one phase, and takes a point of the scene.
class HeroOrders {
public:
    HeroOrders(MapStage& stage, MapSkillOrders& skills) : stage_(stage), skills_(skills) {}

    void MovePlayerStartExe(engine::Vec2 point);
    void MovePlayerEndExe(engine::Vec2 point);
    void ReMoveEndExe(engine::Vec2 point);
    void CommandExe(engine::Vec2 point);
    void CommandExeAttack(engine::Vec2 point);

    void dragGhost(engine::Vec2 point);
    /// Walks the hero to where the ghost was dragged, if it was.
    void dropGhost();
    /// After a duel that a hero began: the second move if steps are left, or else the others' recovery.
    void resumeAfterDuel();

private:
    void inspect(Character& unit);
    void select(Character& hero, int range);
    void offerSecondMove();
    void walkTo(Cell cell);
    void chooseTarget();
    void aimAt(Character& enemy);
    void cancelMove();
    void stay();
    void release();
    void BattleTimeRecover(const Character& fighter);

    MapStage& stage_;
    MapSkillOrders& skills_;
    MoveSearch moves_;  ///< Of the selected hero.
    Cell moveOrigin_;
    std::optional<Cell> draggedTo_;
    int remainingMove_ = 0;
    int reMoveRange_ = 0;
    const Character* target_ = nullptr;
};
