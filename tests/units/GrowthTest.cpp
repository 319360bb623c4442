/*
 * Pins down how units start, grow and gain skills. Heroes are built by number, levelled under
 * scripted draws or plain experience, and compared with tables of stats and skills; monsters are
 * built under a chosen difficulty or story progress instead. The arena supplies the global records
 * that building and levelling read, so it must exist before the first unit, and its settings last
 * from one pass of a loop to the next unless they are set again.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "state/Heroes.h"
#include "units/Monsters.h"
#include "units/Party.h"

using namespace testing;

namespace {

// The expected lists in the tests below follow this order, with speed (Qp) fifth and Mp last.
std::array<int, 9> statsOf(const Stats& s) {
    return {s.HpMax, s.SpMax, s.Ap, s.Dp, s.Qp, s.Ep, s.Htp, s.Cp, s.Mp};
}

// Stops at the first empty slot, so a skill behind a gap would not be seen. The list must
// therefore be packed from the front.
std::vector<int> skillsOf(const Character& unit) {
    return {unit.skillIds.begin(), std::ranges::find(unit.skillIds, noSkill)};
}

}  // namespace

TEST(Stats, KeysMatchBySubstringAndNothingIsClamped) {
    Arena arena;
    const auto sota = Util::getCharacter(UnitId::Sota);
    sota->setStatus("Hp", -140, false);
    sota->setStatus("theSpMax", 7, true);
    sota->setStatus("Mp", 5, true);
    sota->setStatus("Exp", 3, true);
    // Hp may fall below zero, and Sp stays at 120 although its maximum is now 7. "HpMax" also
    // contains "Hp" yet must answer 130, so the longer key has to win. An unknown key reads as 0.
    for (const auto& [key, value] : {std::pair{"Hp", -10},
                                     {"HpMax", 130},
                                     {"SpMax", 7},
                                     {"Sp", 120},
                                     {"Mp", 65},
                                     {"Exp", 3},
                                     {"Ep", 90},
                                     {"Luck", 0}}) {
        EXPECT_EQ(sota->getStatus(key), value) << key;
    }
}

TEST(Stats, ScoresAreGraded) {
    // Each bound belongs to the better grade: 90 is still S and 89 is A, while 30 is F and 29 is
    // G. Scores beyond 100 stay at S.
    for (const auto& [score, grade] : {std::pair{250, 'S'}, {90, 'S'}, {89, 'A'}, {50, 'D'}, {30, 'F'}, {29, 'G'}}) {
        EXPECT_EQ(Character::Evaluation(score), grade) << score;
    }
}

TEST(Levels, GainsFollowTheDrawsInOrder) {
    Arena arena;
    const auto sota = Util::getCharacter(UnitId::Sota);
    sota->Hp = 1;
    // A second draw follows an even level for the maxima, and an even value for the others.
    arena.random.script = {1,         2,        /*SpMax*/ 0, 1, /*Ap*/ 1,     2, /*Dp*/ 1, /*Qp*/ 3, /*Ep*/ 0, 1,
                           /*Htp*/ 1, /*Cp*/ 0, /*Mp*/ 0,    2, /*unused*/ 99};
    sota->LevelUp();
    EXPECT_THAT(statsOf(*sota), ElementsAre(136, 124, 156, 139, 56, 93, 93, 113, 70));
    // The script is used up from the front, so the remaining 99 proves that the level took exactly
    // fourteen draws. One draw more or less would shift every later stat.
    EXPECT_THAT(arena.random.script, ElementsAre(99));
    // A new level also heals: Hp goes from 1 to the new maximum.
    EXPECT_EQ(sota->Hp, 136);
}

TEST(Levels, SpeedStopsAtAHundred) {
    Arena arena;
    const auto ren = Util::getCharacter(UnitId::Ren);
    ren->Qp = 96;
    // With every draw at 0 the speed gains 1, then 2, then reaches 100; the fourth level adds
    // nothing.
    for (const int speed : {97, 99, 100, 100}) {
        ren->LevelUp();
        EXPECT_EQ(ren->Qp, speed);
    }
}

TEST(Levels, EachHeroLearnsOnSchedule) {
    using Lessons = std::vector<std::pair<int, int>>;  // Level and skill; level 1 is the start.
    const std::pair<int, Lessons> schedules[] = {
        {UnitId::Sota, {{1, 30}, {2, 31}, {4, 32}, {5, 33}, {8, 34}, {15, 35}, {25, 36}, {35, 37}}},
        {UnitId::Kakeru, {{1, 40}, {2, 41}, {4, 42}, {6, 43}, {9, 44}, {15, 45}, {20, 46}, {30, 47}}},
        {UnitId::Yona, {{1, 50}, {3, 51}, {5, 52}, {9, 53}, {12, 54}, {20, 55}, {26, 56}, {32, 57}}},
        {UnitId::Kanae, {{1, 60}, {1, 61}, {5, 62}, {9, 63}, {18, 64}, {20, 65}, {30, 66}, {40, 67}}},
        {UnitId::Kokone, {{1, 80}, {3, 81}, {4, 82}, {5, 83}, {9, 84}, {16, 85}, {18, 86}, {32, 87}}},
        {UnitId::Ren, {{1, 70}, {2, 71}, {5, 72}, {10, 73}, {15, 74}, {20, 75}, {25, 76}, {30, 77}}},
        {UnitId::Yoriko, {{1, 100}, {1, 101}, {20, 102}, {5, 103}, {15, 104}, {25, 105}, {4, 106}, {35, 107}}},
        {UnitId::Yuki, {{1, 90}, {1, 91}, {4, 92}, {5, 93}, {15, 94}, {20, 95}, {25, 96}, {40, 97}}},
    };
    Arena arena;
    // Each row is copied, because two more lessons are appended below and the table itself is
    // const.
    for (auto [number, lessons] : schedules) {
        const auto hero = Util::getCharacter(number);
        const int first = idsOfHero(number).firstSkill;
        // At level 99 each hero also gets the ninth and tenth skill of the own range, for Sota 38
        // and 39. The second map skill comes at the same level, which is why it must be empty at
        // the start of each pass.
        lessons.insert(lessons.end(), {{99, first + 8}, {99, first + 9}});
        while (hero->Level < 99) {
            EXPECT_EQ(hero->mapSkillIds[1], noSkill);
            const std::size_t known = skillsOf(*hero).size();
            bool learned = false;
            // Exactly one level per pass, so that every lesson is checked at the level where it
            // falls due.
            hero->AddExpAndLevelUp(expPerLevel, learned);
            std::vector<int> expected;
            // Skills keep the order of the table, not that of learning. Yoriko learns 103 at level
            // 5 and 102 at level 20, and 102 then moves in ahead of 103.
            for (const auto& [level, skill] : lessons) {
                if (level <= hero->Level) expected.push_back(skill);
            }
            ASSERT_EQ(skillsOf(*hero), expected) << "unit " << number << " at level " << hero->Level;
            // The flag must be true exactly when the list has grown, not on every level gained.
            ASSERT_EQ(learned, expected.size() > known);
        }
        EXPECT_EQ(hero->mapSkillIds[1], hero->mapSkillIds[0] + 10);
    }
}

TEST(Levels, AUseCountStaysWithItsSkill) {
    Arena arena;
    // This purchase gives Sota skill 38 from the start, in the slot after 30, so the 12 uses below
    // belong to it.
    arena.env.boughtContents = {44};
    const auto sota = Util::getCharacter(UnitId::Sota);
    sota->skillExp = {3, 12};
    bool learned = false;
    // At 100 points a level, 350 make three levels and leave 50. Sota reaches level 4 and learns
    // 31 and 32, which push 38 from the second slot to the fourth; its 12 uses must move along,
    // and the new skills begin at 0.
    sota->AddExpAndLevelUp(350, learned);
    EXPECT_EQ(sota->Exp, 50);
    EXPECT_THAT(skillsOf(*sota), ElementsAre(30, 31, 32, 38));
    EXPECT_THAT(std::span(sota->skillExp).first(4), ElementsAre(3, 0, 0, 12));
}

TEST(Unlocks, ComeFromTheShopAndFromACompanionsEnding) {
    struct Case {
        int hero;
        std::set<int> bought;
        std::set<int> collected;
        std::vector<int> skills;
        int mapSkill;
    };
    // Unlocks depend on the hero: 13 and 30 give Ren skill 79 and map skill 144, but add nothing
    // for Kokone. The stories 0, 1000, 1001 and 1002 give Sota nothing.
    const Case cases[] = {
        {UnitId::Sota, {44, 9, 26}, {}, {30, 38, 39}, 140},
        {UnitId::Sota, {}, {0, 1000, 1001, 1002}, {30}, noSkill},
        {UnitId::Kokone, {49, 13, 30}, {1007}, {80, 88}, noSkill},
        {UnitId::Kokone, {31}, {1006}, {80, 89}, 145},
        {UnitId::Ren, {13, 30}, {}, {70, 79}, 144},
        {UnitId::Yuki, {51, 33}, {1009}, {90, 91, 98, 99}, 147},
    };
    Arena arena;
    for (const Case& expected : cases) {
        // Both records must be filled before the unit is built, since building already grants the
        // unlocks.
        arena.env.boughtContents = expected.bought;
        arena.env.collectionStories = expected.collected;
        const auto hero = Util::getCharacter(expected.hero);
        hero->LoadSpecialSkill();  // As after a load: nothing comes twice.
        EXPECT_EQ(skillsOf(*hero), expected.skills);
        EXPECT_EQ(hero->mapSkillIds[1], expected.mapSkill);
    }
}

TEST(Monsters, GrowWithTheDifficulty) {
    struct Case {
        Difficulty difficulty;
        std::array<int, 9> stats;
        int level, expReward;
    };
    Arena arena;
    // Easy is the plain build, and the others multiply it by 1.25, 1.5 and 2, dropping fractions:
    // HpMax 311 becomes 388, 466 and 622. Speed gains 5, 10 or 20 instead, and the reward grows by
    // 150 times the excess over 1, so 350 becomes 387, 425 and 500.
    for (const Case& expected : {Case{Difficulty::Easy, {311, 120, 192, 198, 64, 115, 116, 147, 70}, 4, 350},
                                 Case{Difficulty::Normal, {388, 150, 240, 247, 69, 143, 145, 183, 87}, 5, 387},
                                 Case{Difficulty::Hard, {466, 180, 288, 297, 74, 172, 174, 220, 105}, 6, 425},
                                 Case{Difficulty::Carnage, {622, 240, 384, 396, 84, 230, 232, 294, 140}, 8, 500}}) {
        arena.env.battleDifficulty = expected.difficulty;
        // Refilled in each pass because building consumes it; the same draws give the same plain
        // stats, so only the difficulty differs.
        arena.random.script = {1, 2, 3, 4, 5, 6, 22};
        const auto numon = Util::getCharacter(MonsterId::Numon);
        EXPECT_EQ(statsOf(*numon), expected.stats);
        EXPECT_EQ(numon->Level, expected.level);
        EXPECT_EQ(numon->expReward, expected.expReward);
        EXPECT_EQ(numon->Hp, numon->HpMax);
        EXPECT_EQ(numon->Sp, 0);
    }
    // The difficulty is still Carnage here, left over from the last pass, and the Golem's 1499
    // depends on it too.
    EXPECT_EQ(Util::getCharacter(MonsterId::Mosquito)->Qp, maxSpeed);
    EXPECT_EQ(Util::getCharacter(MonsterId::Golem)->Hp, 1499);
}

TEST(Monsters, GrowWithTheStoryUnlessTheyAreBosses) {
    Arena arena;
    // Progress 2 adds ten levels, taking the goblin from 1 to 11, while God stays at 99.
    arena.env.worldProgressOverride = 2;
    // Ten levels at the lowest draws. Speed gains in six of them by the level, and in all by the draw.
    const auto goblin = Util::getCharacter(MonsterId::Goblin);
    EXPECT_THAT(statsOf(*goblin), ElementsAre(160, 130, 185, 155, 46, 110, 110, 100, 40));
    EXPECT_EQ(goblin->Level, 11);
    EXPECT_EQ(goblin->expReward, 200);
    EXPECT_EQ(Util::getCharacter(MonsterId::God)->Level, 99);
}

TEST(Monsters, CarryAFragmentByChance) {
    struct Case {
        int monster;
        Difficulty difficulty;
        std::vector<int> draws;  ///< After those of the stats: the difficulty's, the kind's, the factory's.
        bool fragment;
    };
    // The kind matters as well as the luck: with the same draws 1, 1, 2 on Easy, Lilith carries a
    // fragment and Gorion does not.
    const Case cases[] = {
        {MonsterId::Goblin, Difficulty::Carnage, {0}, false},    {MonsterId::Molbol, Difficulty::Easy, {0, 1}, false},
        {MonsterId::Molbol, Difficulty::Easy, {1, 4}, true},     {MonsterId::Molbol, Difficulty::Normal, {10, 1}, true},
        {MonsterId::Molbol, Difficulty::Carnage, {1, 1}, false}, {MonsterId::Lilith, Difficulty::Easy, {1, 1, 2}, true},
        {MonsterId::Gorion, Difficulty::Easy, {1, 1, 2}, false},
    };
    Arena arena;
    for (const Case& expected : cases) {
        arena.env.battleDifficulty = expected.difficulty;
        // Seven zeros feed the draws for the stats, so that the case's own draws meet the fragment
        // rules. A change in the number of stat draws would misalign every case.
        arena.random.script.assign(7, 0);
        std::ranges::copy(expected.draws, std::back_inserter(arena.random.script));
        EXPECT_EQ(Util::getCharacter(expected.monster)->dropsFragment, expected.fragment) << expected.monster;
    }
}
