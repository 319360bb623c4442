/*
 * Moves the plot on without a story screen: each test sets up the state in env(), asks
 * selectScript what comes next, and compares the story, scene and state that result. finish()
 * makes one such step from a chosen story, while playThrough() repeats them until the credits and
 * returns the whole route as text. Both work on the same env() and the fixture's own storyClock,
 * so whatever a test sets beforehand steers the route. The last test leaves the plot aside and
 * checks the clock's limits alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/Label.h"
#include "persistence/ConfigDataManager.h"
#include "story/StoryFixture.h"
#include "story/plot/PlotMachine.h"
#include "story/script/Cast.h"
#include "toolkit/Labels.h"
#include "toolkit/Popups.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Plot : public testing::Test, protected StoryFixture {
protected:
    /// The window would break a longer row inside a word, and more rows would run under its buttons.
    static void expectFitsAMessageWindow(const std::string& message) {
        // The label counts rows after wrapping, `rows` counts only the breaks written in the
        // message. Two breaks make three rows, so a label that reports four has wrapped one of
        // them by itself.
        engine::Label label(mainFont, message);
        label.setWrapWidth(Util::popupTextWidth);
        const auto rows = std::ranges::count(message, '\n') + 1;
        EXPECT_EQ(label.lineCount(), rows) << message;
        EXPECT_LE(rows, Util::popupRows) << message;
    }

    // Sets the state of a scenario story that has just been read to its end, then lets the plot
    // choose. An empty result means that no further story follows directly, and env().sceneId
    // tells where the player goes instead.
    std::optional<int> finish(int story) {
        env().storyId = story;
        env().storySituation = StorySituation::Scenario;
        env().sceneId = SceneId::GameStory;
        return selectScript(true, storyClock);
    }

    /// Reads every story, wins every battle and ends all free time at once. Lists what came, up to the credits.
    std::string playThrough() {
        std::string trail;
        // The cap of 200 turns stops a plot that runs in circles. The trail then comes back
        // without its proper end, and the comparison in the test fails instead of hanging.
        for (int turn = 0; turn < 200 && env().sceneId != SceneId::StaffRoll; ++turn) {
            env().sceneId = SceneId::GameStory;
            // The first call asks for the story to begin with, the later ones pass true to report
            // the last one as read. The loop ends when the plot leaves the story screen, and the
            // scene then says why.
            for (auto story = selectScript(false, storyClock); story; story = selectScript(true, storyClock)) {
                trail += fmt::format("{} ", *story);
            }
            // No battle is run here, so the step from the demo battle to the first day is made by
            // hand. It adds nothing to the trail.
            if (env().sceneId == SceneId::DemoBattle) env().storyId = StoryId::FirstDay;
            if (env().sceneId == SceneId::Battle) trail += "battle ";
            if (env().sceneId == SceneId::GameStoryMap) {
                trail += env().whichWorld == World::Day ? "day " : "night ";
                // Without this the next turn would find free time still running and the half day
                // would not end.
                env().storySituation = StorySituation::FreeTimeOver;
            }
        }
        return trail;
    }

    static void meetEveryoneAndReadTheDiaries() {
        // The assignment replaces the whole set, so call this before adding or erasing single
        // stories. Taking out 162 alone is enough to turn the route to the normal ending.
        env().passedStories = {133, 143, 153, 162, 180, 181, 182, 183, 184, 185, 186};
    }

    StoryClock storyClock;
};

TEST_F(Plot, TheMainLineRunsTenChaptersToTheNormalEnding) {
    EXPECT_EQ(playThrough(),
              "1 2 3 4 battle 5 6 7 8 battle 9 10 day 11 12 battle 13 night 14 day 15 16 battle 17 night "
              "18 day 19 20 battle 21 night 22 day 23 24 battle 25 night 26 day 27 28 battle 29 night "
              "30 day 31 32 battle 33 night 34 day 35 36 battle 37 night 38 day 39 40 battle 41 1000 ");
    // Half day n belongs to story 2n, as in setFreeTime(), so story 40 falls on half day 20, and
    // 41 and the ending add no more.
    EXPECT_EQ(env().halfDayCount, 20);
    EXPECT_TRUE(hasJoined(UnitId::Kanae));
    EXPECT_FALSE(hasJoined(UnitId::Kokone));
    EXPECT_EQ(env().paymentMoney, 15);
    EXPECT_EQ(ConfigDataManager::summaryOf(0).value().sceneId, static_cast<int>(SceneId::StaffRoll));
}

TEST_F(Plot, AllFriendsAndDiariesLeadToTheGoodEnding) {
    meetEveryoneAndReadTheDiaries();
    EXPECT_THAT(playThrough(), EndsWith("40 battle 43 battle 44 battle 45 1001 "));
}

TEST_F(Plot, OneFriendMissingIsDefeat) {
    meetEveryoneAndReadTheDiaries();
    env().passedStories.erase(162);
    EXPECT_THAT(playThrough(), EndsWith("40 battle 41 1000 "));
}

TEST_F(Plot, FreeingTheDreamLeadsThroughHeavenToTheTrueEnding) {
    meetEveryoneAndReadTheDiaries();
    env().scenarioFlags = {"flg_lastbattle", "ren"};
    EXPECT_THAT(playThrough(), EndsWith("44 battle 45 46 battle 47 1002 "));
    EXPECT_EQ(env().areaId, Area::Heaven);
    // The run itself has added "diaries" and taken "ren" away. ElementsAre also checks the order,
    // which is the sorted one.
    EXPECT_THAT(env().scenarioFlags, ElementsAre("diaries", "flg_lastbattle"));
}

TEST_F(Plot, StoriesOffTheMainLineEndOnTheirOwnScreens) {
    // Spelling out std::pair in the first entry fixes the type of the list, so the others can be
    // bare braces.
    for (const auto& [story, scene] : {std::pair{104, SceneId::GameStoryMap},
                                       {190, SceneId::GameStoryMap},
                                       {177, SceneId::GameOver},
                                       {2008, SceneId::Collect},
                                       {100, SceneId::GameStory}}) {
        EXPECT_EQ(finish(story), std::nullopt);
        EXPECT_EQ(env().sceneId, scene) << story;
    }
    finish(22);
    EXPECT_EQ(env().areaId, Area::School);
    finish(26);
    EXPECT_EQ(env().areaId, Area::Home);
}

TEST_F(Plot, AnEncounterLeadsToBattleAndThenBackIntoFreeTime) {
    env().encounterBattleRequest = EncounterRequest::Special;
    finish(199);
    EXPECT_EQ(env().sceneId, SceneId::Battle);
    EXPECT_EQ(env().storySituation, StorySituation::FreeAction);
    // The request is used up by the step into battle, so it cannot start a second one. What
    // remains is the pending mark, and the situation is already free action for the return.
    EXPECT_EQ(env().encounterBattleRequest, EncounterRequest::None);
    EXPECT_TRUE(env().specialEncounterPending);
}

TEST_F(Plot, BonusesArePaidOnceAndAReplaySavesNothing) {
    env().passedStories = {136, 166, 105};
    env().replayMode = true;
    finish(1002);
    EXPECT_EQ(env().sceneId, SceneId::Collect);
    EXPECT_FALSE(ConfigDataManager::hasRecord(0));
    EXPECT_THAT(env().pendingMessages,
                ElementsAre(HasSubstr("矢田前悠生のシナリオを\n全て見つけました！\n夢の欠片を10個入手！"),
                            HasSubstr("小柳心音のシナリオを\n全て見つけました！\nボーナス"),
                            HasSubstr("嗚呼、日常という名の幸福を\nクリアしました！")));
    // The longest name, the longest title and the widest number the bonuses can show.
    for (const std::string& message : env().pendingMessages) expectFitsAMessageWindow(message);
    // With the ending entered in the collection, finishing it again must leave the total at 50.
    env().collectionStories.insert(1002);
    finish(1002);
    EXPECT_EQ(env().paymentMoney, 50);
}

TEST_F(Plot, AnEndingWithNoSlotToSaveIntoSaysSo) {
    // An ending that is already collected brings no message of its own, so the list stays empty
    // until the missing slot adds its warning.
    env().collectionStories = {1000};
    finish(1000);
    EXPECT_THAT(env().pendingMessages, testing::IsEmpty());

    env().currentSaveSlot = ConfigDataManager::noSlot;
    finish(1000);
    EXPECT_THAT(env().pendingMessages, ElementsAre(HasSubstr("保存されませんでした")));
    expectFitsAMessageWindow(env().pendingMessages.front());
}

TEST_F(Plot, TheClockKeepsToTheLimitsOfTheHalfDay) {
    using enum StorySituation;
    // `start` and `shown` are clock readings of month, day, hour and minute: 8031230 is August 3,
    // 12:30. `value` is minutes to add, or with `absolute` a reading to set, and 2230 without a
    // date keeps the present day.
    struct Case {
        StorySituation situation;
        World world;
        int story;
        int start;
        int value;
        bool absolute;
        int shown;
        bool over;
    };
    // In night story 4, 01:59 plus 90 minutes stops at 02:00, while story 5 runs on to 03:29. In
    // free time by day the limit counts as reached at 19:00, but the clock may go on to 20:00:
    // 18:59 plus 120 minutes would be 20:59 and is held there. By night it is held at 07:00. An
    // absolute 0 leaves the clock as it is.
    for (const Case& c : {
             Case{Scenario, World::Day, 2, 8010000, 8031230, true, 8031230, false},
             Case{Scenario, World::Day, 2, 8050900, 2230, true, 8052230, false},
             Case{Scenario, World::Night, 4, 8020159, 90, false, 8020200, false},
             Case{Scenario, World::Night, 5, 8020159, 90, false, 8020329, false},
             Case{FreeAction, World::Day, 10, 8031858, 1, false, 8031859, false},
             Case{FreeAction, World::Day, 10, 8031859, 1, false, 8031900, true},
             Case{FreeAction, World::Day, 10, 8031859, 120, false, 8032000, true},
             Case{FreeAction, World::Night, 12, 8040500, 30, false, 8040530, false},
             Case{FreeAction, World::Night, 12, 8040610, 0, true, 8040610, true},
             Case{FreeAction, World::Night, 12, 8040530, 200, false, 8040700, true},
         }) {
        env().storySituation = c.situation;
        env().whichWorld = c.world;
        env().storyId = c.story;
        setClock(c.start);
        storyClock.SortDate(c.value, c.absolute);
        EXPECT_EQ(std::pair(clockReading(), storyClock.timeLimitReached()), std::pair(c.shown, c.over)) << c.start;
    }
}

}  // namespace
