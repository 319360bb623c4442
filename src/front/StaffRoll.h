#pragma once

#include "toolkit/Screen.h"

/// The credits: a long roll with picture cards after the true ending, a short one after any other story.
/// They run twice as fast while a touch is held, and return to the title by themselves.
class StaffRoll : public Screen {
protected:
    void initShow() override;
    void entryTransitionFinished() override;
    void FrameMove() override;
    void onTouchBegan(const engine::Touch&) override { held_ = true; }
    void onTouchEnded(const engine::Touch&) override { held_ = false; }

private:
    float timer_ = 0;
    int stage_ = 0;
    bool held_ = false;
};
