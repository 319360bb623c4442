/*
 * Drives ConfigDataManager through saves, loads, exports and imports, and compares the stored text
 * and the game state with what is expected. Each test constructs a TestGame before it touches the
 * global pGameEnv, changes that state, calls Save or Load and looks at the records in the store.
 * playAWhile supplies the shared starting state, replaced alters one spot of a text, and snapshot
 * turns the state in memory into a string that can be compared. The tests of a restart and of a
 * killed process use an SQLite file, because there the data must outlive the game that wrote it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "desktop/SqliteStore.h"
#include "engine/Json.h"
#include "persistence/ConfigDataManager.h"
#include "state/GameEnv.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace ConfigDataManager;
using testing::StartsWith;

namespace {

// Works on its own copy and changes the first match alone. A `from` that is not found is reported
// by name, and std::string::replace then throws std::out_of_range, so no test goes on with an
// unaltered text.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return text.replace(at, from.size(), to);
}

/// The third day, in the park, in the middle of a battle.
void playAWhile() {
    GameEnv_t& env = *pGameEnv;
    env.previousSceneId = SceneId::GameStoryMap;
    // Stored as GaTi 3599: the fraction is dropped, not rounded up to 3600.
    env.playTime = 3599.9;
    env.halfDayCount = 5;
    env.storyId = 10;
    env.areaId = Area::Park;
    env.playId = 203020905;
    env.choiceResults[0] = 2;
    // Out of order here, but stored as flg_a, flg_b. The items below are likewise stored with 1
    // before 9.
    env.scenarioFlags = {"flg_b", "flg_a"};
    env.passedStories = {1, 2};
    env.routeTakenToday[3] = true;
    env.items = {{9, 1}, {1, 3}};
    env.paymentMoney = 42;
    env.boughtContents = {1};
    env.readTextFlags[2][3] = 0x80;
    env.battleTurn = 4;
    Util::addWholeParty();
    env.playerCharacters[1]->Hp = 0;
    env.playerCharacters[2]->incapacitatedOnce = true;
    // A y of 19 still loads; the test of damaged games raises it to 20, which must be refused.
    env.playerCharacters[2]->tacticsPos = {7, 19};
    for (const int monster : {MonsterId::Goblin, MonsterId::Goblin, MonsterId::God}) Util::AddEnemyCharacter(monster);
}

/// Everything that the game in memory would save.
std::string snapshot(TestGame& game) {
    // Save writes to the store, so the records are copied first and put back afterwards. Without
    // that, taking a snapshot would itself leave an autosave behind and disturb the next
    // comparison.
    const auto stored = game.memoryStore().stored;
    Save(SaveKind::BattleAuto);
    std::string text = GetUserSharedUserDefault();
    game.memoryStore().stored = stored;
    // The slot's text is read after the store is put back. A filled slot is therefore found in the
    // export only if the autosave left it as it was, and what remains describes the state in
    // memory.
    return replaced(text, "<d_sl1>" + game.store().get("d_sl1"), "");
}

// Pins the exact text of the three records that belong to no single play-through. Changing a key,
// the order of the members or a unit here means that existing saves are read differently.
TEST(Records, SystemCommonAndReadMarksAreWrittenInTheirFormats) {
    TestGame game;
    GameEnv_t& env = *pGameEnv;
    // Stored in whole percent and cut off: 0.456 becomes 45. The speed below is stored in tenths,
    // so 1.5 becomes 15.
    env.bgmVolume = 0.456f;
    env.battleSpeed = 1.5f;
    env.paymentMoney = 12;
    env.lastQuizRewardKey = "77_10";
    // The kinds are stored by number, here 0 and 2, each beside its amount, and tp_jy_cn holds the
    // length of the list.
    env.pendingRewards = {{RewardKind::OfferWall, 20}, {RewardKind::Follow, 5}};
    env.boughtContents = {4, 1};
    env.shownTutorials = {Tutorial::Duel};
    env.readTextFlags[1] = {0xFF, 0, 3};
    env.readTextFlags[3] = {0, 1};
    ASSERT_TRUE(Save(SaveKind::Common));

    EXPECT_EQ(game.store().get("d_syd"),
              R"({"op_bm":45,"op_se":75,"op_ms":75,"op_at":75,"op_tp":4,"op_sk":1,"op_bsp":15,"op_dfc":1,"py_my":12,)"
              R"("tw_bs":0,"re_bs":0,"op_fv_ak":-1,"op_fv_df":-1,"mv_bn_en":0,"py_dip_d":"77_10","py_dip_b":"",)"
              R"("tp_jy_k_0":0,"tp_jy_v_0":20,"tp_jy_k_1":2,"tp_jy_v_1":5,"tp_jy_cn":2,"bs_cl":0})");
    EXPECT_EQ(game.store().get("d_com"), R"({"sh_hi_0":1,"sh_hi_1":4,"sh_hi_cn":2,"ti_fg_0":5,"ti_fg_cn":1})");
    // Each list is written as two hex digits a byte, and commas part the lists: list 0 is empty,
    // list 1 gives ff0003, list 2 is empty and list 3 gives 0001. With the 147 that follow there
    // are 150 commas, hence 151 lists.
    EXPECT_EQ(game.store().get("d_rd_tx"), ",ff0003,,0001" + std::string(147, ','));
    // The three records reach the store together, in a single write.
    EXPECT_EQ(game.memoryStore().writes, 1);
}

TEST(Records, SlotAndAutosaveAreWrittenInTheirFormats) {
    TestGame game;
    playAWhile();
    // One hero and one enemy keep the expected text short; every index in it that stands for a
    // unit is therefore 0.
    std::ranges::fill(std::span(pGameEnv->playerCharacters).subspan(1), nullptr);
    pGameEnv->enemyCharacters = {};
    // Has to be set before the goblin is added, so that anything drawn for it is the same on each
    // run and its stats can be written out below.
    game.random.fixed = 0;
    Util::AddEnemyCharacter(MonsterId::Goblin);

    // Joins the pattern for each number, both ends included: from 1 to 2, "a{}," gives "a1,a2,".
    // fmt::runtime is needed because the pattern is not known at compile time.
    const auto each = [](int from, int to, std::string_view pattern) {
        std::string text;
        for (int i = from; i <= to; ++i) text += fmt::format(fmt::runtime(pattern), i);
        return text;
    };
    // Kept apart from the skills because the autosave repeats the party and puts the positions on
    // the grid between the two.
    const std::string stats =
        R"("p_se_0":1,"p_ex_0":0,"p_l_0":1,"p_h_mx_0":130,"p_s_mx_0":120,"p_h_0":130,"p_s_0":120,"p_a_0":150,)"
        R"("p_d_0":135,"p_q_0":55,"p_e_0":90,"p_ht_0":90,"p_c_0":110,"p_m_0":65,)";
    const std::string skills = R"("p_sk_0_0":30,"p_sk_ep_0_0":-1,)" +
                               each(1, 9, R"("p_sk_0_{0}":-1,"p_sk_ep_0_{0}":0,)") +
                               R"("p_ms_0_0":130,"p_ms_0_1":-1,"p_rel_1":1,"p_ded_1":0,)";
    // Common to both kinds of record, and left without its closing brace: the slot adds just that,
    // while the autosave goes on with the battle, beginning with b_cn, the turn 4 from playAWhile.
    const std::string body =
        R"({"wcl_cn":0,"SaTi":"2023-11-15 07:13","LoSc":3,"GaTi":3599,"WoTi":1469977200,"WoDa":5,"WhWo":1,"Si":0,)"
        R"("StPr":10,"NoAe":2,"AeSr_0":100,"AeSr_1":100,)" +
        each(2, 7, R"("AeSr_{}":0,)") + R"("AeSr_8":100,"te_cn":0,"bg_nu":0,"bm_nu":0,"ch_rs_0":2,)" +
        each(1, 9, R"("ch_rs_{}":-1,)") +
        R"("u_n":203020905,"sc_fl_0":"flg_a","sc_fl_1":"flg_b","sc_fl_cn":2,"ps_fl_0":1,"ps_fl_1":2,"ps_fl_cn":2,)" +
        each(0, 2, R"("to_cn_b_{}":0,)") + R"("to_cn_b_3":1,)" + each(4, 9, R"("to_cn_b_{}":0,)") + R"("to_nfr_b":0,)" +
        stats + skills + R"("it_co_0":1,"it_ha_0":3,"it_co_1":9,"it_ha_1":1,"it_cn":2)";

    Save(SaveKind::BattleAuto);
    EXPECT_EQ(
        game.store().get("d_at"),
        body + R"(,"b_cn":4,"b_py":0,)" + stats + R"("p_tc_p_x_0":5,"p_tc_p_y_0":5,)" + skills +
            R"("e_se_0":101,"e_ex_0":0,"e_l_0":1,"e_h_mx_0":140,"e_s_mx_0":120,"e_h_0":140,"e_s_0":0,"e_a_0":145,)"
            R"("e_d_0":115,"e_q_0":30,"e_e_0":100,"e_ht_0":100,"e_c_0":80,"e_m_0":10,"e_ai_ty_0":0,"e_py_im_0":0,)"
            R"("e_tc_p_x_0":5,"e_tc_p_y_0":5,"e_sk_0_0":15,)" +
            each(1, 9, R"("e_sk_0_{}":-1,)") + R"("e_ms_0_0":-1,"e_ms_0_1":-1})");
    // Slots count from 0 and their keys from 1, so slot 1 is d_sl2.
    Save(SaveKind::Slot, 1);
    EXPECT_EQ(game.store().get("d_sl2"), body + "}");
    // Saving to a slot takes the autosave away. Tests that need both must save the slot first and
    // the battle afterwards.
    EXPECT_FALSE(hasRecord(autosaveRow));
}

TEST(Records, SurviveARestartOnTheRealStore) {
    const TempFolder folder;
    std::string saved;
    {
        TestGame game({.store = std::make_shared<desktop::SqliteStore>(folder / "saves.db")});
        playAWhile();
        ASSERT_TRUE(Save(SaveKind::Slot, 1));
        ASSERT_TRUE(Save(SaveKind::BattleAuto));
        saved = GetUserSharedUserDefault();
    }
    // The first game has been destroyed and the file is opened anew. With another seed, a value
    // that was drawn again instead of being read would make the final comparison fail.
    TestGame game({.store = std::make_shared<desktop::SqliteStore>(folder / "saves.db"), .seed = 99});
    GameEnv_t& env = *pGameEnv;
    // Leftovers of a game in progress, which loading a slot must clear.
    env.encounterBattleRequest = EncounterRequest::Ordinary;
    env.battleDreamFragments = 3;
    ASSERT_TRUE(Load(LoadKind::Slot, 1));
    EXPECT_EQ(env.sceneId, SceneId::GameStoryMap);
    EXPECT_EQ(env.encounterBattleRequest, EncounterRequest::None);
    EXPECT_EQ(env.battleDreamFragments, 0);
    EXPECT_EQ(env.enemyCharacters[0], nullptr);

    // Deliberately the wrong slot: the autosave holds the play-through that was saved to slot 1,
    // and loading it must find that slot again.
    env.currentSaveSlot = 0;
    ASSERT_TRUE(Load(LoadKind::BattleAuto));
    EXPECT_EQ(env.sceneId, SceneId::Battle);
    EXPECT_EQ(env.currentSaveSlot, 1) << "the slot of the same play-through";
    env.previousSceneId = SceneId::Load;  // as the switch to the battle leaves it
    // Loading leaves the turn in resumeBattleTurn. No battle is run here to take it over, and
    // without this line the new autosave would not be sure to hold turn 4 again.
    env.battleTurn = env.resumeBattleTurn;
    Save(SaveKind::BattleAuto);
    EXPECT_EQ(GetUserSharedUserDefault(), saved) << "the battle still goes on from the town";
    EXPECT_FALSE(isDamaged(autosaveRow));
}

TEST(Records, ASkillBoughtInAnotherSlotIsThereAfterLoading) {
    TestGame game;
    playAWhile();
    Save(SaveKind::Slot, 0);
    // Added after slot 0 was written, so the slot's text knows nothing of it; the purchase is
    // stored in d_com. Loading has to combine the two, and skill 38 lands in the place behind the
    // hero's first skill.
    pGameEnv->boughtContents.insert(44);
    Save(SaveKind::Common);
    ASSERT_TRUE(Load(LoadKind::Slot, 0));
    EXPECT_EQ(pGameEnv->playerCharacters[0]->skillIds[1], 38);
}

TEST(Records, MissingAndUnusableMembersTakeTheirDefaults) {
    TestGame game;
    // A speed of 0, a text where a number belongs, and a count with no entries behind it. Each
    // must be replaced or limited by itself, without the whole record being refused.
    game.store().set("d_syd", R"({"op_bsp":0,"op_bm":"loud","tp_jy_cn":2000000000})");
    ASSERT_TRUE(Load(LoadKind::System));
    EXPECT_EQ(pGameEnv->battleSpeed, 1);
    EXPECT_EQ(pGameEnv->bgmVolume, 0.75f);
    EXPECT_TRUE(pGameEnv->movieBonusEnabled);
    // The count in the record must not decide how much is read: two billion announced rewards give
    // three at most.
    EXPECT_LE(pGameEnv->pendingRewards.size(), 3U);
}

TEST(Records, ADamagedGameIsRefusedAndChangesNothing) {
    TestGame game;
    playAWhile();
    Save(SaveKind::Slot, 0);
    Save(SaveKind::BattleAuto);
    // Money and slot now differ from what the records hold, so a load that took over either of
    // them before refusing would be noticed.
    pGameEnv->paymentMoney = 7;
    pGameEnv->currentSaveSlot = 2;
    const auto sound = game.memoryStore().stored;
    const std::string before = snapshot(game);

    struct Case {
        std::string key, from, to;
    };
    // After the missing brace, hero 2 becomes number 0, then 1, which hero 0 already has, then
    // 101, which is the goblin's. NoAe 9 lies one past the last AeSr_8, and the y of 20 one past
    // the 19 that loads. The remaining cases put single values outside what a load accepts.
    for (const auto& [key, from, to] :
         {Case{"d_sl1", "}", ""}, Case{"d_sl1", R"("p_se_2":3)", R"("p_se_2":0)"},
          Case{"d_sl1", R"("p_se_2":3)", R"("p_se_2":1)"}, Case{"d_sl1", R"("p_se_2":3)", R"("p_se_2":101)"},
          Case{"d_sl1", R"("NoAe":2)", R"("NoAe":9)"}, Case{"d_sl1", R"("ch_rs_0":2)", R"("ch_rs_0":0)"},
          Case{"d_sl1", R"("LoSc":3)", R"("LoSc":14)"}, Case{"d_at", R"("e_se_0":101)", R"("e_se_0":116)"},
          Case{"d_at", R"("p_tc_p_y_2":19)", R"("p_tc_p_y_2":20)"}}) {
        game.memoryStore().stored[key] = replaced(sound.at(key), from, to);
        EXPECT_FALSE(Load(key == "d_at" ? LoadKind::BattleAuto : LoadKind::Slot, 0)) << to;
        // Must come before the snapshot, whose export also contains the stored records and would
        // otherwise show the damage made here.
        game.memoryStore().stored = sound;
        EXPECT_EQ(snapshot(game), before) << to;
        EXPECT_EQ(pGameEnv->currentSaveSlot, 2);
    }
}

TEST(Records, TruncatedAndMutatedTextsNeverCrashALoad) {
    TestGame game;
    playAWhile();
    Save(SaveKind::Slot, 0);
    Save(SaveKind::BattleAuto);
    const auto sound = game.memoryStore().stored;
    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937 chance(5);
    constexpr std::string_view noise = "0123456789999--,:\"{}x";
    for (int round = 0; round < 600; ++round) {
        game.memoryStore().stored = sound;
        // Taken anew in each round, because a mutated text may still load and then rightly change
        // the game.
        const std::string before = snapshot(game);
        // Goes through the records in turn. The text is a reference into the store, so the edits
        // below change what Load will read.
        auto& [key, text] = *std::next(game.memoryStore().stored.begin(), round % std::ssize(sound));
        // An empty record has nothing to mutate, and its size would be a division by zero below.
        if (text.empty()) continue;
        // Just behind the next colon after a random place, where a value begins: a colon at 12
        // gives 13. If no colon follows, find returns npos and the minimum leads to the place
        // before the last character.
        const std::size_t digit = std::min(text.find(':', chance() % text.size()), text.size() - 2) + 1;
        // One to nine copies of one character. Nines and minus signs occur more than once in the
        // noise, which favours very large and negative numbers.
        text.insert(digit, 1 + chance() % 9, noise[chance() % noise.size()]);
        if (round % 7 == 0) text.resize(chance() % text.size());

        const bool loaded = Load(key == "d_at" ? LoadKind::BattleAuto : LoadKind::Slot, 0);
        game.memoryStore().stored = sound;
        if (!loaded) {
            ASSERT_EQ(snapshot(game), before);
        }
    }
}

TEST(Records, AStoreThatCannotBeWrittenIsReportedOnceAndKeepsTheOldSave) {
    TestGame game;
    playAWhile();
    Save(SaveKind::Slot, 0);
    const std::string saved = GetUserSharedUserDefault();
    game.memoryStore().failing = true;
    // Makes the failed saves differ from the stored one, so that any part of them that got through
    // would show.
    pGameEnv->storyId = 11;
    EXPECT_FALSE(Save(SaveKind::Slot, 1));
    EXPECT_FALSE(Save(SaveKind::BattleAuto));
    // Two saves fail in a row, but the player is told once.
    EXPECT_EQ(game.shell.messages.size(), 1U);
    EXPECT_EQ(GetUserSharedUserDefault(), saved);
    // The current slot moves on only with a save that succeeded.
    EXPECT_EQ(pGameEnv->currentSaveSlot, 0);
}

TEST(Records, ExportThenImportRestoresEveryRecord) {
    std::string exported;
    {
        TestGame game;
        EXPECT_THAT(GetUserSharedUserDefault(), StartsWith("<d_syd></d_syd>\n<d_com></d_com>\n<d_sl1></d_sl1>\n"));
        playAWhile();
        for (int slot = 0; slot < slotCount; ++slot) Save(SaveKind::Slot, slot);
        // After the slots, since each save to a slot removes the autosave.
        Save(SaveKind::BattleAuto);
        exported = GetUserSharedUserDefault();
    }
    TestGame game;
    ASSERT_TRUE(SetUserSharedUserDefault(exported));
    EXPECT_EQ(game.memoryStore().writes, 1);
    EXPECT_FALSE(SetUserSharedUserDefault("</d_sl1>x<d_sl1>"));
    EXPECT_EQ(GetUserSharedUserDefault(), exported);
    // An empty element deletes its record, here the autosave. The empty object counts as a
    // readable system record and so lets the import through, whereas a slot holding {} does not.
    EXPECT_TRUE(SetUserSharedUserDefault("<d_at></d_at><d_syd>{}</d_syd>"));
    EXPECT_FALSE(hasRecord(autosaveRow));
}

TEST(Records, ASaveKeepsWhatALaterVersionAddedToTheSameRecordButNoListThisOneEmptied) {
    TestGame game;
    playAWhile();
    const std::string added = R"("nw_fd":5,"nw_tx":"夢","nw_ls_0":1)";
    // A reference to the live records: the texts below are put there directly, and the saves then
    // find them as if another version had written them.
    auto& stored = game.memoryStore().stored;
    stored["d_syd"] = "{" + added + R"(,"py_my":1})";
    stored["d_com"] = R"({"co_fl_cn":2,"co_fl_0":1,"co_fl_1":2,"sh_hi_cn":1,"sh_hi_0":3,"nw_fd":6})";
    // u_n is the playId from playAWhile, so this slot holds the same game and its unknown members
    // are kept. The 7 in the next slot marks another game, whose members are dropped.
    stored["d_sl1"] = "{" + added + R"(,"u_n":203020905})";
    stored["d_sl2"] = "{" + added + R"(,"u_n":7})";
    ASSERT_TRUE(Save(SaveKind::Slot, 0));
    ASSERT_TRUE(Save(SaveKind::Slot, 1));

    const auto record = [&](const char* key) { return *engine::JsonObject::parse(stored.at(key)); };
    for (const char* key : {"d_syd", "d_sl1"}) {
        EXPECT_EQ(record(key).integer("nw_fd"), 5) << key;
        EXPECT_EQ(record(key).text("nw_tx"), "夢") << key;
        EXPECT_EQ(record(key).integer("nw_ls_0"), 1) << key;
    }
    EXPECT_EQ(record("d_syd").integer("py_my"), 42);
    // Another game's fields are not this one's.
    EXPECT_EQ(record("d_sl2").integer("nw_fd"), std::nullopt);
    // The collection that this game has emptied stays empty; what it bought replaces what was stored.
    EXPECT_EQ(record("d_com").integer("nw_fd"), 6);
    EXPECT_EQ(record("d_com").integer("co_fl_cn"), std::nullopt);
    EXPECT_EQ(record("d_com").integer("co_fl_0"), std::nullopt);
    EXPECT_EQ(record("d_com").integer("sh_hi_0"), 1);
}

TEST(Records, AnImportOfNoReadableRecordIsRefusedAndEachOfTheLastThreeKeepsWhatItReplaced) {
    TestGame game;
    playAWhile();
    Save(SaveKind::Slot, 0);
    const std::string mine = GetUserSharedUserDefault();
    // In turn: every record empty, broken JSON beside an array where an object belongs, a slot
    // without a game, and read marks that are not hex digits.
    const char* const unreadable[] = {
        "<d_syd></d_syd>\n<d_com></d_com>\n<d_sl1></d_sl1>\n<d_sl2></d_sl2>\n<d_sl3></d_sl3>\n<d_at></d_at>\n"
        "<d_rd_tx></d_rd_tx>\n",
        "<d_sl1>{\"sc_id\":</d_sl1><d_com>[]</d_com>",
        "<d_sl2>{}</d_sl2>",
        "<d_rd_tx>read it all</d_rd_tx>",
    };
    for (const char* text : unreadable) {
        EXPECT_FALSE(SetUserSharedUserDefault(text)) << text;
        EXPECT_EQ(GetUserSharedUserDefault(), mine) << text;
    }
    EXPECT_FALSE(hasReplacedRecords());

    // Holds the export as it stood before each import. The kept copies move back one place each
    // time, so after three imports d_bk has the newest, with 8 as money, d_bk2 the one with 7 and
    // d_bk3 the player's own.
    std::vector<std::string> before;
    for (const int money : {7, 8, 9}) {
        before.push_back(GetUserSharedUserDefault());
        // The doubled braces are fmt's way of writing a literal one: the record reads {"py_my":7}.
        ASSERT_TRUE(SetUserSharedUserDefault(fmt::format("<d_syd>{{\"py_my\":{}}}</d_syd>", money)));
    }
    const auto& stored = game.memoryStore().stored;
    EXPECT_EQ(stored.at("d_bk3"), mine);
    EXPECT_EQ(stored.at("d_bk2"), before[1]);
    EXPECT_EQ(stored.at("d_bk"), before[2]);
    EXPECT_NE(before[1], before[2]);
}

TEST(Records, AnImportKeepsWhatItReplacedUntilItIsPutBack) {
    TestGame game;
    EXPECT_FALSE(hasReplacedRecords());
    EXPECT_FALSE(restoreReplacedRecords());
    playAWhile();
    Save(SaveKind::Slot, 0);
    const std::string mine = GetUserSharedUserDefault();
    const std::string theirs = "<d_syd>{\"py_my\":7}</d_syd>\n<d_sl1></d_sl1>\n";

    ASSERT_TRUE(SetUserSharedUserDefault(theirs));
    EXPECT_FALSE(hasRecord(0));
    ASSERT_TRUE(hasReplacedRecords());
    // The kept records are no record of the game's: they are not exported.
    const std::string imported = GetUserSharedUserDefault();
    EXPECT_EQ(imported.find("py_my\":42"), imported.npos);

    // Restoring exchanges the kept records with the present ones, which is why a second call
    // brings the import back.
    ASSERT_TRUE(restoreReplacedRecords());
    EXPECT_EQ(GetUserSharedUserDefault(), mine);
    ASSERT_TRUE(Load(LoadKind::Slot, 0));
    EXPECT_EQ(pGameEnv->paymentMoney, 42);
    // Putting back twice is undoing the putting back.
    ASSERT_TRUE(restoreReplacedRecords());
    EXPECT_EQ(GetUserSharedUserDefault(), imported);

    // A download that holds no record replaces nothing, and so keeps nothing.
    ASSERT_TRUE(restoreReplacedRecords());
    EXPECT_FALSE(SetUserSharedUserDefault("no records"));
    // The player's own records were in place and the import was kept. The refused text must not
    // have overwritten that copy, so this call still finds the import.
    EXPECT_TRUE(restoreReplacedRecords());
    EXPECT_EQ(GetUserSharedUserDefault(), imported);
}

TEST(Records, AGameKilledWhileItSavesLeavesAWholeStore) {
    const TempFolder folder;
    // Opens the file afresh on each call, so that the child makes its own connection after the
    // fork; an SQLite connection must not be carried across one.
    const auto open = [&] { return TestSetup{.store = std::make_shared<desktop::SqliteStore>(folder / "saves.db")}; };
    for (int round = 0; round < 100; ++round) {
        int saving[2];
        // The pipe carries no data. It reports the end of the first save, when the child closes
        // its end, so that slot 0 exists before the child is killed.
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        if (child == 0) {
            const TestGame game(open());
            playAWhile();
            // The slot and the system record always agree on this number.
            for (int number = 0;; ++number) {
                // The money goes into the system record and the text index into the slot, so
                // unequal numbers after a load would mean that half of a save was stored.
                pGameEnv->paymentMoney = pGameEnv->storyTextIndex = number;
                Save(SaveKind::Slot, 0);
                if (number == 0) close(saving[1]);
            }
        }
        // The parent has to give up its own copy of the writing end, or the read below would wait
        // forever.
        close(saving[1]);
        char nothing = 0;
        EXPECT_EQ(read(saving[0], &nothing, 1), 0);
        close(saving[0]);
        // From 0 to about 9.6 milliseconds, so that the kill falls at a different moment of the
        // saving in each round.
        usleep(round * 97);
        kill(child, SIGKILL);
        // Waits until the child is gone, so that it no longer holds the file when the store is
        // opened again.
        waitpid(child, nullptr, 0);

        const TestGame game(open());
        ASSERT_TRUE(Load(LoadKind::Slot, 0));
        ASSERT_EQ(pGameEnv->paymentMoney, pGameEnv->storyTextIndex);
    }
}

/// A store that was found damaged when it was opened.
class SalvagedStore : public MemoryStore {
public:
    // Returns whatever the test has put into salvage_, so that one store can report different
    // outcomes to successive games.
    std::optional<Salvage> salvage() const override { return salvage_; }
    Salvage salvage_{.setAsideAs = "/saves/saves.db.damaged"};
};

TEST(Records, AStoreFoundDamagedTellsThePlayerWhatWasKeptAndWhatWasLost) {
    const auto store = std::make_shared<SalvagedStore>();
    {
        TestGame game({.store = std::make_shared<MemoryStore>()});
        playAWhile();
        Save(SaveKind::Slot, 0);
        Save(SaveKind::Slot, 1);
        store->stored = game.memoryStore().stored;
    }
    // The file gave back slot 2 whole and slot 1 in pieces, and could not give back slot 3 at all.
    store->stored["d_sl1"].resize(40);
    store->stored.erase("d_sl3");
    // d_sl1 is named as kept, yet its text was cut to 40 characters and cannot be read. The
    // message must therefore count file 1 among the lost.
    store->salvage_.kept = {"d_com", "d_rd_tx", "d_sl1", "d_sl2", "d_syd"};
    store->salvage_.lost = {"d_sl3"};

    {
        TestGame game({.store = store});
        ASSERT_TRUE(game.waitForScene(SceneId::Title));
        ASSERT_TRUE(game.waitForText("保存先が壊れていました"));
        EXPECT_EQ(game.label("保存先が壊れていました")->text(),
                  "保存先が壊れていました。\n【残ったデータ】\nファイル2、設定、\nコレクション、既読\n"
                  "【失われたデータ】\nファイル1、ファイル3");
        EXPECT_EQ(pGameEnv->paymentMoney, 42);
    }

    // With both lists empty there is nothing to name, and the window says instead that no data
    // could be read.
    store->salvage_.kept = store->salvage_.lost = {};
    TestGame game({.store = store});
    EXPECT_TRUE(game.waitForText("読み出せたデータは\nありませんでした"));
}

/// A store into which the journal beside it was played when it opened.
class JournaledStore : public MemoryStore {
public:
    // A full path; the window shows the file name without its folder.
    std::string priorCopy() const override { return "/saves/saves.db.prior-2"; }
};

TEST(Records, AStoreChangedByWhatLayBesideItTellsThePlayerWhereItIsKeptAsItStood) {
    TestGame game({.store = std::make_shared<JournaledStore>()});
    ASSERT_TRUE(game.waitForScene(SceneId::Title));
    ASSERT_TRUE(game.waitForText("記録を取り込みました"));
    EXPECT_EQ(
        game.label("記録を取り込みました")->text(),
        "保存先のそばにあった\n記録を取り込みました。\n取り込む前の保存先は\nsaves.db.prior-2\nに残してあります。");
}

}  // namespace
