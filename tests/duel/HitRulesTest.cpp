/*
 * Checks the calculation of a hit and the rules for experience against tables of cases, without a
 * running duel. A case starts from a new Bout, changes what sets it apart from two plain units and
 * gives the random source a script of rolls, so the result is exact. The rules of the duel and
 * those of the tutorial pass through the same check, each with its own numbers and draws.
 */
#include "duel/HitRules.h"

#include <gtest/gtest.h>

#include <functional>

#include "state/BattleInfo.h"
#include "support/TestGame.h"
#include "units/Character.h"
#include "units/Monsters.h"
#include "units/Party.h"

namespace {

/// Two equal units, whose plain hit does (200 - 100 / 2) / 15 = 10 damage and earns 100 / 20 - 2 + 1 = 4 SP, or up to
/// two more.
struct Bout {
    explicit Bout(Side attackingSide)
        : hero(Util::getCharacter(UnitId::Sota)),
          enemy(Util::getCharacter(MonsterId::Goblin)),
          attacker(attackingSide == Side::Player ? *hero : *enemy),
          defender(attackingSide == Side::Player ? *enemy : *hero) {
        for (Character* unit : {&attacker, &defender}) {
            // Replaces only the Stats part of the unit; the rest of the Character stays as it was
            // created.
            static_cast<Stats&>(*unit) = {
                .HpMax = 1000, .SpMax = 100, .Ap = 200, .Dp = 100, .Ep = 100, .Htp = 100, .Cp = 100};
            unit->Hp = 1000;
            unit->Sp = 0;
        }
    }

    // These two are declared before the references, which are bound to the units they own.
    std::shared_ptr<Character> hero;
    std::shared_ptr<Character> enemy;
    Character& attacker;
    Character& defender;
    BattleInfo battle;
};

using Arrange = std::function<void(Bout&)>;
using enum Side;
using enum Posture;

void asItIs(Bout&) {}

// One row of a table: who strikes, what differs from the plain Bout, the rolls in the order in
// which they are drawn, the Hit to expect and the attacker's SP afterwards.
struct Blow {
    const char* name;
    Side side;
    Arrange arrange;
    std::deque<int> draws;
    Hit hit;
    int sp;
};

void expectBlows(const DuelRules& rules, const std::vector<Blow>& blows) {
    TestGame game;
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        Bout bout(blow.side);
        blow.arrange(bout);
        game.random.script = blow.draws;
        // One TestGame serves all rows, so the count starts over for each.
        game.random.draws = 0;
        const Hit hit = CalculateDamage(rules, bout.battle, bout.attacker, bout.defender);
        EXPECT_EQ(hit, blow.hit) << hit.damage;
        EXPECT_EQ(bout.attacker.Sp, blow.sp);
        // A roll too many or too few fails even if the damage is right.
        EXPECT_EQ(game.random.draws, std::ssize(blow.draws));
        // A reflected hit wounds the attacker and spares the defender. HP stop at 0 when the
        // damage exceeds them.
        EXPECT_EQ((hit.reflected ? bout.attacker : bout.defender).Hp, std::max(1000 - hit.damage, 0));
        EXPECT_EQ((hit.reflected ? bout.defender : bout.attacker).Hp, 1000);
    }
}

// The chance is a third of the evasion beyond the aim, kept between 5 and 85. Against an Ep of 200
// a balanced hero has (200 - 110) / 3 = 30, and in another posture (200 - 100) / 3 = 33. His own
// dodge gives (220 - 100) / 3 = 40. With support, 200 against 110 * 0.5 = 55 makes 48.
TEST(HitRules, TheHighestRollThatMisses) {
    const struct {
        const char* name;
        Side side;
        Arrange arrange;
        int roll;
    } cases[] = {
        {"the floor", Player, asItIs, 5},
        {"the ceiling", Player, [](Bout& b) { b.defender.Ep = 500; }, 85},
        {"a balanced hero aims at 110", Player, [](Bout& b) { b.defender.Ep = 200; }, 30},
        {"any other at 100", Player, [](Bout& b) { b.defender.Ep = 200, b.attacker.posture = Offensive; }, 33},
        {"a balanced hero dodges with 220", Enemy, [](Bout& b) { b.defender.Ep = 200; }, 40},
        {"support", Player, [](Bout& b) { b.battle.enemySupport.evasion = 100, b.battle.playerSupport.hit = -50; }, 48},
        {"evasion up", Enemy, [](Bout& b) { b.defender.evasionUpTime = 1; }, 53},
        {"a focused hero", Enemy, [](Bout& b) { b.defender.focusTime = b.defender.evasionUpTime = 1; }, 83},
        {"a focused enemy", Player, [](Bout& b) { b.defender.focusTime = 1; }, 85},
        {"a timer at 0", Player, [](Bout& b) { b.defender.focusTime = 0; }, 5},
    };
    TestGame game;
    for (const auto& c : cases) {
        // The listed roll must still miss and the next one hit, so both sides of the limit are
        // tried.
        for (const int roll : {c.roll, c.roll + 1}) {
            Bout bout(c.side);
            c.arrange(bout);
            game.random.script = {roll};
            const Hit hit = CalculateDamage(duelRules, bout.battle, bout.attacker, bout.defender);
            // None of these cases wears a hit down to nothing, so a damage of 0 means a miss.
            EXPECT_EQ(hit.damage == 0, roll == c.roll) << c.name << ", roll " << roll;
        }
    }
}

// The draws are: miss, reflection if there can be one, spread, critical hit, SP.
TEST(HitRules, DamageAndSpInTheDuel) {
    // A hit without spread, critical hit or extra SP. Posture shifts Ap and Dp by 15 percent: a
    // defensive attacker does (170 - 50) / 15 = 8, a defensive defender lets (200 - 57) / 15 = 9
    // through, an offensive one with 300 * 0.85 = 255 only (200 - 127) / 15 = 4. A critical hit
    // doubles, (10 + 2) * 2 = 24; a roll of 14 is one and 15 is not. A reflected hit is reckoned
    // against the attacker's own Dp, (200 - 10 / 2) / 15 = 13, and draws neither critical hit nor
    // SP.
    const std::deque plain{99, 0, 99, 0};
    // clang-format off
    expectBlows(duelRules, {
        {"a miss", Player, asItIs, {0}, {}, 2},
        {"a miss cuts back too much SP", Player, [](Bout& b) { b.attacker.Sp = 150; }, {0}, {}, 100},
        {"the least", Player, asItIs, {99, 3, 15, 3}, {10}, 4},
        {"the most", Enemy, asItIs, {99, 2, 14, 2}, {24, true}, 6},
        {"180 x 1.15 is 207, and (207 - 57) / 15 just 10", Player,
         [](Bout& b) { b.attacker.Ap = 180, b.attacker.posture = Offensive, b.defender.Dp = 114; }, plain, {10}, 5},
        {"a defensive attacker", Player, [](Bout& b) { b.attacker.posture = Defensive; }, plain, {8}, 3},
        {"a defensive defender", Enemy, [](Bout& b) { b.defender.posture = Defensive; }, plain, {9}, 4},
        {"an offensive defender", Enemy, [](Bout& b) { b.defender.Dp = 300, b.defender.posture = Offensive; }, plain, {4}, 4},
        {"support", Enemy, [](Bout& b) { b.battle.enemySupport = {.attack = 50, .charge = 100}, b.battle.playerSupport.defence = -50; },
         plain, {18}, 7},
        {"10 -> 15 -> 30 -> 45", Player, [](Bout& b) { b.attacker.focusTime = b.attacker.berserkTime = b.attacker.attackUpTime = 1; },
         plain, {45}, 6},
        {"the hero's focus counts first", Enemy, [](Bout& b) { b.attacker.focusTime = b.defender.focusTime = 1; }, plain, {9}, 6},
        {"a hit worn down to nothing", Player, [](Bout& b) { b.attacker.Ap = 1, b.defender.focusTime = 1; }, plain, {0}, 4},
        {"25 x 1.1 + 15", Player, [](Bout& b) { b.battle.playerSupport.critical = 25, b.attacker.posture = Offensive; },
         {99, 0, 41, 0}, {24, true}, 5},
        {"surrounded", Player, [](Bout& b) { b.battle.playerSupport.critical = -20; }, {99, 0, 0, 0}, {10}, 4},
        {"the caps", Player, [](Bout& b) { b.attacker.Ap = 20000000, b.attacker.Cp = 2000; }, plain, {999999}, 22},
        {"a paralysed enemy", Player, [](Bout& b) { b.defender.paralysisTime = 1; }, plain, {10}, 2},
        {"a paralysed hero", Enemy, [](Bout& b) { b.defender.paralysisTime = 1; }, plain, {10}, 4},
        {"reflected", Player, [](Bout& b) { b.defender.reflectTime = b.attacker.berserkTime = 1, b.attacker.Dp = 10; },
         {99, 49, 0}, {13, false, true}, 0},
        {"not reflected", Player, [](Bout& b) { b.defender.reflectTime = 1; }, {99, 50, 0, 99, 0}, {10}, 4},
    });
    // clang-format on
}

// No roll is made for a miss, so the scripts begin with the spread, or with the reflection where
// there can be one. Even an Ep of 500 is hit.
TEST(HitRules, TheTutorialNeverMissesAndHasItsOwnNumbers) {
    // clang-format off
    expectBlows(tutorialRules, {
        {"the least", Player, [](Bout& b) { b.defender.Ep = 500; }, {0, 99, 0}, {10}, 2},
        {"the most", Enemy, [](Bout& b) { b.attacker.Ap = 800; }, {5, 14, 4}, {104, true}, 6},
        {"the cap on SP", Player, [](Bout& b) { b.attacker.Cp = 2000, b.defender.paralysisTime = 1; }, {0, 99, 0}, {10}, 25},
        {"reflected", Enemy, [](Bout& b) { b.defender.reflectTime = 1; }, {49, 0}, {10, false, true}, 0},
    });
    // clang-format on
}

TEST(HitRules, Experience) {
    TestGame game;
    Bout bout(Player);
    bout.hero->Level = 5;
    bout.enemy->expReward = 20;
    pGameEnv->worldProgressOverride = 2;
    // 150 / (2 + 10) is 12.5 and 20 / (5 * 0.7) about 5.7; each part is cut to a whole number
    // before they are added.
    EXPECT_EQ(experienceForWin(*bout.hero, *bout.enemy, 150), 12 + 5);
    EXPECT_EQ(experienceForRetreat(11), 3);
    // Negative damage earns nothing and takes no experience away.
    EXPECT_EQ(experienceForRetreat(-500), 0);
    pGameEnv->debugExpTriple = true;
    // The tripling comes after the cutting: 17 * 3 = 51, where the uncut 18.2 would give 54.
    EXPECT_EQ(experienceForWin(*bout.hero, *bout.enemy, 150), 51);
    EXPECT_EQ(experienceForRetreat(24), 15);
}

}  // namespace
