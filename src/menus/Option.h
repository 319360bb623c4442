#pragma once

#include "toolkit/Screen.h"

/// The settings screen. Changes count at once, and are saved on leaving.
class Option : public Screen {
protected:
    void initShow() override;
    void onBack() override;

private:
    int difficultyPressCount = 0;
};
