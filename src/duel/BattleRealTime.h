#pragma once

#include "duel/DuelControls.h"
#include "duel/DuelCore.h"
#include "duel/SkillBar.h"

class DuelResultPanel;

/// The duel in which a contact on the grid is fought out. The player fires and chains skills, changes posture, gives
/// first aid, pauses or retreats; the outcome goes into the battle record.
class BattleRealTime : public DuelCore {
public:
    BattleRealTime() : DuelCore(duelRules) {}

    void Initialize() override;
    void initShow() override;
    void FrameMove() override;
    void ProcTouchesBegan(Touches touches) override;
    void ProcTouchesMoved(Touches touches) override;
    void ProcTouchesEnded(Touches touches) override;

    /// Only while the duel is shown.
    const SkillBar& skillBar() const { return *skills_; }

private:
    // The phases
    void CreateBattle();
    void StartFirstAttack();
    void DecisionFrameMove();
    void ResultFrameMove(int firstLine);
    void refreshControls() const;
    void endFighting();

    // The player's orders
    void useControl(Control control);
    void tapSkill(int slot);
    void tapField(engine::Vec2 point);
    void ExeRest();
    void PositionSwitch(Character& unit, int steps);

    void ExeSkill(int slot) override;
    void beforeEnemyAttack() override;
    void enemyDecides() override;
    void shakeStage(bool shaking, int skillPower) override;
    void onChainAdvanced() override { chips_->advance(); }
    void onSpecialEnded(bool firstStrike) override;
    void showSkillName(int skillId) const;

    SkillBar* skills_ = nullptr;
    ChainChips* chips_ = nullptr;
    DuelControls* controls_ = nullptr;
    PostureMarks* postures_ = nullptr;
    DuelResultPanel* result_ = nullptr;
    int enemyStartHp_ = 0;
    int gainedExp_ = 0;
    int comboSpPool_ = 0;  ///< The SP that the running skill and the queued ones leave.
    int pauseBgmIndex_ = 0;
    float inputCooldown_ = 0;
    bool enemyPostureArmed_ = false;
};
