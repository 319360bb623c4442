#pragma once

#include <span>

#include "engine/Input.h"

/// The fingers of one touch event; never empty. Only the first drives taps.
using Touches = std::span<const engine::Touch>;

/// One of the screens that take turns within the battle scene. It draws on the current scene, and hands over by
/// writing another sub-mode into the battle record or by requesting another scene.
class BattleSubScreen {
public:
    BattleSubScreen() = default;
    BattleSubScreen(const BattleSubScreen&) = delete;
    BattleSubScreen& operator=(const BattleSubScreen&) = delete;
    virtual ~BattleSubScreen() = default;

    /// Resets the state. It is called once as the scene opens, before anything is shown, and again after `initShow`
    /// whenever the scene changes over to a duel.
    virtual void Initialize() = 0;
    virtual void initShow() = 0;
    virtual void deleteShow() {}
    virtual void FrameMove() = 0;

    /// Touches arrive even while a popup is open.
    virtual void ProcTouchesBegan(Touches touches) = 0;
    virtual void ProcTouchesMoved(Touches touches) = 0;
    virtual void ProcTouchesEnded(Touches touches) = 0;
    virtual void ProcWheelTurned(float /*notches*/) {}

    virtual void ProcEnterTransitionDidFinish() {}
    virtual void ProcExitTransitionDidStart() {}
};

/// The node under which the grid map blacks out for a duel. The duel removes it from the current scene.
inline constexpr int duelCurtainTag = 9000;
