/*
 * Fixes the damage and healing formulas to exact numbers. The fixture engages a pair with a base
 * damage of 100, each test changes one or more circumstances, and CalculateSkillDamage() gives an
 * amount that ExecuteSkillDamage() then applies to hit points and chain. Amounts are cut to whole
 * numbers along the way, so the order of the factors shows in the last digits.
 */
#include <gtest/gtest.h>

#include "Arena.h"
#include "state/Ids.h"
#include "units/Monsters.h"

namespace {

// A tenth of the power multiplies the base, and the plain physical skill adds the base once more:
// 100 + 450 = 550, against 800 for magic and 1250 for mixed. Healing takes the power as a
// percentage of the receiver's maximum.
constexpr int physical = 30;   // Power 45
constexpr int piercing = 31;   // 30
constexpr int magic = 32;      // 80
constexpr int mixed = 36;      // 125
constexpr int selfHeal = 61;   // 35
constexpr int mapSlash = 130;  // 50
constexpr int mapHeal = 133;   // 35

/// Sota against a goblin, with a base damage of 100.
class SkillRules : public testing::Test {
protected:
    void SetUp() override {
        // Replacing the whole record also clears the counter flag and both supports, which a case
        // may have set.
        arena.battle = {.mode = BattleSubMode::Duel};
        arena.engage(UnitId::Sota, MonsterId::Goblin);
        arena.useRoundStats(arena.hero());
    }

    Arena arena;
};

}  // namespace

TEST_F(SkillRules, EachCircumstanceChangesTheAmount) {
    struct Case {
        const char* what;
        void (*arrange)(Arena&);
        int physical, magic, mixed, selfHeal;
    };
    // Five hits in a chain give half as much again, but 25 stop at three times the amount rather
    // than 3.5. Berserk leaves magic alone, and healing follows only the counter and the chain.
    const Case cases[] = {
        {"nothing", [](Arena&) {}, 550, 800, 1250, 3500},
        // 100 × 1.15 falls just short of 115 in double precision.
        {"own focus", [](Arena& a) { a.hero().focusTime = 1; }, 627, 912, 1437, 3500},
        {"the target's focus", [](Arena& a) { a.monster().focusTime = 1; }, 627, 912, 1437, 3500},
        {"berserk", [](Arena& a) { a.hero().berserkTime = 1; }, 715, 800, 1625, 3500},
        {"berserk and attack up", [](Arena& a) { a.hero().berserkTime = a.hero().attackUpTime = 1; }, 819, 800, 1868,
         3500},
        {"a guard", [](Arena& a) { a.monster().posture = Posture::Defensive; }, 385, 560, 875, 3500},
        {"a counter", [](Arena& a) { a.battle.counterFlag = true; }, 687, 1000, 1562, 4375},
        {"a chain of 5", [](Arena& a) { a.hero().hitCount = 5; }, 825, 1200, 1875, 5250},
        {"a chain of 25", [](Arena& a) { a.hero().hitCount = 25; }, 1650, 2400, 3750, 10500},
        // Half of 50 %: attack 1937 for a base of 125, magic 1312 for one of 126.
        {"support", [](Arena& a) { a.battle.playerSupport = {.attack = 50, .magic = 50}; }, 687, 1008, 1568, 3500},
        {"the target's support", [](Arena& a) { a.battle.enemySupport = {.defence = 100, .magic = 100}; }, 539, 776,
         1218, 3500},
        {"the highest draw",
         [](Arena& a) {
             // One draw for each of the three attacks, in the order they are calculated below: 550
             // rises to 572, 800 to 840 and 1250 to 1312.
             a.random.script = {22, 40, 62};
         },
         572, 840, 1312, 3500},
        {"a draw that wraps",
         [](Arena& a) {
             // One past each highest draw counts as 0, so the amounts are the plain ones.
             a.random.script = {23, 41, 63};
         },
         550, 800, 1250, 3500},
        {"the floors", [](Arena& a) { a.hero().Ap = a.hero().Mp = 1; }, 11, 24, 24, 3500},
        {"the ceiling", [](Arena& a) { a.hero().Ap = a.hero().Mp = 9'000'000; }, 999999, 999999, 999999, 3500},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.what);
        // Runs again for every case, so timers, posture and stats do not add up. It leaves the
        // random script alone, so a case should script no more draws than it uses.
        SetUp();
        expected.arrange(arena);
        EXPECT_EQ(arena.hero().CalculateSkillDamage(physical), expected.physical);
        EXPECT_EQ(arena.hero().CalculateSkillDamage(magic), expected.magic);
        EXPECT_EQ(arena.hero().CalculateSkillDamage(mixed), expected.mixed);
        EXPECT_EQ(arena.hero().CalculateSkillDamage(selfHeal), expected.selfHeal);
    }
}

TEST_F(SkillRules, UseRaisesThePower) {
    arena.hero().skillExp[0] = 80;
    // Eighty uses raise the power from 45 to 55: 100 + 550.
    EXPECT_EQ(arena.hero().CalculateSkillDamage(physical), 650);
}

TEST_F(SkillRules, PiercingIgnoresDefence) {
    arena.monster().Dp = 9999;
    // The base is 46 here and power 30 adds three times that, whatever the defence.
    EXPECT_EQ(arena.hero().CalculateSkillDamage(piercing), 46 + 138);
}

TEST_F(SkillRules, OnTheMapStatsCountTwiceAndNothingIsChained) {
    Character& sota = arena.hero();
    Character& goblin = arena.monster();
    arena.battle.mode = BattleSubMode::GridMap;
    arena.battle.playerSupport.attack = 50;
    sota.berserkTime = sota.focusTime = 1;
    goblin.posture = Posture::Defensive;
    // The base is 200 instead of 100, and power 50 adds five times that. Support, berserk, focus
    // and guard do not move it.
    EXPECT_EQ(sota.CalculateSkillDamage(mapSlash, &sota, &goblin), 200 + 1000);

    sota.ExecuteSkillDamage(mapSlash, 1200, &sota, &goblin);
    EXPECT_EQ(goblin.Hp, 98800);
    EXPECT_EQ(sota.hitCount, 0);

    // This heals the target, so it is 35 % of the goblin's 100000. Added to 98800 it would
    // overshoot, and the result stops at the maximum.
    EXPECT_EQ(sota.CalculateSkillDamage(mapHeal, &sota, &goblin), 35000);
    sota.ExecuteSkillDamage(mapHeal, 35000, &sota, &goblin);
    EXPECT_EQ(goblin.Hp, goblin.HpMax);
}

TEST_F(SkillRules, TheChainCountsOverkill) {
    arena.monster().Hp = 120;
    arena.hero().ExecuteSkillDamage(physical, 500);
    EXPECT_EQ(arena.monster().Hp, 0);
    EXPECT_EQ(arena.hero().hitCount, 1);
    // Only 120 points were left to lose, but the chain records the full 500.
    EXPECT_EQ(arena.hero().chainDamage, 500);
}

TEST_F(SkillRules, OutsideAMapBattleTheTutorialPairIsEngaged) {
    arena.env.sceneId = SceneId::DemoBattle;
    arena.battle.mode = BattleSubMode::TutorialDuel;
    // Moving the units out empties the ordinary slots, so the call without explicit units has to
    // find the pair in the demo fields. From here on arena.hero() and arena.monster() must not be
    // used.
    arena.env.demoPlayer = std::move(arena.env.playerCharacters[0]);
    arena.env.demoEnemy = std::move(arena.env.enemyCharacters[0]);
    Character& sota = *arena.env.demoPlayer;
    sota.ExecuteSkillDamage(physical, sota.CalculateSkillDamage(physical));
    EXPECT_EQ(arena.env.demoEnemy->Hp, 100000 - 550);
}
