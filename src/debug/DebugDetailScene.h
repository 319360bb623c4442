#pragma once

#include <string_view>

#include "toolkit/Screen.h"

class DebugPage;

/// A developer's screen that changes the party, the items and the balance, turns the battle's switches, and starts any
/// battle.
class DebugDetailScene : public Screen {
protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void entryTransitionFinished() override;
    void onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void DispText();
    void addGameState();
    void addSwitches();
    void addSimulator();
    /// `step` is given -1 or +1.
    void addStepper(std::string_view caption, std::string_view value, engine::Color color, int top,
                    const std::function<void(int)>& step);
    void startBattle() const;

    int battleIndex = 0;
    int worldProgress = 0;
    int locationIndex = 0;  ///< An area; 0 leaves the choice to the battle.
    DebugPage* page_ = nullptr;
};
