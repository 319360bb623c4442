/*
 * Checks how a battle is put together before its first turn: the generated map with its start
 * cells and deploy zone, the enemies chosen for an area, and the placing of both sides. The tests
 * write half-day, clears and story into pGameEnv first, because the roster and the kind of battle
 * are worked out from that state. Placing the units follows MapGenerate.
 */
#include "battle/BattleSetup.h"

#include "battle/BattleMapGenerate.h"
#include "battle/DrawnBoard.h"
#include "battle/TurnRules.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace MonsterId;

namespace {

class SetUpBattle : public DrawnBoard {
protected:
    static void join(int heroes) {
        // Every slot is filled first, so hero(slot) can be dereferenced even for those who have
        // not joined; join(5) then releases slots 0 to 4 only.
        Util::addWholeParty();
        for (int slot = 0; slot < partySize; ++slot) hero(slot).released = slot < heroes;
    }

    static std::vector<int> rosterFor(Area area) {
        setEnemyData(area);
        // The ids keep the board's order, so the comparisons also pin which enemy takes which
        // place.
        std::vector<int> numbers;
        for (const Character* unit : currentBoard().enemies) numbers.push_back(unit->characterId);
        return numbers;
    }
};

TEST_F(SetUpBattle, EveryMapStartsBothSidesOnTheFloorAndOnlyThePartyInTheZone) {
    for (int area = 0; area < areaCount; ++area) {
        for (const int variant : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "area " << area << ", variant " << variant);
            BattleMapGenerate::MapGenerate(battle, Area{area}, variant);
            for (const Cell cell : battle.partyStartCells)
                EXPECT_TRUE(isFloor(battle.mapGrid, cell) && battle.deployZone.contains(cell));
            for (const Cell cell : battle.enemyStartCells)
                EXPECT_TRUE(isFloor(battle.mapGrid, cell) && !battle.deployZone.contains(cell));
        }
    }
}

TEST_F(SetUpBattle, TheSchoolChangesItsMapOnLaterPlayThroughs) {
    struct Case {
        int clears, halfDay, playId;
        Cell firstHero;
    };
    // After one clear, half-day 12 gives another map than 10 does, and 14 and 16 share a third.
    // Without a clear, 12 still gives the first.
    for (const Case& c : {Case{0, 12, 0, {9, 7}},
                          {1, 10, 0, {9, 7}},
                          {1, 12, 0, {7, 7}},
                          {1, 16, 1, {8, 9}},
                          {1, 14, 0, {8, 9}},
                          {2, 18, 7, {7, 7}}}) {
        BattleMapGenerate::MapGenerate(battle, Area::School,
                                       BattleMapGenerate::variantOf(c.clears, c.halfDay, c.playId));
        EXPECT_EQ(battle.partyStartCells[0], c.firstHero) << c.halfDay;
    }
}

TEST_F(SetUpBattle, StoryRostersGrowWithThePartyAndTheClears) {
    using Roster = std::vector<int>;
    // Roster(2, Goblin) in parentheses means two goblins, while braces such as {Scogon} list the
    // enemies one by one.
    const struct {
        int halfDay, clears, heroes;
        Roster roster;
    } cases[] = {
        {2, 5, 8, Roster(2, Goblin)},      {4, 3, 8, Roster(4, Molbol)},
        {6, 3, 8, Roster(4, Numon)},       {8, 0, 5, Roster(4, Mosquito)},
        {8, 5, 6, Roster(8, Mosquito)},    {10, 0, 8, {Scogon}},
        {12, 1, 4, Roster(5, Warm)},       {10, 5, 8, {Scogon, Neckless, Snake, Yadokari, Yeti}},
        {14, 0, 6, Roster(5, Lilith)},     {16, 2, 8, Roster(8, Gorion)},
        {18, 3, 8, Roster(10, Crocodile)}, {20, 0, 8, {}},
    };
    for (const auto& c : cases) {
        join(c.heroes);
        pGameEnv->halfDayCount = c.halfDay;
        pGameEnv->clearCount = c.clears;
        EXPECT_EQ(rosterFor(Area::School), c.roster) << c.halfDay;
    }
}

TEST_F(SetUpBattle, TheLastNightsBattlesGoByTheirStory) {
    struct Case {
        int story, monster, enemies, heroes;
        BattleKind kind;
    };
    pGameEnv->halfDayCount = 20;
    for (const Case& c : {Case{41, Golem_kai, 8, 8, BattleKind::UntilWounded},
                          {43, Golem_kai, 8, 8, BattleKind::UntilWounded},
                          {44, Golem_kai, 8, 1, BattleKind::UntilFourthTurn},
                          {45, Golem, 8, 1, BattleKind::Reunion},
                          {47, God, 1, 8, BattleKind::Last}}) {
        // Stories 44 and 45 leave one hero of eight on the board, so each case brings the whole
        // party back first.
        join(8);
        pGameEnv->storyId = c.story;
        EXPECT_EQ(rosterFor(Area::Heaven), std::vector(c.enemies, c.monster));
        EXPECT_EQ(std::ssize(currentBoard().party), c.heroes);
        EXPECT_EQ(battleKindOf(*pGameEnv), c.kind);
    }
}

TEST_F(SetUpBattle, FreeBattlesAddStraysToTheAreasTrio) {
    join(4);
    game.random.fixed = 2;
    EXPECT_EQ(rosterFor(Area::Beach), std::vector<int>(3, Yadokari));
    join(8);
    game.random.fixed = 3;
    EXPECT_EQ(rosterFor(Area::Park), (std::vector<int>{Snake, Snake, Snake, Yeti, Yeti, Yeti, Yeti}));

    pGameEnv->halfDayCount = 16;
    pGameEnv->specialEncounterPending = true;
    // The school's story battle leaves the pending encounter standing, so the park visited next
    // still yields the lone Crystal, and the flag drops there.
    EXPECT_EQ(rosterFor(Area::School).front(), Gorion);
    EXPECT_EQ(rosterFor(Area::Park), std::vector<int>{Crystal});
    EXPECT_EQ(battleKindOf(*pGameEnv), BattleKind::SpecialEncounter);
    EXPECT_FALSE(pGameEnv->specialEncounterPending);
}

TEST_F(SetUpBattle, NoTwoEnemiesStartOnOneCellAndOnlyTheGolemStaysWounded) {
    pGameEnv->halfDayCount = 3;
    // Asserted, not expected, because slots up to 14 are dereferenced below.
    ASSERT_EQ(rosterFor(Area::School).size(), maxEnemies);
    hero(0).Hp = enemy(0).Hp = enemy(10).Hp = 1;
    battle.battleKind = BattleKind::Story;
    BattleMapGenerate::MapGenerate(battle, Area::Park, 0);
    // Hero 0 and enemy 0 go from 1 HP back to full here, but enemy 10 keeps its single point.
    setMapCharaInit();
    EXPECT_EQ(enemy(9).tacticsPos, (Cell{10, 12}));
    EXPECT_EQ(enemy(14).tacticsPos, (Cell{9, 13}));
    EXPECT_EQ(hero(0).Hp, hero(0).HpMax);
    EXPECT_EQ(enemy(0).Hp, enemy(0).HpMax);
    EXPECT_EQ(enemy(10).Hp, 1);
}

TEST_F(SetUpBattle, AReturningCompanionNeverArrivesInAWall) {
    join(5);
    BattleMapGenerate::MapGenerate(battle, Area::School, 0);
    setMapCharaInit();
    hero(0).tacticsPos = {6, 6};
    // Slots 6 and 7 tie at level 9, and the lower slot comes back. It lands at (5, 6), next to
    // hero 0 at (6, 6).
    hero(6).Level = hero(7).Level = 9;
    EXPECT_EQ(bringBackCompanion(), &hero(6));
    EXPECT_EQ(hero(6).tacticsPos, (Cell{5, 6}));
}

}  // namespace
