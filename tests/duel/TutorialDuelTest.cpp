/*
 * Plays the demo battle and checks that a win, a defeat and a skip lead to the same first day.
 * Each test calls begin, which sets the starting state before entering the scene, then waits or
 * taps until the scene id is no longer DemoBattle, and finally compares the shared state in env.
 */
#include <gmock/gmock.h>

#include "state/BattleInfo.h"
#include "support/TestGame.h"
#include "units/Character.h"

namespace {

class TutorialDuel : public testing::Test {
protected:
    void begin() {
        env.halfDayCount = 0;
        env.whichWorld = World::Night;
        env.areaId = Area::School;
        env.worldTime = 0;
        game.goTo(SceneId::DemoBattle);
    }

    bool leaves(float seconds) {
        return game.waitUntil([this] { return env.sceneId != SceneId::DemoBattle; }, seconds);
    }

    void expectTheFirstDay() {
        EXPECT_EQ(env.storyId, StoryId::FirstDay);
        EXPECT_EQ(env.halfDayCount, 1);
        EXPECT_EQ(env.whichWorld, World::Day);
        EXPECT_EQ(env.areaId, Area::Home);
        EXPECT_EQ(env.storySituation, StorySituation::Scenario);
        EXPECT_EQ(env.worldTime, 1469977200);
        EXPECT_TRUE(game.waitForScene(SceneId::GameStory));
    }

    TestGame game;
    // Declared after game, so pGameEnv is dereferenced once TestGame has been constructed.
    GameEnv_t& env = *pGameEnv;
};

TEST_F(TutorialDuel, PlaysItselfToTheFirstDay) {
    begin();
    const Character& hero = *env.demoPlayer;
    EXPECT_EQ(hero.Level, 32);
    EXPECT_THAT(hero.skillIds, testing::ElementsAre(30, 31, 32, 33, 34, 35, 36, 37, 38, 39));
    EXPECT_FALSE(game.shows("スキップ"));
    // While no skip label is shown, this tap must not end the battle, or the waits below would
    // fail.
    game.tapAt(715, 29);

    ASSERT_TRUE(game.waitUntil([] { return pBattleInfo->comboCount == 3; }, 3.1f));
    ASSERT_TRUE(game.waitForText("やった！！倒した！！", 60));
    EXPECT_EQ(hero.Sp, hero.SpMax);
    EXPECT_EQ(hero.hitCount, 0);
    // Together the two waits place the change of scene between 2.4 and 2.7 seconds after the text
    // is seen.
    EXPECT_FALSE(leaves(2.4f));
    ASSERT_TRUE(leaves(0.3f));
    expectTheFirstDay();
}

TEST_F(TutorialDuel, GoesOnAfterADefeatToo) {
    begin();
    env.demoPlayer->Hp = 0;
    ASSERT_TRUE(leaves(3));
    EXPECT_EQ(env.demoEnemy->battleSprite->opacity(), engine::opaque);
    expectTheFirstDay();
}

TEST_F(TutorialDuel, CanBeSkippedOnceAnEndingWasSeen) {
    env.collectionStories.insert(StoryId::NormalEnding);
    begin();
    game.tapAt(400, 300);
    EXPECT_EQ(env.sceneId, SceneId::DemoBattle);
    game.tapLabel("スキップ");
    ASSERT_EQ(env.sceneId, SceneId::GameStory);
    expectTheFirstDay();
}

}  // namespace
