/*
 * Plays battle skills to their end in an Arena and compares the results with expected damage,
 * healing, status timers, shouted lines and sounds. EverySkill takes its rows from two tables and
 * repeats them at three speeds, while HeroSkill and the plain tests look at single rules such as
 * chains, timing and random draws. The order of calls matters: engage puts two units on stage,
 * then the test changes stats or scripts the draws, and then perform runs the skill and returns
 * what happened. Scripts are read by position, so a skill that draws in another order can break a
 * row.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Arena.h"
#include "state/Heroes.h"
#include "support/Printers.h"
#include "units/Monsters.h"

using namespace testing;

namespace {

// A timer with the seconds it should hold. Left at its default, the pointer is null and equals
// none of the nine timers, so expectOnly then wants them all inactive.
struct Status {
    float StatusTimers::*timer = nullptr;
    float seconds = 0;
};

/// What a skill does with a base damage of 100.
struct Outcome {
    // Rows such as {30, {550}} fill skill and dealt by position, so these two must stay first and
    // in this order.
    int skill;
    std::vector<int> dealt;
    // What the user pays is negative: skill 75 deals 1900 and has -999 here.
    std::vector<int> gained;
    Status own;
    Status inflicted;
    std::deque<int> draws;  ///< The first of most skills is the spread of the damage.
    std::vector<std::string> shouts;
};

// Short names for the tables and for the list in expectOnly; a new timer must be added to that
// list too, or it goes unchecked.
constexpr auto paralysis = &StatusTimers::paralysisTime;
constexpr auto regen = &StatusTimers::regenTime;
constexpr auto evasionUp = &StatusTimers::evasionUpTime;
constexpr auto slow = &StatusTimers::slowTime;
constexpr auto berserk = &StatusTimers::berserkTime;
constexpr auto attackUp = &StatusTimers::attackUpTime;
constexpr auto reflect = &StatusTimers::reflectTime;
constexpr auto poison = &StatusTimers::poisonTime;
constexpr auto focus = &StatusTimers::focusTime;

// A physical skill deals 100 + 10 × its power and a magic or mixed one 10 × its power; piercing has a base of 46.
const Outcome heroOutcomes[] = {
    {30, {550}},
    {31, {184}},
    {32, {800}},
    {33, {525, 525}},
    {34, {1100}},
    {.skill = 35, .own = {regen, 10}},
    {36, {625, 625}},
    {.skill = 37, .own = {focus, 10}},
    // Each hit is reckoned anew under the chain; 350 × 1.3 falls just short in single precision.
    {.skill = 38, .dealt = {350, 385, 420, 454, 490}, .shouts = {"見切れるか！？"}},
    {.skill = 39, .dealt = {3100}, .shouts = {"砕け散れ！！"}},

    {40, {550}},
    {41, {700}},
    {.skill = 42, .dealt = {850}, .inflicted = {poison, 8}, .draws = {0, 49}},
    {.skill = 42, .dealt = {850}, .draws = {0, 50}},
    {.skill = 43, .dealt = {1300}, .draws = {500}},
    {.skill = 43, .draws = {499}},
    {44, {350, 350, 350}},
    {.skill = 45, .own = {evasionUp, 10}},
    {.skill = 46, .inflicted = {slow, 10}},
    {.skill = 47, .own = {berserk, 10}},
    {.skill = 48, .dealt = {900, 900}, .shouts = {"一瞬で決める！"}},
    {.skill = 49, .dealt = {485, 485, 485, 485, 485, 485, 970}, .shouts = {"本気見せてやるよ！！", "シューート！！！"}},

    {50, {500}},
    {51, {750}},
    {52, {184}},
    {53, {500, 500}},
    {54, {600, 600}},
    {55, {1300}},
    {.skill = 56, .gained = {3000}, .own = {attackUp, 7.5f}},
    {57, {850, 850}},
    {.skill = 58, .dealt = {550, 550, 550, 550}, .shouts = {"とっておき行くよ！"}},
    {.skill = 59, .dealt = {2900}, .shouts = {"貫け！！"}},

    {60, {500}},
    {.skill = 61, .gained = {3500}},
    {62, {850}},
    {.skill = 63, .dealt = {550}, .inflicted = {paralysis, 5.9f}, .draws = {0, 3, 34}},
    {.skill = 63, .dealt = {550}, .draws = {0, 1}},
    {.skill = 64, .inflicted = {slow, 10}},
    {.skill = 65, .own = {reflect, 7.5f}},
    {66, {300, 300, 300}},
    {.skill = 67, .gained = {8500}},
    {.skill = 68, .dealt = {200, 200, 200, 200, 300}, .shouts = {"これで決めます！"}},
    {.skill = 69, .dealt = {2400}, .shouts = {"全力で行きます！！", "吹き飛べ！！"}},

    {70, {650}},
    {71, {850}},
    {.skill = 72, .inflicted = {paralysis, 3.2f}, .draws = {0, 7}},
    {73, {750, 750}},
    {.skill = 74, .dealt = {49}, .gained = {-200}},
    {.skill = 75, .dealt = {1900}, .gained = {-999}},
    {.skill = 76, .inflicted = {poison, 10}},
    {.skill = 77, .own = {attackUp, 7.5f}},
    {.skill = 78, .dealt = {1000}, .gained = {1000}, .shouts = {"耐えられるか？"}},
    {.skill = 79, .dealt = {100000}, .draws = {0, 24}, .shouts = {"散れ…！！"}},
    {.skill = 79, .dealt = {2700}, .draws = {0, 25}, .shouts = {"散れ…！！"}},

    {80, {450}},
    {81, {207}},
    {82, {650}},
    {83, {300, 300, 300}},
    {.skill = 83, .dealt = std::vector(4, 300), .draws = {0, 1}},
    {.skill = 83, .dealt = std::vector(5, 300), .draws = {0, 2}},
    {84, {850}},
    {.skill = 85, .dealt = {450}, .inflicted = {paralysis, 2.5f}},
    {86, {500, 500}},
    {87, {1150}},
    {.skill = 88, .dealt = std::vector(5, 400), .shouts = {"連続で行くよ！"}},
    {.skill = 88, .dealt = std::vector(6, 400), .draws = {0, 1}, .shouts = {"連続で行くよ！"}},
    {.skill = 88, .dealt = std::vector(7, 400), .draws = {0, 2}, .shouts = {"連続で行くよ！"}},
    {.skill = 89, .dealt = {3300}, .shouts = {"薙ぎ払え！！"}},

    {90, {650}},
    {91, {550, 550}},
    {.skill = 92, .gained = {3000}},
    {.skill = 93, .dealt = {350}, .inflicted = {paralysis, 2.5f}},
    {.skill = 94, .own = {berserk, 10}},
    {95, {1200}},
    {.skill = 96, .own = {regen, 10}},
    {.skill = 97, .own = {attackUp, 7.5f}, .shouts = {"歯食いしばれ！"}},
    {98, {600, 600, 1200}},
    {.skill = 99,
     .dealt = {350, 350, 350, 350, 350, 175, 175, 175, 175, 1050},
     .shouts = {"よそ見すんなよ！", "まだまだ！！", "とどめだ！！"}},

    {.skill = 100, .own = {evasionUp, 10}},
    {.skill = 100, .own = {attackUp, 10}, .draws = {1}},
    {.skill = 100, .own = {regen, 10}, .draws = {2}},
    {101, {800}},
    {.skill = 102, .dealt = {600}, .inflicted = {poison, 10}},
    {103, {95, 95, 950}},
    {104, {230}},
    {.skill = 105, .dealt = {600}, .inflicted = {paralysis, 2.5f}},
    {.skill = 106, .inflicted = {slow, 10}},
    {.skill = 107, .own = {focus, 10}},
    {.skill = 108, .dealt = std::vector(5, 350), .shouts = {"素早く…正確に…！"}},
    {.skill = 109, .dealt = {300, 3000}, .shouts = {"これで終わりよ！！"}},
};

// The monster stands beside its outcome because heroWith cannot find it from the skill number, and
// several monsters share firstStrikeSkill. The two rows for God sit on either side of a limit: a
// draw of 79 deals 100000, one of 80 deals 99999.
const std::pair<int, Outcome> monsterOutcomes[] = {
    {MonsterId::Goblin, {15, {500}}},
    {MonsterId::Mosquito, {16, {500}}},
    {MonsterId::Molbol, {17, {500}}},
    {MonsterId::Scogon, {18, {800}}},
    {MonsterId::Crocodile, {19, {800}}},
    {MonsterId::Golem, {20, {800}}},
    {MonsterId::Numon, {21, {1200}}},
    {MonsterId::Lilith, {22, {1200}}},
    {MonsterId::Warm, {23, {1200}}},
    {MonsterId::God, {.skill = 26, .dealt = {100000}, .draws = {79}}},
    {MonsterId::God, {.skill = 26, .dealt = {99999}, .draws = {80}}},
    {MonsterId::Crystal, {.skill = 27, .dealt = {400}, .draws = {3}}},
    {MonsterId::Goblin, {firstStrikeSkill, {350}}},
    {MonsterId::Molbol, {firstStrikeSkill, {350}}},
    {MonsterId::Crystal, {firstStrikeSkill, {350}}},
};

// Dropping the last digit gives the first skill of a block of ten, so 47 looks for 40. The result
// of the search is dereferenced unchecked, so the skill must be a hero's, which is 30 to 109 in
// these tests.
int heroWith(int skill) {
    return std::ranges::find(heroIds, skill / 10 * 10, &HeroIds::firstSkill)->unit;
}

// Goes through all nine timers and not just the expected one, so a skill that sets a second status
// fails. For {poison, 8} the poison timer must read 8 and the other eight must be inactive.
void expectOnly(const Character& unit, Status status) {
    for (const auto timer : {paralysis, regen, evasionUp, slow, berserk, attackUp, reflect, poison, focus}) {
        EXPECT_FLOAT_EQ(unit.*timer, timer == status.timer ? status.seconds : inactive);
    }
}

// Checks that a finished skill leaves nothing behind for the next one to inherit. It suits a skill
// with no other queued behind it, since only then does hitCount go back to 0.
void expectTidyStage(const Arena& arena) {
    EXPECT_EQ(arena.hero().battlePos, playerHome);
    EXPECT_EQ(arena.monster().battlePos, enemyHome);
    for (const Character* unit : {&arena.hero(), &arena.monster()}) {
        EXPECT_EQ(unit->battleRotation, 0);
        EXPECT_EQ(unit->battleSprite->opacity(), engine::opaque);
        // The enemy's sprite is mirrored to face the hero, so the flip is expected on that side
        // only.
        EXPECT_EQ(unit->battleSprite->flippedX(), unit->side == Side::Enemy);
        EXPECT_FALSE(unit->hitActive);
        EXPECT_EQ(unit->hitCount, 0);
    }
    EXPECT_EQ(arena.hero().battleSprite->z(), PlayerSprite);
    // Searches the whole range of tags, ends included, and prints the tag of an effect that stayed
    // behind.
    for (int tag = SkillEffectTag; tag <= LastSkillEffectTag; ++tag) EXPECT_FALSE(arena.layer().child(tag)) << tag;
}

// The parameter is the battle speed. No expectation depends on it, so the same rows must hold at
// each speed.
class EverySkill : public TestWithParam<float> {
protected:
    // Both units must be engaged already. Round stats are set before the skill runs, because the
    // tables are reckoned from a base damage of 100.
    void check(Character& user, const Character& target, const Outcome& expected) {
        SCOPED_TRACE(fmt::format("skill {} of unit {}", expected.skill, user.characterId));
        arena.setSpeed(GetParam());
        arena.useRoundStats(user);
        // Assigning replaces the whole script, so draws that one skill left unused do not reach
        // the next.
        arena.random.script = expected.draws;

        const Performance actual = arena.perform(user, expected.skill);

        EXPECT_TRUE(actual.ended);
        EXPECT_EQ(actual.dealt, expected.dealt);
        EXPECT_EQ(actual.gained, expected.gained);
        EXPECT_EQ(actual.shouts, expected.shouts);
        // Checking both units catches a status that lands on the wrong one: poison on the user in
        // place of the target fails twice.
        expectOnly(user, expected.own);
        expectOnly(target, expected.inflicted);
        expectTidyStage(arena);
    }

    // One arena lasts through a whole test, so the traces of one outcome can upset a later one.
    Arena arena;
};

/// One skill of a hero against a goblin, with a base damage of 100.
class HeroSkill : public Test {
protected:
    // Finds the hero from the skill number and sets round stats, so a test that wants other stats
    // must change them after this call.
    Character& prepare(int skill) {
        arena.engage(heroWith(skill), MonsterId::Goblin);
        arena.useRoundStats(arena.hero());
        return arena.hero();
    }

    Arena arena;
};

}  // namespace

TEST_P(EverySkill, OfAHeroHasTheSameOutcome) {
    for (const Outcome& outcome : heroOutcomes) {
        arena.engage(heroWith(outcome.skill), MonsterId::Goblin);
        check(arena.hero(), arena.monster(), outcome);
    }
    // The first strike has the same number for all heroes, so its user comes from the roster and
    // not from heroWith.
    for (const int hero : rosterOrder) {
        arena.engage(hero, MonsterId::Goblin);
        check(arena.hero(), arena.monster(), {firstStrikeSkill, {350}});
    }
}

// The monster is the user here and Sota the target, so gains are looked for on the monster and
// inflicted statuses on the hero.
TEST_P(EverySkill, OfAMonsterHasTheSameOutcome) {
    for (const auto& [monster, outcome] : monsterOutcomes) {
        arena.engage(UnitId::Sota, monster);
        check(arena.monster(), arena.hero(), outcome);
    }
}

TEST_P(EverySkill, MayInterruptASwing) {
    for (const Outcome& outcome : heroOutcomes) {
        arena.engage(heroWith(outcome.skill), MonsterId::Goblin);
        // Leaves the hero on the last frame of the attack swing. The skill must still give the
        // same outcome and a tidy stage, as if begun from rest.
        arena.hero().setAnimation(arena.hero().attackFrames - 1);
        check(arena.hero(), arena.monster(), outcome);
    }
}

// Each of the three EverySkill tests runs once per value, which makes nine runs.
INSTANTIATE_TEST_SUITE_P(AtSpeed, EverySkill, Values(1.0f, 1.5f, 2.0f));

TEST_F(HeroSkill, UltimatesStrikeAndEndOnTime) {
    struct Case {
        int skill;
        float lastHit;  ///< Both count the cut-in's 1.5 seconds.
        float end;
    };
    // Sota's and Yoriko's are ended by the time limit.
    for (const auto& [skill, lastHit, end] : {Case{39, 10.3f, 11.6f}, Case{69, 10.1f, 11.1f}, Case{79, 4.3f, 6.8f},
                                              Case{89, 4.7f, 7.2f}, Case{109, 10.2f, 11.6f}}) {
        Character& hero = prepare(skill);
        // The second draw keeps skill 79 from its deal of 100000, which the table has at 24 and no
        // longer at 25.
        arena.random.script = {0, 99};
        const int start = arena.frame();
        int hp = arena.monster().Hp;
        float struck = 0;
        const Performance result = arena.perform(hero, skill, [&] {
            // exchange stores the present Hp and returns the one before, so the condition holds
            // only when Hp has changed. Each change overwrites struck, which therefore ends as the
            // time of the last hit.
            if (std::exchange(hp, arena.monster().Hp) != arena.monster().Hp) {
                struck = static_cast<float>(arena.frame() - start) / engine::framesPerSecond;
            }
        });
        EXPECT_NEAR(struck, lastHit, 0.25f) << skill;
        EXPECT_NEAR(result.seconds, end, 0.2f) << skill;
    }
}

TEST_F(HeroSkill, AQueuedSkillHurriesTheWindDownAndInheritsTheChain) {
    Character& sota = prepare(32);
    // The time with nothing queued, as the measure for the shortened one below.
    const float alone = arena.perform(sota, 32).seconds;

    // With comboCount at 1 and comboIndex still 0, another skill is waiting. This one ends about
    // 0.75 s sooner and leaves its 800 and the counter standing.
    arena.battle.comboCount = 1;
    EXPECT_NEAR(arena.perform(sota, 32).seconds, alone - 0.75f, 0.07f);
    EXPECT_EQ(sota.chainDamage, 800);
    EXPECT_TRUE(arena.popups().child(ChainCounter));

    // Now the skill is the last of the chain. The one hit already counted raises 800 by a tenth to
    // 880, just as the second hit of skill 38 rises from 350 to 385. Afterwards the total and the
    // counter are gone.
    arena.battle.comboIndex = 1;
    EXPECT_THAT(arena.perform(sota, 32).dealt, ElementsAre(880));
    EXPECT_EQ(sota.chainDamage, 0);
    EXPECT_FALSE(arena.popups().child(ChainCounter));
}

TEST_F(HeroSkill, OnlyBlowsCountInTheChain) {
    // A waiting skill keeps hitCount from being cleared at the end, so it can be read below. Skill
    // 43 has no script here, and its 0 relies on a miss, as with the draw of 499 in the table.
    arena.battle.comboCount = 1;
    // A miss, a heal and a curse count nothing, nor does the return of a drain; a price and an SP drain do.
    for (const auto& [skill, hits] : {std::pair{43, 0}, {61, 0}, {72, 0}, {74, 2}, {75, 2}, {78, 1}, {106, 1}}) {
        Character& hero = prepare(skill);
        arena.perform(hero, skill);
        EXPECT_EQ(hero.hitCount, hits) << skill;
    }
}

TEST_F(HeroSkill, SomeHitsLeaveTheScreenStill) {
    // Damage does not tell whether the screen shakes: 72 deals none and shakes it, 54 strikes
    // twice for 600 and does not. Only the first row names its type; the others take theirs from
    // it.
    for (const auto& [skill, shakes] : {std::pair{30, true},
                                        {42, false},
                                        {51, false},
                                        {54, false},
                                        {61, false},
                                        {72, true},
                                        {92, false},
                                        {103, false}}) {
        // As an argument, prepare finishes before perform begins, so the skill finds its own hero
        // on stage.
        EXPECT_EQ(arena.perform(prepare(skill), skill).shook, shakes) << skill;
    }
}

// Protects the scripts, in which one draw more would shift all that follow. In {0, 49} for skill
// 42 the first is the spread and the second brings the poison, which 50 no longer does.
TEST_F(HeroSkill, DrawsAsOftenAsTheRulesSay) {
    for (const auto& [skill, draws] : {std::pair{35, 0},
                                       {38, 10},
                                       {45, 0},
                                       {53, 6},
                                       {55, 9},
                                       {56, 0},
                                       {64, 0},
                                       {72, 2},
                                       {74, 0},
                                       {76, 0},
                                       {94, 0},
                                       {100, 1},
                                       {106, 0},
                                       {107, 1}}) {
        Character& hero = prepare(skill);
        // Reset after prepare, so that draws made while engaging are not counted.
        arena.random.draws = 0;
        arena.perform(hero, skill);
        EXPECT_EQ(arena.random.draws, draws) << skill;
    }
}

TEST_F(HeroSkill, AcidDrainsHalfTheSpAndThirtyButNoMoreThanThereIs) {
    // The loss is half of the SP plus 30: 100 loses 50 + 30 and keeps 20, while 40 would lose 20 +
    // 30 and stops at 0.
    for (const auto& [before, after] : {std::pair{100, 20}, {40, 0}, {0, 0}}) {
        Character& yoriko = prepare(106);
        arena.monster().Sp = before;
        arena.perform(yoriko, 106);
        EXPECT_EQ(arena.monster().Sp, after);
    }
}

TEST_F(HeroSkill, RenPaysInProportion) {
    Character& ren = prepare(74);
    // The blow is a tenth of the target's Hp, rounded down, so 123 gives 12.
    arena.monster().Hp = 123;
    EXPECT_THAT(arena.perform(ren, 74).dealt, ElementsAre(12));

    // The factor of the blow can be read from the table, where a base of 100 deals 1900: 3 × 19 is
    // 57.
    prepare(75).Ap = 95;  // A base of 3: the blow is 57, the recoil 4 × 11.
    EXPECT_THAT(arena.perform(arena.hero(), 75).gained, ElementsAre(-44));
}

TEST_F(HeroSkill, DeadEndNeverKillsAStrongMonsterOutright) {
    Character& ren = prepare(79);
    // The rank rules out the 100000 that the table shows for a goblin, and leaves the ordinary
    // blow of 2700.
    arena.monster().bossRank = BossRank::Strong;
    EXPECT_THAT(arena.perform(ren, 79).dealt, ElementsAre(2700));
}

TEST_F(HeroSkill, TheFourthLightShowsItsThousands) {
    Character& kanae = prepare(68);
    // Each of the first four hits of skill 68 deals twice the base, so 617 gives 1234, a number of
    // four digits.
    kanae.Mp = 6220;  // A base of 617.
    std::string shown;
    arena.perform(kanae, 68, [&] {
        // Keeps the first digits found after the fourth hit; once shown is filled, the number of
        // the fifth hit cannot change it.
        if (kanae.hitCount == 4 && shown.empty()) shown = arena.digitsShown(DamageNumberTag, LastDamageNumberTag);
        // Clears away the numbers of the first three hits, so that only the digits of the fourth
        // are read.
        if (kanae.hitCount < 4) arena.popups().removeAllChildren();
    });
    EXPECT_EQ(shown, "1234");
}

TEST_F(HeroSkill, OnlyAHerosFirstStrikeDealsTenAtLeast) {
    Character& sota = prepare(30);
    // An Ap of 1 on both sides makes the blows weak enough to show the limit: the hero's is lifted
    // to 10, the monster's stays at 7.
    sota.Ap = arena.monster().Ap = 1;
    EXPECT_THAT(arena.perform(sota, firstStrikeSkill).dealt, ElementsAre(10));
    EXPECT_THAT(arena.perform(arena.monster(), firstStrikeSkill).dealt, ElementsAre(7));
}

TEST_F(HeroSkill, ASkillThatIsNotTheUnitsEndsAtOnce) {
    Character& sota = prepare(30);
    // 26 is a monster's skill, and 40 lies in the block of another hero. SkillExe is called just
    // once for each, so the very first call must report the end.
    for (const int skill : {noSkill, 26, 40}) {
        for (Character* unit : {&sota, &arena.monster()}) {
            unit->skillIds[0] = skill;
            EXPECT_TRUE(unit->SkillExe(0)) << skill;
        }
    }
}

TEST(BossSkill, AGuardSoftensTheStarsButNotTheWheel) {
    Arena arena;
    // Round stats are not set here, so 70 and 130 follow from the units' own values and do not
    // compare with the 400 and 100000 of the table.
    for (const auto& [boss, skill, dealt] :
         {std::tuple<int, int, int>{MonsterId::Crystal, 27, 70}, {MonsterId::God, 26, 130}}) {
        arena.engage(UnitId::Sota, boss);
        arena.hero().posture = Posture::Defensive;
        EXPECT_THAT(arena.perform(arena.monster(), skill).dealt, ElementsAre(dealt));
    }
}

TEST(BossSkill, TheWheelMissesAHeroAtOneHitPoint) {
    Arena arena;
    arena.engage(UnitId::Sota, MonsterId::God);
    arena.hero().Hp = 1;
    // In the table this draw deals 99999. With one hit point left nothing is dealt, yet the sound
    // of the blow is still heard.
    arena.random.script = {80};
    EXPECT_THAT(arena.perform(arena.monster(), 26).dealt, IsEmpty());
    EXPECT_THAT(arena.audio.takeEffects(), ElementsAre("SE/Battle/blood.mp3"));
}

TEST(MonsterSkill, AHeavierBlowSoundsHeavier) {
    Arena arena;
    // The change of sound lies between 80 and 81. The pair's type is spelt out so that the paths
    // are held as std::string and not as pointers.
    for (const auto& [damage, sound] :
         {std::pair<int, std::string>{80, "SE/Battle/finish1.mp3"}, {81, "SE/Battle/finish2.mp3"}}) {
        arena.engage(UnitId::Sota, MonsterId::Goblin);
        Character& goblin = arena.monster();
        // Empties the list, so that only sounds of the claw are compared below.
        arena.audio.takeEffects();
        bool started = false;
        const Performance claw = arena.perform(goblin, 15, [&, amount = damage] {
            // Only the first call writes, so the damage is replaced once, from within the
            // performance, and the claw then deals exactly that amount.
            if (!std::exchange(started, true)) goblin.skillDamage = amount;
        });
        EXPECT_THAT(claw.dealt, ElementsAre(damage));
        EXPECT_THAT(arena.audio.takeEffects(), ElementsAre("SE/Battle/sword_ext.mp3", sound));
    }
}

// The sound depends on a frame that catches the fade at exactly one value. The frame time sets the
// steps of the fade: at 1/30 s no frame lands there, at 0.0775 s one does.
TEST_F(HeroSkill, YonaVanishesAudiblyOnlyThroughOneOpacity) {
    // A frame of 0.0775 s leaves her at 100 on the second frame of her fade.
    for (const auto& [frameTime, heard] : {std::pair{1.f / 30, 0}, {0.0775f, 1}}) {
        Character& yona = prepare(59);
        arena.env.frameDelta = frameTime;
        arena.audio.takeEffects();
        EXPECT_TRUE(arena.perform(yona, 59).ended);
        EXPECT_EQ(std::ranges::count(arena.audio.takeEffects(), "SE/Battle/sky.mp3"), heard) << frameTime;
    }
}
