#include <gmock/gmock.h>

#include "sound/SoundManager.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"

TEST(GameOver, StopsTheMusicAndLeavesAfterNineSecondsWhateverIsPressed) {
    TestGame game;
    playMusic(music::tactics);
    pGameEnv->sceneId = SceneId::GameOver;
    game.wait(0.3f);
    EXPECT_EQ(game.audio.music(), music::tactics);
    game.wait(8.5f);
    game.tapAt(400, 300);
    game.pressBack();
    EXPECT_EQ(pGameEnv->sceneId, SceneId::GameOver);
    EXPECT_EQ(game.audio.music(), "");
    EXPECT_THAT(game.audio.takeEffects(), testing::ElementsAre(sound::gameOver));
    EXPECT_TRUE(game.waitForScene(SceneId::Title, 1));
}

TEST(Credits, TheStoryChoosesTheRollAndAHeldTouchHalvesIt) {
    struct Case {
        int story;
        bool held;
        std::string_view music;
        float seconds;
    };
    for (const Case& c :
         {Case{StoryId::TrueEnding, false, music::ending, 72.5f}, Case{StoryId::NormalEnding, false, music::result, 30},
          Case{StoryId::FirstRouteEnding, true, music::result, 15.25f}}) {
        SCOPED_TRACE(c.story);
        TestGame game;
        pGameEnv->storyId = c.story;
        const int start = game.frame();
        game.goTo(SceneId::StaffRoll);
        EXPECT_EQ(game.audio.music(), c.music);
        if (c.held) game.press({650, 300});
        for (const char* line : {"Pellucor Team", "MuseScore General", "Thank You"}) {
            EXPECT_TRUE(game.waitForText(line, 35)) << line;
        }
        EXPECT_EQ(game.shows("to be continued"), c.story != StoryId::TrueEnding);
        ASSERT_TRUE(game.waitUntil([] { return pGameEnv->sceneId == SceneId::Title; }));
        EXPECT_NEAR(game.frame() - start, c.seconds * engine::framesPerSecond, 5);
        EXPECT_FALSE(pGameEnv->speedUpActive);
    }
}
