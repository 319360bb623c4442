#pragma once

#include <string>
#include <string_view>

#include "state/GameEnv.h"
#include "story/GameStory.h"
#include "support/TestGame.h"

/// The real game with a small key file, plain pictures and a one-line script for every story, and all eight heroes in
/// the party, none of them joined.
class StoryFixture : public TestGame {
public:
    /// A screen that leaves the game record alone.
    static constexpr SceneId elsewhere = SceneId::GameOver;

    StoryFixture();

    static GameEnv_t& env() { return *pGameEnv; }
    static GameStory& story() { return *Screen::current<GameStory>(); }

    /// `script` is written with " | " between the lines of the file.
    void writeFile(const std::string& path, std::string_view script);
    void writeStory(int storyId, std::string_view script);
    void play(int storyId, std::string_view script);
    /// Starts free time in `area`: by day in an odd half-day, by night in an even one.
    static void setFreeTime(Area area, int halfDay, int monthDayHourMinute);

    /// Waits for the present line to be complete, and passes it.
    void next();
    void choose(std::string_view labelPart);
    /// Leaves for another screen and comes back, as the back buttons of the status and save screens do.
    void leaveAndReturn();
};

void setClock(int monthDayHourMinute);
/// The game's clock as MMDDhhmm.
int clockReading();
