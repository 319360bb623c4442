#pragma once

#include "toolkit/Screen.h"

/// One picture and a jingle. It takes no input, and returns to the title by itself.
class GameOver : public Screen {
protected:
    void initShow() override;
    void entryTransitionFinished() override;
    void FrameMove() override;
    bool acceptsTouches() const override { return false; }

private:
    float timer_ = 0;
};
