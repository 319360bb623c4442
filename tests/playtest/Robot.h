#pragma once

#include <set>
#include <string>

#include "playtest/BattlePilot.h"
#include "support/TestGame.h"

class GameStory;

/// A player who reads the game's state and changes it by touches alone. It keeps no plan that could go stale: it can
/// take over on any screen, in any state.
class Robot {
public:
    /// What the robot remembers from one launch of the game to the next.
    struct Diary {
        std::set<int> storiesRead;
        int battles = 0;
        int loads = 0;
        int savedAtStory = -1;
        int loadsOfThatSave = 0;
        bool resumesBattle = false;  ///< The next load is of the autosave.
        bool startsOver = false;     ///< The title leads to a new game, whatever has been saved.
        bool trains = false;         ///< See BattlePilot::Habits.
        bool newcomer = false;       ///< See BattlePilot::Habits.
        bool onlyWatches = false;    ///< See BattlePilot::Habits.
        bool heedsAdvice = false;    ///< See BattlePilot::Habits.
    };

    Robot(TestGame& game, Diary& diary)
        : game_(game),
          diary_(diary),
          battle_(game, {.whim = diary.loads,
                         .trains = diary.trains,
                         .newcomer = diary.newcomer,
                         .onlyWatches = diary.onlyWatches,
                         .heedsAdvice = diary.heedsAdvice}) {}

    /// Does the next thing, which takes a frame or a few. Fails when the game has stood still for too long, or has
    /// asked for a resource that is not there.
    void act();
    /// Plays until the game has moved on `steps` times.
    void playOn(int steps);

private:
    void nextMove();
    bool answerWindows();
    /// A message window's rows break as the texts that the content check measures do.
    void checkMessage();
    void onTitle();
    void onLoadScreen();
    void onSaveScreen();
    void readStory(GameStory& story);
    void walkInTown();
    void leaveMenu();
    bool wantsToSave() const;
    bool tapButton(std::string_view picture);
    void watch();

    TestGame& game_;
    Diary& diary_;
    BattlePilot battle_;
    SceneId lastScene_ = SceneId::Splash;
    std::string lastState_;
    int lastChange_ = 0;
    long changes_ = 0;
    std::set<std::string> soundsChecked_;
    std::set<std::string> messagesChecked_;
};
