/*
 * Tests how units are built by number and how the party and the enemy table take them in. Util
 * does the work on the arena's global record, and the tests read the slots back. Filling order
 * matters, because the slot decides the formation number, the sequence number and who counts
 * towards the average level.
 */
#include "units/Party.h"

#include <gtest/gtest.h>

#include "Arena.h"
#include "catalog/ItemData.h"
#include "state/Heroes.h"
#include "units/Monsters.h"

TEST(UnitFactory, BuildsEveryUnitAndNothingElse) {
    Arena arena;
    // The range runs past both ends and over the gaps, such as 9 to 100 and 116 to 119, where no
    // unit may be built.
    for (int number = -1; number <= 130; ++number) {
        SCOPED_TRACE(number);
        const bool monster = (number >= 101 && number <= 115) || number == 120 || number == 121;
        const auto unit = Util::getCharacter(number);
        ASSERT_EQ(unit != nullptr, monster || (number >= 1 && number <= 8));
        if (!unit) continue;
        EXPECT_EQ(unit->characterId, number);
        EXPECT_EQ(unit->getAlive(), monster) << "A hero lives only after joining";
        EXPECT_EQ(unit->battlePos, monster ? enemyHome : playerHome);
        EXPECT_NE(SkillData::getType(unit->skillIds[0]), SkillType::Undefined);
        for (const int item : unit->dropItemIds) EXPECT_TRUE(item <= 0 || !ItemData::getName(item).empty());
        for (int text = 0; !monster && text < UnitText::Count; ++text) {
            // A hero has every text up to the third tap reaction, and the entries after that must
            // be empty.
            EXPECT_EQ(unit->unitTexts[text].empty(), text >= UnitText::TapReaction + 3) << text;
        }
    }
}

TEST(Party, AHeroTakesTheFirstFreeSlotOnce) {
    Arena arena;
    auto& party = arena.env.playerCharacters;
    party[0] = Util::getCharacter(UnitId::Sota);
    party[2] = Util::getCharacter(UnitId::Kakeru);
    // Number 0 builds no unit and adds nothing. The first 3 fills the gap at slot 1, and the
    // second is ignored because Yona is already there.
    for (const int number : {0, 3, 3}) Util::AddPlayerCharacter(number);
    EXPECT_EQ(Util::getCharacterElementNumber(UnitId::Yona), 1);
    EXPECT_EQ(party[1]->formationNum, 1);
    EXPECT_FALSE(party[3]);
    EXPECT_EQ(Util::getCharacterElementNumber(UnitId::Kokone), -1);
}

TEST(Party, NoMonsterIsBuiltForAFullTable) {
    Arena arena;
    for (int i = 0; i < maxEnemies; ++i) Util::AddEnemyCharacter(MonsterId::Goblin);
    // Slot 3 times 100000 plus the goblin's number, 101, keeps equal monsters apart.
    EXPECT_EQ(arena.env.enemyCharacters[3]->getSeqNum(), 300101);
    const int draws = arena.random.draws;
    Util::AddEnemyCharacter(MonsterId::Goblin);
    // Building a monster draws its stats, so an unchanged count shows that the full table is
    // noticed first.
    EXPECT_EQ(arena.random.draws, draws);
}

TEST(Party, ANewcomerIsRaisedToTheAverageOfTheFirstFour) {
    Arena arena;
    for (const int number : rosterOrder) Util::AddPlayerCharacter(number);
    EXPECT_EQ(Util::GetPlayerAverageLevel(), 1);
    for (int slot = 0; const int level : {5, 1, 8, 1, 50}) arena.env.playerCharacters[slot++]->Level = level;
    // The 50 sits in the fifth slot and does not count. The 6 is (5 + 8) / 2 rounded down; with
    // the two at level 1 it would be 15 / 4, or 3.
    EXPECT_EQ(Util::GetPlayerAverageLevel(), 6);

    Character& yuki = *Util::findPlayerCharacter(UnitId::Yuki);
    yuki.Exp = 40;
    Util::setReleaseAndAverageLevel(UnitId::Yuki, 6);
    EXPECT_TRUE(yuki.getAlive());
    EXPECT_EQ(yuki.Level, 6);
    EXPECT_EQ(yuki.Exp, 40);
    // Raising the level teaches the lessons on the way: 93 is due at level 5. The experience
    // already held is kept.
    EXPECT_EQ(yuki.skillIds[3], 93);
}

TEST(Grid, OnlyHeroesGetTheDevelopersWideMoves) {
    Arena arena;
    arena.env.debugWideMoveRange = true;
    EXPECT_EQ(Util::getCharacter(UnitId::Sota)->getMoveRange(), 5);
    EXPECT_EQ(Util::getCharacter(MonsterId::Scogon)->getMoveRange(), 4);
    EXPECT_EQ(Util::getCharacter(MonsterId::Golem)->getMoveRange(), 2);
    arena.env.debugWideMoveRange = false;
    EXPECT_EQ(Util::getCharacter(UnitId::Sota)->getMoveRange(), 3);
}
