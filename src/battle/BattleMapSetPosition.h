/*
 * Keeps the state of the deployment screen between its callbacks: Initialize resets the values,
 * initShow fills the node pointers, and touches then move state_ and picked_ along.
 */
#pragma once

#include <optional>

#include "duel/BattleSubScreen.h"
#include "state/Cell.h"

class Character;
class FieldView;
namespace engine {
class Node;
}

/// Deployment: before a new battle the player may move the heroes about within the map's zone.
class BattleMapSetPosition : public BattleSubScreen {
public:
    enum class State { Choosing, Placing, Leaving };

    void Initialize() override;
    void initShow() override;
    void deleteShow() override;
    void FrameMove() override;
    void ProcTouchesBegan(Touches touches) override;
    void ProcTouchesMoved(Touches touches) override;
    void ProcTouchesEnded(Touches touches) override;
    void ProcWheelTurned(float notches) override;

    State placementState() const { return state_; }
    /// Only while the screen is shown.
    const FieldView& field() const { return *field_; }

private:
    void InitTransitionFinish();
    void MovePlayerStartExe(Cell cell);
    void MovePlayerEndExe(Cell cell);
    void DispCharaStatus(Character* unit);
    void place(Cell cell);
    void leave();

    State state_ = State::Choosing;
    bool initialised_ = false;
    // Set on entering Placing and meaningful only there; it is not cleared after a move.
    Character* picked_ = nullptr;
    // The last valid cell of a running drag, empty until the drag has reached one.
    std::optional<Cell> draggedTo_;
    engine::Node* root_ = nullptr;
    FieldView* field_ = nullptr;
    engine::Node* endButton_ = nullptr;
};
