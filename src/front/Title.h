#pragma once

#include "engine/Runtime.h"
#include "toolkit/Screen.h"

/// The main menu, with the balance of dream fragments and the messages that wait for the player.
class Title : public Screen {
public:
    /// Starts a play-through at the prologue. A new game plus keeps the party and counts one more clear.
    static void GameStartExe(bool newGamePlus);
    /// Plays one story outside any play-through. It ends in the collection.
    static void replayStory(int storyId);

protected:
    void initShow() override;
    void entryTransitionFinished() override;
    void exitTransitionStarted() override;
    void FrameMove() override;
    bool acceptsTouches() const override;
    void onTouchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void onBack() override;

private:
    void addDebugButtons();
    void downloadRecords();
    void showAdverts();
    void poll();

    engine::HttpCall download_;
    float logoOpacity_ = 0;
    float pollTimer_ = 0;
    bool rewardPollDone_ = false;
    bool bannerShown_ = false;
    bool recordsImported_ = false;
};
