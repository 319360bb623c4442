/*
 * Saves and loads through the real screens and checks what the rows show, what a restart brings
 * back and how failed or damaged records are met. The state to save is put into the environment, a
 * row is tapped and the popup answered; a restart then builds a new game on the same store, so
 * what is found after loading has come from the record. The scene from which the save screen was
 * opened matters too, because it decides where the loaded game goes on.
 */
#include "menus/MenuFixture.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "state/WorldClock.h"
#include "toolkit/Screen.h"
#include "units/Party.h"

using ConfigDataManager::autosaveRow;

namespace {

class SaveScreen : public MenuFixture {
protected:
    // Rows lie 135 apart downwards from 490, so row 2 is tapped at 220.
    void tapRow(int row) { game->tapAt(400, static_cast<float>(490 - 135 * row)); }

    void saveInto(int row, SceneId from = SceneId::GameStory) {
        openFrom(from, SceneId::Save);
        tapRow(row);
        answer("yes");
    }

    void restartAndLoad(int row) {
        launch();
        game->goTo(SceneId::Load);
        tapRow(row);
        answer("yes");
    }
};

TEST_F(SaveScreen, EachSlotKeepsItsOwnGameAcrossARestart) {
    env().boughtContents = {ContentId::SecondSlot, ContentId::ThirdSlot};
    env().worldTime = composeWorldTime({.day = 3, .hour = 16, .minute = 5});
    env().storyId = StoryId::day(3);
    for (int slot = 0; slot < 3; ++slot) {
        env().items = {{1, slot + 1}};
        // Set anew for each slot, as play time may run on; 3725 seconds is 1 hour, 2 minutes and 5
        // seconds, and the row drops the seconds.
        env().playTime = 3725;
        saveInto(slot, SceneId::GameStoryMap);
    }
    EXPECT_TRUE(game->shows("プレイ時間: 1時間2分"));
    EXPECT_TRUE(game->shows("8月3日 16時5分"));
    for (int slot = 0; slot < 3; ++slot) {
        restartAndLoad(slot);
        ASSERT_TRUE(game->waitForScene(SceneId::GameStoryMap));
        EXPECT_EQ(env().items.at(1), slot + 1);
    }
}

TEST_F(SaveScreen, LockedAndEmptyRowsDoNotReact) {
    game->goTo(SceneId::Load);
    for (int row = 0; row <= autosaveRow; ++row) tapRow(row);
    EXPECT_FALSE(Screen::popupOpen());
    game->goTo(SceneId::Save);
    tapRow(1);
    EXPECT_FALSE(Screen::popupOpen());
    tapRow(autosaveRow);
    // The autosave row explains itself and offers no saving; back closes that popup and not the
    // screen.
    EXPECT_TRUE(game->waitForText("自動でセーブされる"));
    game->pressBack();
    EXPECT_EQ(env().sceneId, SceneId::Save);
}

TEST_F(SaveScreen, AFailedSaveIsNotShownAsASuccess) {
    // Set after the launch, so that the save under test is the one to fail.
    store->failing = true;
    saveInto(0);
    EXPECT_EQ(game->audio.takeEffects().back(), sound::cancel);
    EXPECT_FALSE(game->shows("プレイ時間"));
    EXPECT_EQ(game->shell.messages.size(), 1);
}

TEST_F(SaveScreen, AStoryGoesOnAtItsSavedLine) {
    env().storySituation = StorySituation::Scenario;
    env().storyId = StoryId::FirstDay;
    env().storyTextIndex = 6;
    saveInto(0);
    restartAndLoad(0);
    ASSERT_TRUE(game->waitForScene(SceneId::GameStory));
    // The story may have moved on while the scene was awaited, so the line is at least 6.
    EXPECT_GE(env().storyTextIndex, 6);
}

TEST_F(SaveScreen, ASaveMadeMidStoryShowsTheChapterBeingRead) {
    // The fourth chapter's dream bears the game's own name, which would read as no chapter at all.
    for (const int story : {StoryId::day(4), StoryId::dream(4), StoryId::afterDream(4)}) {
        env().storySituation = StorySituation::Scenario;
        env().storyId = story;
        saveInto(0);
        EXPECT_TRUE(game->shows("4日目「モチベーション」")) << story;
        EXPECT_FALSE(game->shows("PELLUCOR")) << story;
    }
}

TEST_F(SaveScreen, AnEncounterIsLoadedAsFreeTimeWithoutItsOldAnswers) {
    env().storySituation = StorySituation::Scenario;
    env().storyId = StoryId::Encounter;
    env().halfDayCount = 6;
    env().areaId = Area::School;
    env().choiceResults[0] = 1;
    saveInto(0);
    restartAndLoad(0);
    // Checked without waiting for a scene: loading itself turns the encounter into free action and
    // clears its answers.
    EXPECT_EQ(env().storySituation, StorySituation::FreeAction);
    EXPECT_EQ(env().storyId, 12);
    EXPECT_EQ(env().choiceResults, noChoices);
}

TEST_F(SaveScreen, AClearedGameStartsTheNextPlayThrough) {
    env().items = {{4, 2}};
    // Coming from the staff roll marks the save as cleared, and loading such a save begins the
    // next play-through with the belongings kept.
    saveInto(0, SceneId::StaffRoll);
    EXPECT_TRUE(game->shows("★クリア★"));
    restartAndLoad(0);
    ASSERT_TRUE(game->waitForScene(SceneId::GameStory));
    EXPECT_EQ(env().clearCount, 1);
    EXPECT_EQ(env().storyId, StoryId::Prologue);
    EXPECT_EQ(env().items.at(4), 2);
}

TEST_F(SaveScreen, TheAutosaveResumesItsBattleUntilASlotIsSaved) {
    env().halfDayCount = 2;
    env().areaId = Area::School;
    env().battleTurn = 3;
    Util::AddEnemyCharacter(101);
    ASSERT_TRUE(ConfigDataManager::Save(SaveKind::BattleAuto));
    // The resumed battle saves itself again, as entered from this screen, and can be resumed once more.
    for (int resumed = 0; resumed < 2; ++resumed) {
        restartAndLoad(autosaveRow);
        ASSERT_TRUE(game->waitForScene(SceneId::Battle)) << resumed;
        EXPECT_NE(env().enemyCharacters[0], nullptr);
        EXPECT_EQ(env().previousSceneId, SceneId::Load);
        ASSERT_TRUE(ConfigDataManager::Save(SaveKind::BattleAuto));
    }

    openFrom(SceneId::GameStory, SceneId::Save);
    // The autosave still stands at this point; saving to slot 0 is what removes it.
    EXPECT_TRUE(game->shows("学校 戦闘中"));
    tapRow(0);
    answer("yes");
    EXPECT_FALSE(game->shows("戦闘中"));
}

TEST_F(SaveScreen, ADamagedSlotSaysSoRefusesToLoadAndCanBeSavedOver) {
    // The first text breaks off inside a string, the second is whole JSON whose content is
    // refused; both go straight into the store under the first slot's key.
    for (const std::string damage : {R"({"wcl_cn":1,"LoSc":)", R"({"wcl_cn":1,"LoSc":15})"}) {
        store->stored["d_sl1"] = damage;
        game->goTo(SceneId::Load);
        EXPECT_TRUE(game->shows("壊れている")) << damage;
        tapRow(0);
        ASSERT_TRUE(game->waitForText("ロードできません")) << damage;
        EXPECT_FALSE(game->shows("選択しているデータをロード"));
        answer("ok");
        game->wait(1);
        EXPECT_EQ(env().sceneId, SceneId::Load);
        // A refused load leaves the record untouched; it is replaced only by saving over it.
        EXPECT_EQ(store->stored.at("d_sl1"), damage);
    }
    saveInto(0);
    EXPECT_FALSE(game->shows("壊れている"));
    EXPECT_TRUE(game->shows("プレイ時間"));
    restartAndLoad(0);
    EXPECT_TRUE(game->waitForScene(SceneId::GameStory));
}

}  // namespace
