/*
 * Feeds the loader with records that the game would never write and checks that what it takes over
 * is still playable. Records are JSON texts in a store, one for each key; a test lets the game
 * save real ones, spoils the text and loads it again. Numbers out of range are brought into it, a
 * slot naming a scene that cannot be resumed is refused, and odd texts come back unchanged. The
 * tests share the running game through pGameEnv, so a value has to be reset first where a load
 * must be seen to bring it back.
 */
#include <gmock/gmock.h>

#include <regex>

#include "persistence/ConfigDataManager.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace ConfigDataManager;

namespace {

// Slots count from 0 but their keys from 1: slot 0 is stored under "d_sl1". The list is used to
// make sure that no record is left out of the attacks.
const std::string recordKeys[] = {"d_syd", "d_com", "d_rd_tx", "d_sl1", "d_sl2", "d_sl3", "d_at"};

/// A game in the middle of a battle, saved in every slot and in the autosave, so that every record is stored.
void saveAGame() {
    GameEnv_t& env = *pGameEnv;
    // A slot records the scene to go on from, and this is one of the four that expectPlayable()
    // accepts. With one that cannot be resumed, the saved slot would count as damaged.
    env.previousSceneId = SceneId::GameStoryMap;
    env.halfDayCount = 4;
    env.storyId = 8;
    env.areaId = Area::School;
    env.items = {{1, 3}, {9, 1}};
    env.paymentMoney = 42;
    env.pendingRewards = {{RewardKind::OfferWall, 20}};
    env.boughtContents = {1, 3, 4};
    env.scenarioFlags = {"flg_a"};
    env.grantedRewardKeys = {"12_3"};
    Util::addWholeParty();
    // The same monster twice, so that the battle record holds two units of one kind.
    for (const int monster : {MonsterId::Goblin, MonsterId::Goblin}) Util::AddEnemyCharacter(monster);
    // A failed ASSERT ends this helper and not the test that called it, so a caller that relies on
    // the records has to check for them itself.
    for (int slot = 0; slot < slotCount; ++slot) ASSERT_TRUE(Save(SaveKind::Slot, slot));
    ASSERT_TRUE(Save(SaveKind::BattleAuto));
}

/// Everything that a load may change must hold a value that the game can have made.
void expectPlayable(const GameEnv_t& env, std::string_view attack) {
    SCOPED_TRACE(attack);
    for (const float share : {env.bgmVolume, env.seVolume, env.messageSpeed, env.autoTextSpeed}) {
        EXPECT_TRUE(share >= 0 && share <= 1) << share;
    }
    // Three exact speeds are allowed, not a range, so a stored value in between must be moved to
    // one of them.
    EXPECT_THAT(env.battleSpeed, testing::AnyOf(1.0f, 1.5f, 2.0f));
    EXPECT_TRUE(env.battleDifficulty >= Difficulty::Easy && env.battleDifficulty <= Difficulty::Carnage);
    EXPECT_TRUE(env.tapEffectMode >= TapEffectMode::None && env.tapEffectMode <= TapEffectMode::TapAndSwipe);
    EXPECT_TRUE(env.skipMode == SkipMode::All || env.skipMode == SkipMode::ReadOnly);
    EXPECT_GE(env.paymentMoney, 0);
    EXPECT_LE(env.pendingRewards.size(), 100U);
    for (const PendingReward& reward : env.pendingRewards) {
        EXPECT_TRUE(reward.amount >= 1 && reward.amount <= 1'000'000) << reward.amount;
        EXPECT_TRUE(reward.kind >= RewardKind::OfferWall && reward.kind <= RewardKind::Follow);
    }
    EXPECT_TRUE(env.favouriteAttackBgm >= -1 && env.favouriteAttackBgm < 19);
    EXPECT_TRUE(env.clearCount >= 0 && env.clearCount <= 9999) << env.clearCount;
    EXPECT_GE(env.playTime, 0);
    EXPECT_GE(env.worldTime, worldStartTime);
    EXPECT_GE(env.halfDayCount, 1);
    for (const auto& [item, count] : env.items) EXPECT_TRUE(item >= 1 && item <= 18 && count >= 1) << item;
    for (const int rate : env.explorationRate) EXPECT_TRUE(rate >= 0 && rate <= 100);
    EXPECT_TRUE(env.resumeBattleTurn >= 0 && env.resumeBattleTurn <= 9999);
    for (const auto& unit : env.playerCharacters) {
        // A place in the party may be empty and is then passed over.
        if (!unit) continue;
        EXPECT_TRUE(unit->Level >= 1 && unit->Level <= 999);
        EXPECT_TRUE(unit->Hp >= 0 && unit->Hp <= 999'999 && unit->Ap >= 0 && unit->Exp <= 99);
    }
    const auto resumable = {SceneId::Title, SceneId::GameStory, SceneId::GameStoryMap, SceneId::Battle};
    EXPECT_THAT(resumable, testing::Contains(env.sceneId));
}

/// Every number of the text becomes `value`.
std::string everyNumber(const std::string& text, const std::string& value) {
    // Replaces a number that directly follows a colon, so {"a":5,"b":-3} with "0" becomes
    // {"a":0,"b":0}, while later numbers of an array stay. A "$" in `value` would be read as a
    // reference to the match.
    return std::regex_replace(text, std::regex(":-?[0-9]+"), ":" + value);
}

TEST(HostileRecords, TextsWithQuotesBackslashesAndControlsComeBackAsTheyWere) {
    // Each text could end a string, an object or a tag too early if it were written as it is:
    // quotes, backslashes, control characters, the tags of the export, and a quote among
    // multi-byte characters.
    const std::string hostile[] = {"quiz\"key",       "a\\b",      "\\", "\"}", "tab\tand\nline\x01\x1f",
                                   "</d_com><d_sl1>", "夢\"の欠片"};
    // Given to the first game explicitly; the second gets a new, empty one, so whatever it finds
    // there came through the import.
    const auto store = std::make_shared<MemoryStore>();
    std::string exported;
    {
        TestGame game({.store = store});
        GameEnv_t& env = *pGameEnv;
        env.lastQuizRewardKey = hostile[0];
        env.lastBattleRewardKey = hostile[1];
        env.grantedRewardKeys = {std::begin(hostile), std::end(hostile)};
        env.scenarioFlags = env.grantedRewardKeys;
        env.paymentMoney = 30;
        env.boughtContents = {ContentId::SecondSlot};
        env.previousSceneId = SceneId::GameStoryMap;
        Util::addWholeParty();
        ASSERT_TRUE(Save(SaveKind::Slot, 1));
        ASSERT_TRUE(Save(SaveKind::BattleAuto));
        exported = GetUserSharedUserDefault();
    }
    // Once through the export and the import as well, which carry the records inside tags.
    TestGame game({.store = std::make_shared<MemoryStore>()});
    ASSERT_TRUE(SetUserSharedUserDefault(exported));
    GameEnv_t& env = *pGameEnv;
    // Cleared so that the 30 found below can only have come from the load.
    env.paymentMoney = 0;
    ASSERT_TRUE(Load(LoadKind::Common));
    EXPECT_EQ(env.paymentMoney, 30);
    EXPECT_EQ(env.lastQuizRewardKey, hostile[0]);
    EXPECT_EQ(env.lastBattleRewardKey, hostile[1]);
    EXPECT_EQ(env.grantedRewardKeys, std::set<std::string>(std::begin(hostile), std::end(hostile)));
    EXPECT_TRUE(isSlotUnlocked(1));
    for (const LoadKind kind : {LoadKind::Slot, LoadKind::BattleAuto}) {
        // Emptied before each load for the same reason. The reward keys were compared with the
        // original texts above and serve as the expected value.
        env.scenarioFlags.clear();
        ASSERT_TRUE(Load(kind, 1));
        EXPECT_EQ(env.scenarioFlags, env.grantedRewardKeys);
    }
    EXPECT_EQ(GetUserSharedUserDefault(), exported);
}

TEST(HostileRecords, NumbersOutOfRangeAreBroughtIntoIt) {
    TestGame game;
    GameEnv_t& env = *pGameEnv;
    struct Case {
        std::string record;
        std::function<bool()> holds;
    };
    // Volumes and speeds are stored as percent, so 101 is read as 1 and -1 as 0. The battle speed
    // is stored in tenths and goes to the nearest of 1, 1.5 and 2: 12 gives 1, 13 gives 1.5, and
    // 30 and -7 stop at the ends.
    const Case cases[] = {
        {R"({"op_bm":2147483647,"op_se":-2147483648,"op_ms":101,"op_at":-1})",
         [&] { return env.bgmVolume == 1 && env.seVolume == 0 && env.messageSpeed == 1 && env.autoTextSpeed == 0; }},
        {R"({"op_bsp":30})", [&] { return env.battleSpeed == 2; }},
        {R"({"op_bsp":12})", [&] { return env.battleSpeed == 1; }},
        {R"({"op_bsp":13})", [&] { return env.battleSpeed == 1.5f; }},
        {R"({"op_bsp":-7})", [&] { return env.battleSpeed == 1; }},
        {R"({"op_dfc":9,"op_tp":0,"op_sk":3})",
         [&] {
             return env.battleDifficulty == Difficulty::Carnage && env.tapEffectMode == TapEffectMode::None &&
                    env.skipMode == SkipMode::ReadOnly;
         }},
        {R"({"py_my":-5,"op_fv_ak":40,"op_fv_df":-9})",
         [&] { return env.paymentMoney == 0 && env.favouriteAttackBgm == 18 && env.favouriteDefenceBgm == -1; }},
        // A count with no entries behind it, and entries that pay nothing or take fragments away.
        {R"({"tp_jy_cn":18})", [&] { return env.pendingRewards.empty(); }},
        {R"({"tp_jy_k_0":0,"tp_jy_v_0":-5,"tp_jy_k_1":7,"tp_jy_v_1":5,"tp_jy_k_2":2,"tp_jy_v_2":5,"tp_jy_cn":3})",
         [&] {
             // Of three entries the last is left: the first has a negative amount, the second a
             // kind that does not exist, and kind 2 with 5 fragments is a valid reward.
             return env.pendingRewards == std::vector{PendingReward{RewardKind::Follow, 5}};
         }},
    };
    for (const auto& [record, holds] : cases) {
        game.store().set("d_syd", record);
        // The conditions refer to the live state, so they are asked after the load has changed it.
        ASSERT_TRUE(Load(LoadKind::System));
        EXPECT_TRUE(holds()) << record;
    }
}

TEST(HostileRecords, ASlotThatNamesWhatCannotBeResumedIsDamaged) {
    TestGame game;
    saveAGame();
    // Kept so that each pass spoils the original text and not the result of the pass before.
    const std::string sound = game.store().get("d_sl1");
    for (const std::string scene : {"0", "7", "8", "15", "16", "5", "99"}) {
        game.store().set("d_sl1", std::regex_replace(sound, std::regex(R"("LoSc":3)"), R"("LoSc":)" + scene));
        // The three ways to look at a slot must agree: it is reported as damaged, has no summary
        // and does not load.
        EXPECT_TRUE(isDamaged(0)) << scene;
        EXPECT_FALSE(summaryOf(0)) << scene;
        EXPECT_FALSE(Load(LoadKind::Slot, 0)) << scene;
    }
    // Changes two fields at once and puts the text between them back with $1, so it relies on
    // their order in the record. The raw string needs its own delimiter x, because the pattern
    // contains )" and would end there.
    game.store().set("d_sl1", std::regex_replace(sound, std::regex(R"x("wcl_cn":0,(.*)"GaTi":0)x"),
                                                 R"x("wcl_cn":2147483647,$1"GaTi":-2147483648)x"));
    ASSERT_TRUE(summaryOf(0));
    EXPECT_EQ(summaryOf(0)->clearCount, 9999);
    EXPECT_EQ(summaryOf(0)->playSeconds, 0);
    ASSERT_TRUE(Load(LoadKind::Slot, 0));
    EXPECT_EQ(pGameEnv->clearCount, 9999);

    // A huge turn is shown as 9999 and a negative one as 1. The second pass starts from the record
    // that the first has changed, so the pattern takes any number and not one fixed value.
    for (const auto& [stored, shown] : {std::pair{"2147483647", 9999}, {"-5", 1}}) {
        game.store().set("d_at", std::regex_replace(game.store().get("d_at"), std::regex(R"("b_cn":-?[0-9]+)"),
                                                    std::string(R"("b_cn":)") + stored));
        ASSERT_TRUE(summaryOf(autosaveRow));
        EXPECT_EQ(summaryOf(autosaveRow)->battleTurn, shown) << stored;
    }
}

TEST(HostileRecords, EveryRecordLoadsCleanWhateverItHolds) {
    TestGame game;
    saveAGame();
    // A copy of the whole store, from which each attack starts again.
    const auto sound = game.memoryStore().stored;
    for (const std::string& key : recordKeys) ASSERT_TRUE(sound.contains(key)) << key;
    // A parser that calls itself for each bracket without a limit would run out of stack at this
    // depth.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string huge(10'000'000, 'x');
    struct Attack {
        std::string name;
        std::function<std::string(const std::string&)> spoil;
    };
    // Each function turns a good record into a bad one. Where something is put in front, substr(1)
    // drops the old opening brace so that the object stays well formed. The duplicates join the
    // record to itself the same way: {"a":1} becomes {"a":1,"a":1}.
    const Attack attacks[] = {
        {"huge numbers", [](const std::string& text) { return everyNumber(text, "99999999999999999999"); }},
        {"largest", [](const std::string& text) { return everyNumber(text, "2147483647"); }},
        {"smallest", [](const std::string& text) { return everyNumber(text, "-2147483648"); }},
        {"zero", [](const std::string& text) { return everyNumber(text, "0"); }},
        {"one", [](const std::string& text) { return everyNumber(text, "1"); }},
        {"floats", [](const std::string& text) { return everyNumber(text, "1.5e300"); }},
        {"texts", [](const std::string& text) { return everyNumber(text, "\"7\""); }},
        {"other kinds", [](const std::string& text) { return everyNumber(text, "[true,null,{\"a\":1}]"); }},
        {"deep nesting", [&](const std::string& text) { return "{\"sc_fl_0\":" + deep + "," + text.substr(1); }},
        {"10 MB text", [&](const std::string& text) { return "{\"sc_fl_0\":\"" + huge + "\"," + text.substr(1); }},
        {"not UTF-8", [](const std::string& text) { return everyNumber(text, "\"\xff\xfe\xc0\x80\""); }},
        {"duplicates", [](const std::string& text) { return text.substr(0, text.size() - 1) + "," + text.substr(1); }},
        {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
        {"no hex", [](const std::string&) { return std::string("zz,\xff\xff,-1-1,") + std::string(400, ','); }},
    };
    for (const auto& [name, spoil] : attacks) {
        for (const auto& [key, text] : sound) {
            // Restored each time, so that exactly one record is spoiled and the trace names the
            // one to blame.
            game.memoryStore().stored = sound;
            game.store().set(key, spoil(text));
            // The result is ignored here and in the loop below, since a refused load is as good as
            // a repaired one. What counts is that nothing crashes and that the state left behind
            // is playable.
            Load(LoadKind::Common);
            for (int row = 0; row < 4; ++row) {
                summaryOf(row);
                Load(row == autosaveRow ? LoadKind::BattleAuto : LoadKind::Slot, row);
            }
            expectPlayable(*pGameEnv, name + " in " + key);
            // What was brought into range is saved and read back unchanged.
            ASSERT_TRUE(Save(SaveKind::Common));
            const std::string once = GetUserSharedUserDefault();
            // Loading and saving once more must give the same text. A value that moved again on
            // the second pass would not have been brought fully into range by the first.
            Load(LoadKind::Common);
            ASSERT_TRUE(Save(SaveKind::Common));
            EXPECT_EQ(GetUserSharedUserDefault(), once) << name << " in " << key;
        }
    }
}

}  // namespace
