/*
 * Plays the town map by touch in the real game: pins are tapped, walks use up clock time, and a
 * confirmed question leads to a story whose number shows where the player has gone. Each map test
 * writes the game record first and then opens the map through the fixture. The twilight colours
 * are checked on the rule alone, without a game.
 */
#include <gmock/gmock.h>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "sound/Sounds.h"
#include "story/StoryFixture.h"
#include "story/town/GameStoryMap.h"
#include "story/town/TownRules.h"
#include "toolkit/Layout.h"

namespace {

class TownMap : public testing::Test, protected StoryFixture {
protected:
    void open(Area area, int halfDay, int time) {
        setFreeTime(area, halfDay, time);
        goTo(SceneId::GameStoryMap);
    }
    static GameStoryMap& town() { return *Screen::current<GameStoryMap>(); }
    void tapPin(Area area, int times) {
        for (; times > 0; --times) tap(inLayout(pinPosition(area)));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the expectations
    // after it still run.
    void enterHere() {
        wait(0.3f);
        tapButton("pop_yes.png");
        ASSERT_TRUE(waitForScene(SceneId::GameStory));
    }
};

TEST_F(TownMap, APinIsSelectedWalkedToAndEntered) {
    open(Area::Park, 5, 8031500);
    EXPECT_EQ(audio.music(), music::everyday);
    EXPECT_TRUE(shows("駅前:40分"));
    tapPin(Area::Station, 1);
    wait(1);
    EXPECT_EQ(clockReading(), 8031500);
    // The pin is already selected, so the first tap sets off and the second falls into the walk.
    tapPin(Area::Station, 2);
    EXPECT_FALSE(Screen::popupOpen()) << "Not before he has arrived";
    wait(2.1f);
    // The 40 minutes on the label have been added: 15:00 has become 15:40.
    EXPECT_EQ(clockReading(), 8031540);
    EXPECT_TRUE(shows("駅前: 0分"));
    tapPin(Area::Station, 1);
    enterHere();
    EXPECT_EQ(story().scriptId(), 530);
}

TEST_F(TownMap, CurfewStopsTheClockAndLeadsToTheEvening) {
    open(Area::Park, 5, 8031850);
    tapPin(Area::Station, 2);
    wait(3);
    EXPECT_TRUE(shows("今日はもう遅い"));
    // The walk would end at 19:30 but is cut off at 19:00. As numbers, 8031859 lies 41 below
    // 8031900, so the margin of 1 admits 19:01 but not 18:59.
    EXPECT_NEAR(clockReading(), 8031900, 1);
    tapAt(50, 50);
    ASSERT_TRUE(waitForScene(SceneId::GameStory));
    EXPECT_EQ(story().scriptId(), 11);
}

TEST_F(TownMap, ByNightOnlyExploredPlacesAreOpenAndHomeEndsFreeTime) {
    env().explorationRate = {100, 100, 99, 0, 0, 0, 100};
    open(Area::Heaven, 6, 8040230);
    std::vector<Area> pinned;
    for (const TownPin& pin : town().pins()) pinned.push_back(pin.area);
    EXPECT_THAT(pinned, testing::ElementsAre(Area::Home, Area::School, Area::Forest));
    EXPECT_FALSE(shows("探索率"));
    // Home needs no walk here: its question must be up 0.3 seconds after the second tap.
    tapPin(Area::Home, 2);
    enterHere();
    EXPECT_EQ(story().scriptId(), 14);
}

TEST_F(TownMap, TheFirstVisitIsExplainedBeforePinsAnswer) {
    env().shownTutorials.clear();
    open(Area::School, 5, 8031500);
    // Both taps are used up by the explanation; the third is the first to reach a pin.
    tapPin(Area::Home, 2);
    EXPECT_EQ(town().selectedArea(), std::nullopt);
    tapPin(Area::Home, 1);
    EXPECT_EQ(town().selectedArea(), Area::Home);
}

TEST(TownRules, TwilightGrowsOverTheLastThreeHours) {
    // Times are minutes since midnight. At 17:30 half of the three hours before 19:00 is over,
    // hence 24, half of the full 48. 2:30 lies more than three hours before six, so only its alpha
    // of 0 matters.
    EXPECT_EQ(hourTint(World::Day, 17 * 60 + 30), (engine::Rgba{226, 66, 22, 24}));
    EXPECT_EQ(hourTint(World::Night, 6 * 60), (engine::Rgba{239, 239, 209, 48}));
    EXPECT_EQ(hourTint(World::Night, 2 * 60 + 30).a, 0);
}

TEST_F(TownMap, TheClockStandsClearOfTheLayoutsEdges) {
    open(Area::Park, 5, 8031500);
    const engine::Rect layout{inLayout({}), {LayoutSize.width, LayoutSize.height}};
    for (const std::string_view picture : {"timer.png", "Image/timer_filter.png"}) {
        const engine::Sprite* part = sprite(picture);
        ASSERT_TRUE(part) << picture;
        const engine::Rect box = part->boxInScene();
        EXPECT_LT(box.maxX(), layout.maxX()) << picture;
        EXPECT_LT(box.maxY(), layout.maxY()) << picture;
    }
    EXPECT_LT(label("月")->boxInScene().maxY(), sprite("Image/timer_filter.png")->boxInScene().maxY());
}

}  // namespace
