#pragma once

#include <memory>

#include "duel/BattleSubScreen.h"
#include "state/BattleInfo.h"
#include "toolkit/Screen.h"

class BattleMap;

/// The scene of a map battle, and of the prologue's tutorial duel. It owns the battle record and runs whichever
/// sub-screen the record's mode names: deployment, the grid map, a duel or the tutorial duel.
class GameBattleManager : public Screen {
public:
    /// Sets up a new battle, or takes the units as the autosave has left them.
    GameBattleManager();
    ~GameBattleManager() override;

    /// The sub-screen that is running, or null when it is no T.
    template <class T>
    T* subScreen() const {
        return dynamic_cast<T*>(activeScreen());
    }

private:
    void initShow() override;
    void FrameMove() override;
    bool acceptsTouches() const override { return false; }
    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;
    bool wheelTurned(engine::Vec2 scenePoint, float notches) override;
    void entryTransitionFinished() override;
    void exitTransitionStarted() override;

    /// Null between the request for another sub-screen and the change to it.
    BattleSubScreen* activeScreen() const;
    BattleSubScreen* listener() const { return leaving() ? nullptr : activeScreen(); }
    void enterMode();

    BattleInfo battle_;
    BattleSubMode lastMode_{};
    std::unique_ptr<BattleMap> map_;
    std::unique_ptr<BattleSubScreen> duel_;
    std::unique_ptr<BattleSubScreen> tutorialDuel_;
    std::unique_ptr<BattleSubScreen> deployment_;
};
