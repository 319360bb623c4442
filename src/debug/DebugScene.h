#pragma once

#include "debug/StoryLabels.h"
#include "toolkit/Screen.h"

class DebugPage;

/// A developer's list of all stories, any of which can be played at once, with a switch for each hero's joining.
class DebugScene : public Screen {
protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void ClickedChangePage();
    void DispStoryList();
    void addHeroSwitches();

    std::map<int, std::string> storyTitles = storyLabels();
    int page = 1;
    DebugPage* contents_ = nullptr;
};
