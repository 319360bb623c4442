#pragma once

#include <functional>
#include <memory>

#include "battle/CommandMenu.h"
#include "battle/FieldView.h"
#include "battle/MapPhase.h"
#include "battle/MoveSearch.h"
#include "battle/StatusCorner.h"

/// What the grid map's collaborators share: its phase, its field and windows, and the steps that both sides take.
class MapStage {
public:
    MapStage();

    /// Whether the victory has begun or another scene is requested. From then on nothing else may set the phase.
    bool decided() const;
    /// Whether the player has the turn and no popup, tutorial or skill list is in the way.
    bool takesOrders() const;
    /// In these phases the player may open the items or end the turn.
    bool betweenActions() const;

    /// Lights where a unit can go and what it threatens from there.
    void showRanges(const Character& unit);
    void DispAttackRange(const Character& unit);
    /// Takes the ghost, the cursor and the lights off the field.
    void clearMarks();
    /// Opens the command menu of the selected hero.
    void DispCommand();
    void showSideMenu(bool shown) const;

    /// The unit is on its new cell at once, while its figure walks there.
    void setCharaMovement(Character& unit, Cell destination, PathCode path, std::function<void()> onArrival);
    void EndCharaTurnAction(Character& unit);
    /// Uses up the starter's action and hands over to the duel.
    void BattleStart(Character& starter, const Character& other);
    /// Fades a defeated unit out, holding the map in the animating phase meanwhile.
    void MapDeletingDirection(const Character& unit, std::function<void()> onGone);

    const std::shared_ptr<engine::Node> root;  ///< Holds the whole screen. Its own space is the layout's.
    FieldView& field;
    CellCursor& targetCursor;
    CommandMenu& commands;
    StatusCorner status;

    BattleMapPhase battlePhase = BattleMapPhase::EnemyPlanning;
    TurnSide turnSide = TurnSide::Opening;
    Character* selected = nullptr;         ///< The hero who is acting.
    Character* afterBattleUnit = nullptr;  ///< The hero who is making a second move.
    float endCheckTimer = 0;
    bool fastForward = false;  ///< A finger is down during the enemy's turn.
    bool itemUseAvailable = true;

private:
    void CallfuncSceneChangeBattle();
};
