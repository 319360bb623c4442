#pragma once

#include "battle/EnemyTurn.h"
#include "battle/HeroOrders.h"
#include "battle/ItemOrders.h"
#include "battle/MapSkillOrders.h"
#include "battle/MapStage.h"
#include "battle/TurnChange.h"
#include "duel/BattleSubScreen.h"

/// The grid on which the party and the enemies take turns. It hands each touch to the collaborator whose phase it is,
/// and at intervals checks whether the battle or the turn is over and lets an enemy take its next step.
/// Every battle, a resumed one too, opens with an enemy turn in which no enemy has an action.
class BattleMap : public BattleSubScreen {
public:
    void Initialize() override;
    void initShow() override;
    void FrameMove() override;
    void ProcTouchesBegan(Touches touches) override;
    void ProcTouchesMoved(Touches touches) override;
    void ProcTouchesEnded(Touches touches) override;
    void ProcWheelTurned(float notches) override;
    /// The return from a duel.
    void ProcBackScene();

    BattleMapPhase battlePhase() const { return stage_.battlePhase; }
    TurnSide turnSide() const { return stage_.turnSide; }
    /// The hero who is acting, or null.
    const Character* selected() const { return stage_.selected; }
    const FieldView& field() const { return stage_.field; }
    const StatusCorner& status() const { return stage_.status; }

private:
    void InitTransitionFinish();
    void showFragmentCount() const;
    void DrawTutorialIcon() const;
    void tintFigures() const;
    void poll();
    void checkEnd();
    void advanceTurn();
    void startVictory();
    /// The victory waits for a tap, and says so.
    void showTapPrompt() const;
    bool takesGestures() const;
    bool offerSkip(engine::Vec2 point) const;
    void tapInPlayersTurn(engine::Vec2 point);

    MapStage stage_;
    MapSkillOrders skills_{stage_};
    HeroOrders heroes_{stage_, skills_};
    ItemOrders items_{stage_};
    EnemyTurn enemies_{stage_};
    TurnChange turns_{stage_};
    bool initialised_ = false;
    bool touchLive_ = false;  ///< The finger came down on the map itself, so that its moves and its release count.
};
