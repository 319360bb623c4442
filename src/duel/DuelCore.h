#pragma once

#include <vector>

#include "duel/BattleSubScreen.h"
#include "duel/DuelView.h"
#include "state/BattleInfo.h"

enum class RealTimePhase {
    Create,
    StartBattle,  ///< The pair slides in.
    Support,      ///< The banners pass.
    FirstAttack,
    Battling,
    Special,  ///< A skill runs, or a chain of them.
    Decision,
    Leave,  ///< The defeated enemy fades.
    WinResult,
    Escape,
    BackBattleMap,
    Stop,
};

/// What the duel and the tutorial duel have in common: the engaged pair trade blows by themselves, skills run one
/// after another, and the first to fall loses.
class DuelCore : public BattleSubScreen {
public:
    void Initialize() override;
    void deleteShow() override;

    RealTimePhase phase() const { return phase_; }

protected:
    explicit DuelCore(const DuelRules& rules) : rules_(rules) {}

    static Character& hero() { return *engagedPlayer(); }
    static Character& enemy() { return *engagedEnemy(); }
    /// One of `count` lines of the hero's, from number `first` on.
    static std::string_view drawLine(int first, int count);

    /// Readies the pair and builds the duel layer.
    void openStage(std::string_view stagePicture, bool withNumbers);
    void CharaStateReset();
    void CommonFrameMove();
    void BattlingFrameMove();
    /// Puts the duel into the skill phase. The hero's skills go through `ExeSkill`.
    void beginSpecial(Side user, int slot);
    void queueSkill(int slot);
    /// One frame of the first strike or of a skill.
    void SpecialFrameMove();
    /// True once the defeated enemy has had time to fade.
    bool LeaveFrameMove();
    static void heal(Character& unit, HpShare share);

    /// Starts a skill of the hero's, the first of a chain or a later one.
    virtual void ExeSkill(int slot);
    virtual void beforeEnemyAttack() {}
    /// In every battling frame in which no attack of the enemy's lands.
    virtual void enemyDecides() {}
    virtual void shakeStage(bool shaking, int skillPower) = 0;
    virtual void onChainAdvanced() {}
    virtual void onSpecialEnded(bool /*firstStrike*/) {}

    DuelView* view_ = nullptr;
    RealTimePhase phase_ = RealTimePhase::Create;
    DuelResult outcome_ = DuelResult::Retreated;
    Side specialUser_ = Side::Player;
    float battleClock_ = 0;

private:
    void attack(Character& attacker, Character& defender);
    void tickStatuses(Character& unit) const;
    /// When both are down, the fall of `first` counts.
    bool decideIfFallen(Side first);
    bool continueChain();
    void endSpecial();

    const DuelRules& rules_;
    int runningSkillSlot_ = 0;
    std::vector<int> chainQueue_;
    float leaveTimer_ = inactive;
};

/// Whether a clock that goes from one time to the other passes a whole second.
constexpr bool passesSecond(float from, float to) {
    return static_cast<int>(from) != static_cast<int>(to);
}
