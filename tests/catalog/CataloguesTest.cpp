/*
 * Checks the lookup tables for keys, items, skills, shop rows and effects against fixed values and
 * against each other. The key tests feed their own Define.txt to a new game, and the inventory
 * tests work on the state a new game sets up. Skill names are the common thread: the name
 * picture's list and the shop's texts must spell them as the skill catalogue does.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "catalog/EffectData.h"
#include "catalog/InitDefine.h"
#include "catalog/ItemData.h"
#include "catalog/ShopContents.h"
#include "catalog/SkillData.h"
#include "engine/Sprite.h"
#include "state/GameEnv.h"
#include "support/TestGame.h"

using namespace engine;
using namespace std::string_literals;

// Numbers run from 1 over the lines that count: A:one is 1, B is 2, D is 3 and the second A is 4.
// The note, the line without a colon, the value with a brace and the unended last line take no
// number. A repeated key answers with its later number, though its first value can still be read
// by number 1.
TEST(Keys, AreNumberedInFileOrderWhateverEndsTheLines) {
    TestGame game(
        {.files = {{"text/Define.txt",
                    "A:one\r\n* note: skipped\r\n\nno colon\r\nB:蒼太\nC:x{y\r\nD: a:b\r\nA:again\r\nE:unended"}}});
    EXPECT_EQ(InitDefine::getSeqForKey("NONE"), 0);
    EXPECT_EQ(InitDefine::getSeqForKey("B"), 2);
    EXPECT_EQ(InitDefine::getSeqForKey("A"), 4);
    EXPECT_EQ(InitDefine::getSeqForKey("C"), -1);
    EXPECT_EQ(InitDefine::getSeqForKey("E"), -1);
    // Starts one below the lowest number and ends one past the last, where the answer is an empty
    // string. The value of D keeps its leading blank and its second colon, since the line is split
    // at the first one.
    for (int number = -1; const char* value : {"", "0", "one", "蒼太", " a:b", "again", ""}) {
        EXPECT_EQ(InitDefine::getDataForSeq(number++), value);
    }
}

TEST(Keys, AMissingOrDamagedFileIsNamedToThePlayerAndWhatCanBeReadIsKept) {
    const std::string why = "the key file \"text/Define.txt\" ";
    const struct {
        std::optional<std::string> file;
        std::string warning;
        bool told;
    } cases[] = {
        {std::nullopt, why + "cannot be read: backdrops, figures and names will be missing", true},
        {"", why + "is empty: backdrops, figures and names will be missing", true},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n"s,
         why + "is damaged: it defines no key: backdrops, figures and names will be missing", true},
        {"A:one\nB:\xff\xfe\n", why + "is damaged: it is not text: backdrops, figures and names will be missing", true},
        {"A:one\nno colon\nB:two\nnor here\nnor here\n",
         "\"text/Define.txt\", line 2: this is not of the form KEY:value, nor are 2 lines after it", false},
    };
    for (const auto& [file, warning, told] : cases) {
        TestGame game({.files = {{"text/Define.txt", file}}});
        EXPECT_THAT(game.shell.warnings, testing::ElementsAre(warning));
        EXPECT_EQ(game.shell.messages.size(), told ? 1U : 0U) << warning;
        // Holds for the last two cases: the good first line keeps its number although a later line
        // is damaged.
        if (file && file->starts_with("A:")) {
            EXPECT_EQ(InitDefine::getSeqForKey("A"), 1);
        }
    }
}

TEST(Inventory, CountsUpAndDownAndRefusesUnknownItems) {
    using namespace ItemData;
    TestGame game;
    EXPECT_EQ(AddItem(3), Added::First);
    EXPECT_EQ(AddItem(3), Added::OneMore);
    EXPECT_EQ(getItemCount(3), 2);
    EXPECT_EQ(throwItem(3), Thrown::OneOfSeveral);
    EXPECT_EQ(throwItem(3), Thrown::Last);
    EXPECT_EQ(throwItem(3), Thrown::Nothing);
    for (const int id : {-1, 50, 1002}) {
        EXPECT_EQ(AddItem(id), Added::Nothing);
        EXPECT_EQ(getName(id), "");
        EXPECT_EQ(getType(id), ItemType::Undefined);
    }
    // Throwing the last one away removed its entry, and the refused ids left none behind.
    EXPECT_TRUE(pGameEnv->items.empty());
}

TEST(Inventory, WhatMayBeUsedDependsOnTheScene) {
    TestGame game;
    for (const auto& [scene, potion, shard] : {std::tuple{SceneId::Status, true, true},
                                               {SceneId::Battle, true, false},
                                               {SceneId::GameStory, false, false}}) {
        pGameEnv->sceneId = scene;
        EXPECT_EQ(ItemData::CheckUsedItem(17), potion);
        EXPECT_EQ(ItemData::CheckUsedItem(18), shard);
    }
}

// Levels begin at 10, 25, 45 and 80 uses, and the cases stand on both sides of each step. A count
// of -1 reads like no use. The last step is double: from level 3 to 4 the cost falls by 2 and the
// power grows by 4, where the earlier steps make it 1 and 2.
TEST(Skills, GrowCheaperAndStrongerWithUse) {
    struct Case {
        int uses, level, cost, power;
    };
    constexpr Case cases[] = {{-1, 0, 110, 310}, {9, 0, 110, 310},  {10, 1, 109, 312},
                              {24, 1, 109, 312}, {25, 2, 108, 314}, {44, 2, 108, 314},
                              {45, 3, 107, 316}, {79, 3, 107, 316}, {80, 4, 105, 320}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uses);
        EXPECT_EQ(SkillData::getSkillLevel(c.uses), c.level);
        EXPECT_EQ(SkillData::getNeedSp(39, c.uses), c.cost);
        EXPECT_EQ(SkillData::getVolume(39, c.uses), c.power);
    }
    // The discount of 5 at level 4 is not stopped at zero, so a cost can be negative.
    EXPECT_EQ(SkillData::getNeedSp(firstStrikeSkill, 80), -5);
}

TEST(Skills, AnUnknownIdReadsAsAnEmptyRow) {
    for (const int id : {noSkill, 0, 138, 150}) {
        EXPECT_EQ(SkillData::getSkillName(id), "");
        EXPECT_EQ(SkillData::getTypeName(id), "");
        EXPECT_EQ(SkillData::getMapSkillDescription(id), "");
        EXPECT_EQ(SkillData::getNeedSp(id), 0);
    }
}

TEST(Skills, EveryHeroSkillHasADescriptionAndANamePicture) {
    TestHost host;
    for (int id = 30; id <= 109; ++id) {
        const std::string_view description = SkillData::getDescription(id);
        // Both sizes are in bytes, not characters. Two line breaks at most means three lines.
        EXPECT_GT(description.size(), SkillData::getSkillName(id).size()) << id;
        EXPECT_LE(std::ranges::count(description, '\n'), 2) << id;
    }
    // The 80 names fill a sheet of 8 by 10 cells, each 144 by 48. The last cell starts at 7 * 144
    // = 1008 and 9 * 48 = 432.
    EXPECT_EQ(SkillData::getSkillNameImage(30)->textureRect(), Rect(0, 0, 144, 48));
    EXPECT_EQ(SkillData::getSkillNameImage(109)->textureRect(), Rect(1008, 432, 144, 48));
}

/// The bake draws the names from its own list, one a line from skill 30 on, a space marking where a long name breaks.
TEST(Skills, TheNamePictureSpellsTheCataloguesNames) {
    std::ifstream list(PELLUCOR_CONTENT "/art/interface/skill_names.txt");
    ASSERT_TRUE(list) << "no list of skill names";
    int id = 30;
    for (std::string line; std::getline(list, line); ++id) {
        std::erase(line, ' ');
        EXPECT_EQ(line, SkillData::getSkillName(id)) << id;
    }
    // Skills 30 to 109 make 80 lines, so a missing line or one too many shows here.
    EXPECT_EQ(id, 110);
}

/// A content that teaches a skill names it as the skill lists and buttons do, in its title and its description.
TEST(Skills, TheShopNamesEachSkillItTeachesAsTheCatalogueDoes) {
    std::set<std::string_view> names;
    for (int id = 1; id <= 200; ++id) names.insert(SkillData::getSkillName(id));
    constexpr std::string_view opening = "スキル「", closing = "」", colourEnd = ">";
    int skills = 0;
    for (const ShopRow& row : shopContents()) {
        for (std::string_view text : {row.name, row.description}) {
            for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
                // Moves past the opening mark, which also lets the next search find a later skill
                // in the same text.
                at += opening.size();
                // A name may be wrapped in a colour tag; the name then starts behind the tag's
                // closing sign.
                if (text.substr(at).starts_with("<co=")) at = text.find(colourEnd, at) + colourEnd.size();
                // The name ends at a tag or at the closing quote, whichever comes first. A mark
                // that is not found gives npos, the largest value, and so loses the comparison.
                const std::string_view name =
                    text.substr(at, std::min(text.find('<', at), text.find(closing, at)) - at);
                EXPECT_TRUE(names.contains(name)) << row.id << ": " << name;
                ++skills;
            }
        }
    }
    // Eight extra skills, eight ultimate skills and eight map skills, each in a title and a description.
    EXPECT_EQ(skills, 48);
}

TEST(Effects, PlayTheirStripOnceOrForEver) {
    TestHost host;
    const auto play = [&](int id, bool loop) {
        auto sprite = std::make_shared<Sprite>();
        // The scene holds the sprite while the returned pointer keeps it alive, so its parent can
        // still be asked for after the effect has removed it.
        host.scene().add(sprite)->run(EffectData::getEffectAction(id, 0.05f, loop, /*removeWhenDone=*/true));
        return sprite;
    };
    const auto once = play(24, false);
    const auto looping = play(100, true);
    const auto unknown = play(77, false);
    host.wait(0.5f);
    // The single run is still on the scene after 0.5 seconds and gone by 1.5, while the looping
    // one remains.
    EXPECT_NE(once->parent(), nullptr);
    host.wait(1);
    EXPECT_EQ(once->parent(), nullptr);
    EXPECT_NE(looping->parent(), nullptr);
    EXPECT_EQ(unknown->texture(), nullptr);
    EXPECT_EQ(EffectData::framesOf(24).back().rect, Rect(1408, 1152, 128, 128));
    for (const int id : {-1, 0, 77, 110}) EXPECT_EQ(EffectData::getEffectQty(id), 0);
}
