#pragma once

#include "duel/DuelCore.h"

/// The duel that closes the prologue. A very strong Sota fights a goblin and fires a chain by himself; the player only
/// watches, or after a first ending skips it. Making one replaces the tutorial pair of the game record.
class DemoBattle : public DuelCore {
public:
    DemoBattle();

    void initShow() override;
    void FrameMove() override;
    void ProcTouchesBegan(Touches) override {}
    void ProcTouchesMoved(Touches) override {}
    void ProcTouchesEnded(Touches touches) override;

private:
    void CreateBattle();
    void fireScriptedChain();
    void DecisionFrameMove();
    void shakeStage(bool shaking, int skillPower) override;

    engine::Node* skipButton_ = nullptr;
};
