/*
 * Runs a whole game inside TestGame and checks what reaches beyond a single scene: switching and
 * its transitions, the two clocks, the pause in the background, fragments that arrive from
 * outside, and the question before the window closes. A test makes a request or a touch, lets
 * frames pass with step or wait, and then reads pGameEnv, the sprites on screen or the recorded
 * audio. A request only takes effect in a later frame, so checks come after time has been
 * advanced.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "persistence/ConfigDataManager.h"
#include "story/GameStory.h"
#include "support/TestGame.h"
#include "toolkit/Screen.h"

TEST(Switcher, BuildsOnlyTheLastRequestAndUsesItsTransitionOnce) {
    TestGame game;
    game.goTo(SceneId::Title);
    // No frame passes between the two requests, so the second replaces the first. The previous
    // scene is still the title afterwards, which shows that the staff roll was never entered.
    requestScene(SceneId::StaffRoll);
    requestScene(SceneId::GameOver, TransitionKind::SlowFade);
    game.wait(1.8f);
    EXPECT_TRUE(game.runtime().inTransition());
    EXPECT_TRUE(game.sprite("gameover.jpg"));
    EXPECT_EQ(pGameEnv->previousSceneId, SceneId::Title);
    game.wait(0.4f);

    // No transition is named here. The switch is over within 0.6 seconds, while the slow fade was
    // still running after 1.8, so the earlier choice has not stuck.
    requestScene(SceneId::Title);
    game.wait(0.6f);
    EXPECT_FALSE(game.runtime().inTransition());
}

TEST(Switcher, AnIdWithoutAScreenLeavesTheRunningOneAlive) {
    TestGame game;
    game.goTo(SceneId::GameOver);
    for (const int id : {11, 14, -1, 19}) {
        requestScene(SceneId{id});
        game.step();
        EXPECT_EQ(pGameEnv->sceneId, SceneId::GameOver);
        EXPECT_EQ(pGameEnv->currentScene, &game.scene());
    }
    // The scene that stayed must also still run: left alone, it goes on to the title by itself.
    EXPECT_TRUE(game.waitForScene(SceneId::Title, 10));
}

TEST(Switcher, EveryTransitionIsDrawnAndEndsOnTime) {
    using Style = engine::Transition::Style;
    TestGame game({.view = {160, 90}});
    std::vector<engine::Transition> transitions{TransitionKind::SlowFade};
    // The loop ends at ShrinkAndGrow, so a style declared after it would not be tested.
    for (int style = 0; style <= static_cast<int>(Style::ShrinkAndGrow); ++style) {
        transitions.push_back({Style{style}, TransitionKind::seconds});
    }
    for (const engine::Transition& transition : transitions) {
        SCOPED_TRACE(static_cast<int>(transition.style));
        game.goTo(SceneId::StaffRoll);
        requestScene(SceneId::GameOver, transition);
        game.wait(0.25f);
        EXPECT_TRUE(game.runtime().inTransition());
        game.render();
        EXPECT_TRUE(game.waitForScene(SceneId::GameOver, transition.seconds));
    }
}

TEST(Clocks, PlayTimeStaysRealWhileGameTimeRunsDouble) {
    TestGame game;
    game.goTo(SceneId::StaffRoll);
    // The finger is never lifted, and the hold is what doubles game time. Two frames let it take
    // hold before both clocks are zeroed, so 3 real seconds give 3 of play and 3 * 2 = 6 of game
    // time.
    game.press({650, 300});
    game.step(2);
    pGameEnv->playTime = pGameEnv->elapsedTime = 0;
    game.wait(3);
    EXPECT_NEAR(pGameEnv->elapsedTime, 6, 0.01);
    EXPECT_NEAR(pGameEnv->playTime, 3, 0.01);
}

TEST(Background, StopsTheGameAndItsMusicAndSavesNothing) {
    TestGame game;
    ASSERT_TRUE(game.waitForScene(SceneId::Title));
    game.runtime().enterBackground();
    const double elapsed = pGameEnv->elapsedTime;
    game.wait(1);
    EXPECT_EQ(pGameEnv->elapsedTime, elapsed);
    EXPECT_EQ(game.audio.sounds.back().state, TestAudio::State::Paused);
    EXPECT_EQ(game.memoryStore().writes, 0);

    game.runtime().enterForeground();
    game.step();
    EXPECT_GT(pGameEnv->elapsedTime, elapsed);
    EXPECT_EQ(game.audio.sounds.back().state, TestAudio::State::Playing);
}

TEST(EarnedFragments, AreQueuedWithoutLosingUnsavedOrUnloadedValues) {
    // The store outlives the first game, so the second one starts from what the first left in it.
    const auto store = std::make_shared<MemoryStore>();
    {
        TestGame game({.store = store});
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        game.goTo(SceneId::StaffRoll);
        game.runtime().executeCpp(0);
        game.step();
        EXPECT_EQ(store->writes, 0);

        game.runtime().executeCpp(3);
        game.step();
        // Overwrites the value in play after 3 was earned. Neither the 3 nor the 4 that follows
        // shows in this game, yet the next one counts 40 + 3 + 4 + 5 = 52.
        pGameEnv->paymentMoney = 40;
        game.runtime().executeCpp(4);
        game.step();
        EXPECT_EQ(pGameEnv->paymentMoney, 40);
    }
    TestGame game({.store = store});
    game.runtime().executeCpp(5);  // Before the splash has loaded anything.
    ASSERT_TRUE(game.waitForScene(SceneId::Title));
    EXPECT_EQ(pGameEnv->paymentMoney, 52);
}

class Closing : public testing::Test, protected TestGame {
protected:
    void closeWindow() {
        runtime().requestClose();
        step(2);
    }
    // A failed ASSERT only leaves this helper, and the calling test would run on. Situation and
    // day are set before the scene is entered.
    void readTheFirstDay() {
        pGameEnv->storySituation = StorySituation::Scenario;
        pGameEnv->storyId = StoryId::day(1);
        goTo(SceneId::GameStory);
        ASSERT_TRUE(waitUntil([] { return Screen::current<GameStory>()->lineComplete(); }));
    }
    static constexpr std::string_view question = "ゲームを終了しますか？";
};

TEST_F(Closing, QuitsAtOnceFromTheTitle) {
    ASSERT_TRUE(waitForScene(SceneId::Title));
    closeWindow();
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(Closing, AsksFirstWhenWhatWasReadSinceTheLastSaveWouldBeLost) {
    readTheFirstDay();
    closeWindow();
    wait(0.3f);
    ASSERT_TRUE(shows(question));
    EXPECT_FALSE(runtime().quitRequested());
    tapButton("pop_no.png");
    EXPECT_FALSE(shows(question));
    EXPECT_FALSE(runtime().quitRequested());

    // An answer of no must not be remembered, so a second attempt asks again.
    closeWindow();
    wait(0.3f);
    tapButton("pop_yes.png");
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(Closing, QuitsAtOnceWhenTheStoryHasJustBeenSaved) {
    readTheFirstDay();
    ASSERT_TRUE(ConfigDataManager::Save(SaveKind::Slot, 0));
    closeWindow();
    wait(0.3f);
    EXPECT_FALSE(shows(question));
    EXPECT_TRUE(runtime().quitRequested());
}
