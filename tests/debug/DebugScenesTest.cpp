/*
 * Operates the debug screens by touch and checks what they do to the game's state: playing a
 * story, switching and raising heroes, starting simulated battles and putting back replaced
 * records. The fixture starts a game with debug on and waits for the title, from where the tests
 * jump to the screen they need. Rows and switches are tapped at fixed positions, so moving them in
 * the layout breaks these tests. The layout tests build a game of their own for each view size.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "catalog/TalkContentsData.h"
#include "debug/StoryLabels.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "persistence/ConfigDataManager.h"
#include "state/GameEnv.h"
#include "state/Heroes.h"
#include "support/Printers.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Party.h"

namespace {

class DebugScenes : public testing::Test {
protected:
    // A constructor cannot use ASSERT, which returns from the function, so a missing title is
    // reported and the test goes on.
    DebugScenes() { EXPECT_TRUE(game.waitForScene(SceneId::Title)); }

    // Picks a story from the list and answers yes to the question that follows.
    void play(std::string_view label) {
        game.tapLabel(label);
        game.wait(0.3f);
        game.tapButton("pop_yes.png");
    }

    TestGame game{{.settings{.debug = true}}};
};

TEST_F(DebugScenes, TheListNamesEveryStoryOfTheCatalogue) {
    const auto labels = storyLabels();
    EXPECT_EQ(labels.size(), 131);
    // Ids from usualCreditsEntry on stand in the list without being in the catalogue; the lower
    // ones must all be found there.
    for (const auto& [id, label] : labels)
        EXPECT_EQ(TalkContentsData::getDataId(id) >= 0, id < usualCreditsEntry) << id;
    EXPECT_THAT(
        labels,
        testing::IsSupersetOf(std::map<int, std::string>{
            {37, "9日目 夢の中  戦闘後"}, {93, "漣 仲間入り(周回)"}, {174, "漣死亡"}, {1007, "漣   エンディング"}}));
}

TEST_F(DebugScenes, AStoryOfAnyPageIsPlayedAsInARealGame) {
    struct Case {
        int page;
        const char* label;
        int story;
        int halfDay;
    };
    for (const auto& [page, label, story, halfDay] :
         {Case{1, "10日目 バッドルート", 41, 20}, Case{1, "夜奈ルート3", 113, 1}, Case{2, "夜奈ルート4", 114, 1},
          Case{3, "秘密の酒場", 2008, 1}}) {
        // Set on purpose before each story, to show that playing from the list turns it off.
        pGameEnv->replayMode = true;
        game.goTo(SceneId::DebugScene);
        // The list opens on page 1, so page 3 takes two taps.
        for (int turn = 1; turn < page; ++turn) game.tapButton("window_s.png");
        play(label);
        ASSERT_TRUE(game.waitForScene(SceneId::GameStory));
        EXPECT_EQ(pGameEnv->storyId, story);
        EXPECT_EQ(pGameEnv->halfDayCount, halfDay);
        EXPECT_FALSE(pGameEnv->replayMode);
    }
}

TEST_F(DebugScenes, ARowActsOnItsOwnHeroInANewGamesParty) {
    for (const HeroIds& hero : heroIds) Util::AddPlayerCharacter(hero.unit);
    const Character& ren = *Util::findPlayerCharacter(UnitId::Ren);
    const int level = ren.Level;
    game.goTo(SceneId::DebugScene);
    // The loop value is the flag expected after the tap: the first tap clears released and the
    // second sets it again.
    for (const bool joined : {false, true}) {
        game.tapAt(415, 585);
        EXPECT_EQ(ren.released, joined);
    }
    game.goTo(SceneId::DebugDetailScene);
    game.tapAt(20, 398);
    game.tapAt(400, 288);
    EXPECT_EQ(ren.Level, level + 1);
    // The loop above left released true, so it was the detail screen that cleared it. Kokone's
    // flag shows that other heroes are not touched.
    EXPECT_FALSE(ren.released);
    EXPECT_TRUE(Util::findPlayerCharacter(UnitId::Kokone)->released);
}

TEST_F(DebugScenes, EveryBattleOfTheSimulatorHasEnemies) {
    for (int battle = 0; battle < 12; ++battle) {
        pGameEnv->storyId = StoryId::Prologue;
        game.goTo(SceneId::DebugDetailScene);
        // Cleared so that enemies of the battle before cannot satisfy the check below.
        pGameEnv->enemyCharacters = {};
        // One tap moves the simulator on by one battle, so battle 0 needs none.
        for (int i = 0; i < battle; ++i) game.tapAt(740, 174);
        game.tapAt(500, 35);
        ASSERT_TRUE(game.waitForScene(SceneId::Battle));
        EXPECT_NE(pGameEnv->enemyCharacters[0], nullptr) << battle;
        // Two half days per battle, from 2 up to a limit of 20: battle 3 gives 8, battle 9 gives
        // 20, and battles 10 and 11 stay there.
        EXPECT_EQ(pGameEnv->halfDayCount, std::min(2 * battle + 2, 20));
        EXPECT_EQ(pGameEnv->areaId, battle == 11 ? Area::Heaven : Area::School);
    }
}

TEST_F(DebugScenes, TheRecordsThatADownloadReplacedArePutBackOnlyAfterAQuestion) {
    game.goTo(SceneId::DebugDetailScene);
    game.wait(1);
    // Nothing has been replaced yet, so there is nothing to put back and no such row.
    EXPECT_FALSE(game.shows("取り込み前に戻す"));

    // Saves 42 as the player's own amount and keeps the whole record as text, then lets a download
    // with 7 take its place. The Load brings the new amount into the running state.
    pGameEnv->paymentMoney = 42;
    ConfigDataManager::Save(SaveKind::Common);
    const std::string mine = ConfigDataManager::GetUserSharedUserDefault();
    ASSERT_TRUE(ConfigDataManager::SetUserSharedUserDefault("<d_syd>{\"py_my\":7}</d_syd>"));
    ConfigDataManager::Load(LoadKind::Common);
    // Leaves the screen and enters it again, so that it is built with the replaced records in
    // place.
    game.goTo(SceneId::Title);
    game.goTo(SceneId::DebugDetailScene);
    game.wait(1);
    ASSERT_TRUE(game.shows("取り込み前に戻す"));
    game.tapAt(20, 86);
    ASSERT_TRUE(game.waitForText("戻しますか"));
    game.tapButton("pop_no.png");
    // Answering no must leave the downloaded amount as it is; the same row then has to ask a
    // second time.
    EXPECT_EQ(pGameEnv->paymentMoney, 7);
    game.wait(0.3f);
    game.tapAt(20, 86);
    game.wait(0.3f);
    game.tapButton("pop_yes.png");
    EXPECT_EQ(pGameEnv->paymentMoney, 42);
    // Compares the full record, so anything besides the amount that was not put back would show
    // too.
    EXPECT_EQ(ConfigDataManager::GetUserSharedUserDefault(), mine);
}

}  // namespace

namespace {

TEST(DebugLayout, TheBackButtonClearsTheSimulatorsStartAtEitherView) {
    for (const engine::Size view : {engine::Size{800, 600}, engine::Size{1280, 720}}) {
        TestGame game{{.settings{.debug = true}, .view = view}};
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        game.goTo(SceneId::DebugDetailScene);
        const engine::Button* back = game.button("back_button.png");
        const engine::Sprite* start = game.sprite("battle_go.png");
        ASSERT_TRUE(back && start) << view.width;
        // An empty intersection means that the two boxes do not overlap, so a tap meant for one
        // cannot land on the other.
        EXPECT_TRUE(back->boxInScene().intersection(start->boxInScene()).empty()) << view.width;
    }
}

TEST(DebugLayout, TheStoryListsPageButtonWearsItsCaptionAndTheSwitchesAreWholeAtEitherView) {
    for (const engine::Size view : {engine::Size{800, 600}, engine::Size{1280, 720}}) {
        TestGame game{{.settings{.debug = true}, .view = view}};
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        game.goTo(SceneId::DebugScene);
        game.step();
        const engine::Rect shown = game.runtime().visibleArea();
        const engine::Label* caption = game.label("ページ切替");
        const engine::Button* page = game.button("window_s.png");
        ASSERT_TRUE(caption && page) << view.width;
        const engine::Rect box = caption->boxInScene();
        // The intersection equals the caption's box just when the caption lies wholly within the
        // button.
        EXPECT_EQ(box.intersection(page->boxInScene()), box) << view.width;
        const auto switches = game.all<engine::Sprite>();
        int whole = 0;
        for (const engine::Sprite* sprite : switches) {
            // Picks out the switches by the file name of their picture, since all sprites on the
            // screen are listed.
            if (sprite->texture()->path.find("on_btn.png") == std::string::npos) continue;
            const engine::Rect picture = sprite->boxInScene();
            EXPECT_EQ(picture.intersection(shown), picture) << view.width << " at " << picture.x;
            ++whole;
        }
        // Without the count, a screen that shows no switch at all would pass the loop unnoticed.
        EXPECT_EQ(whole, 8) << view.width;
    }
}

}  // namespace
