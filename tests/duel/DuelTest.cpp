/*
 * Follows a duel from its first frame to the way back to the map: who strikes first and with what
 * music and banners, what the timers and the enemy do in the middle, and what victory, defeat and
 * retreat bring. The suites build on DuelFixture, so after the opening strike nobody attacks
 * unasked until a test sets an attackWait to 0. Values are set before attack() or fight() when the
 * opening should meet them, and afterwards otherwise. leaveResult() gathers the texts of the
 * result while it taps on to the map.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "duel/DuelFixture.h"
#include "duel/DuelOpening.h"
#include "sound/Sounds.h"
#include "toolkit/Layout.h"
#include "toolkit/Names.h"
#include "toolkit/TutorialWindow.h"
#include "units/Monsters.h"

using enum RealTimePhase;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

using DuelOpening = DuelFixture;
using DuelBattling = DuelFixture;
using DuelEnding = DuelFixture;

TEST_F(DuelOpening, WithoutNeighboursTheStarterStrikesRightAfterTheSlideIn) {
    // The HP carry over into the duel, while the poison and the posture from before are cleared as
    // it opens.
    hero.Hp = 77;
    hero.poisonTime = 5;
    hero.posture = Posture::Offensive;
    attack();
    const int start = game.frame();
    EXPECT_TRUE(game.shows("77/130"));
    EXPECT_FALSE(game.shows("応急手当"));
    EXPECT_FALSE(game.shows("ターン目")) << "the map shows through";
    EXPECT_EQ(game.audio.music(), music::battle2);
    EXPECT_EQ(hero.poisonTime, inactive);
    EXPECT_EQ(hero.posture, Posture::Balanced);

    ASSERT_TRUE(reaches(FirstAttack));
    EXPECT_NEAR(game.frame() - start, 30, 1);
    EXPECT_THAT(game.texts(), IsSupersetOf({"先制攻撃", "こっちからいくぞ！", "応急手当"}));
    ASSERT_TRUE(reaches(Battling));
    EXPECT_LT(goblin.Hp, 5000);
    EXPECT_EQ(hero.Hp, 77);
    // The opening strike falls before the duel's clock starts.
    EXPECT_EQ(pBattleInfo->battleElapsed, 0);
}

TEST_F(DuelOpening, AnEnemyThatStartsStrikesFirstAndIgnoresTheAttackFavourite) {
    env.favouriteAttackBgm = 7;
    awaitAttack();
    EXPECT_EQ(game.audio.music(), music::battle3);
    ASSERT_TRUE(reaches(FirstAttack));
    EXPECT_FALSE(game.shows("こっちからいくぞ！"));
    ASSERT_TRUE(reaches(Battling));
    EXPECT_LT(hero.Hp, 130);
    EXPECT_EQ(goblin.Hp, 5000);
}

TEST_F(DuelOpening, BannersOfBothSidesFollowEachOtherHalfASecondApart) {
    // Kakeru stands beside the hero at (9, 9) and supports him. Yona stands on the far side of the
    // goblin at (10, 9), which is thus caught between two.
    addHero(UnitId::Kakeru, {9, 10}).supportType = SupportKind::Defence;
    addHero(UnitId::Yona, {11, 9});
    attack();
    ASSERT_TRUE(reaches(Support));
    const int start = game.frame();
    game.step(5);
    EXPECT_TRUE(game.shows("隣接支援:防御力 +15%UP"));
    EXPECT_FALSE(game.shows("挟撃"));
    game.step(15);
    EXPECT_TRUE(game.shows("挟撃:攻撃,防御,魔力 -10%DOWN"));
    ASSERT_TRUE(reaches(FirstAttack));
    EXPECT_NEAR(game.frame() - start, 60, 2);
    // The whole bonus is compared, so a support that also touched another value would fail here.
    EXPECT_EQ(pBattleInfo->playerSupport, (SupportBonus{.defence = 15}));
    EXPECT_EQ(pBattleInfo->enemySupport, (SupportBonus{.attack = -10, .defence = -10, .magic = -10}));
}

TEST_F(DuelOpening, AFourthBannerKeepsOffTheSkillButtons) {
    // These three take the free cells beside the hero; the goblin holds the fourth.
    addHero(UnitId::Kakeru, {9, 10}).supportType = SupportKind::Defence;
    addHero(UnitId::Yona, {8, 9}).supportType = SupportKind::Attack;
    addHero(UnitId::Ren, {9, 8}).supportType = SupportKind::Speed;
    attack();
    ASSERT_TRUE(reaches(Support));
    bool seen = false;
    while (phase() == Support) {
        game.step();
        // The classmates' bonus sorts first, so the defence support is the fourth row.
        if (const engine::Label* fourth = game.label("防御力 +15%UP")) {
            seen = true;
            const engine::Rect box = fourth->boxInScene();
            // Both lower corners are tried, since the skill buttons lie below the banners.
            for (const float x : {box.x, box.maxX()})
                ASSERT_FALSE(duel()->skillBar().slotAt({x, box.y})) << "at frame " << game.frame();
        }
    }
    // Without this the test would also pass if the fourth banner never came.
    EXPECT_TRUE(seen);
}

TEST_F(DuelOpening, AFavouriteBeatsTheBossTrackWhichTheStoneGuardsDoNotGet) {
    const BattleInfo story{.battleKind = BattleKind::UntilWounded};
    // trackFor gives a track's number and getBGMData turns it into the name, which is why the
    // favourite below is compared as a plain 7.
    EXPECT_EQ(Util::getBGMData(trackFor(story, goblin)), music::battleBoss);
    EXPECT_EQ(Util::getBGMData(trackFor(story, addMonster(MonsterId::Golem_kai, {}))), music::battle2);
    env.favouriteAttackBgm = 7;
    EXPECT_EQ(trackFor(story, goblin), 7);
}

TEST_F(DuelOpening, TheFirstDuelWaitsWhileItIsExplained) {
    // The fixture marks this tutorial as already shown.
    env.shownTutorials.erase(Tutorial::Duel);
    fight();
    ASSERT_TRUE(Util::isTutorialOpen());
    game.wait(2);
    EXPECT_EQ(pBattleInfo->battleElapsed, 0);
    // The taps land before the hero, where they would make him Offensive if they reached the duel;
    // the posture checked at the end shows that they do not.
    for (int page = 0; page < 20 && Util::isTutorialOpen(); ++page) tap(beforeHero);
    game.wait(1);
    EXPECT_GT(pBattleInfo->battleElapsed, 0.9f);
    EXPECT_EQ(hero.posture, Posture::Balanced);
}

TEST_F(DuelOpening, EndlessSpShowsOnTheGaugeAndCostsNothing) {
    env.debugInfiniteSp = true;
    // Too little for a skill of 30, yet the gauge stands at the full 120 and stays there.
    hero.Sp = 3;
    fight();
    EXPECT_TRUE(game.shows("120/120"));
    tapSkill(0);
    EXPECT_EQ(phase(), Special);
    EXPECT_EQ(hero.Sp, 120);
}

TEST_F(DuelBattling, AStatusTicksAtEachWholeSecondAndShowsItsIcon) {
    hero.HpMax = 500;
    hero.Hp = 100;
    fight();
    // The opening strike has already cost the goblin HP, so the count starts here.
    const int goblinHp = goblin.Hp;
    // A tick comes as a timer passes a whole second above 0. 3.5 passes 3, 2 and 1 and gives 3 *
    // 20 HP, 2.5 passes 2 and 1 and takes 2 * 13, and 1.5 passes only 1 and takes 60.
    hero.regenTime = 3.5f;
    goblin.poisonTime = 2.5f;
    goblin.focusTime = 1.5f;
    game.step();
    EXPECT_TRUE(game.sprite("battle_icon7.png"));
    EXPECT_TRUE(game.sprite("battle_icon13.png"));
    game.wait(5);
    EXPECT_EQ(hero.Hp, 100 + 3 * 20);
    EXPECT_EQ(goblin.Hp, goblinHp - 2 * 13 - 60);
    EXPECT_TRUE(game.shows("160/500"));
    EXPECT_FALSE(game.sprite("battle_icon7.png"));
}

TEST_F(DuelBattling, AnEnemyWithFullSpUsesItsSkillUnlessItIsParalysed) {
    goblin.skillIds[0] = 15;
    fight();
    goblin.Sp = goblin.SpMax = 100;
    goblin.paralysisTime = 2;
    // 1.9 seconds lie within the paralysis of 2, and the next wait reaches past its end.
    EXPECT_FALSE(reaches(Special, 1.9f));
    ASSERT_TRUE(reaches(Special, 1.5f));
    // The skill takes 60 of the 100 SP.
    EXPECT_EQ(goblin.Sp, 40);
    EXPECT_TRUE(game.shows("ひっかく"));

    // A tap during the enemy's skill is not queued.
    tapSkill(0);
    EXPECT_EQ(pBattleInfo->comboCount, 0);
    ASSERT_TRUE(reaches(Battling));
    EXPECT_LT(hero.Hp, 130);
    EXPECT_FALSE(game.shows("ひっかく"));
}

TEST_F(DuelBattling, TheEnemyMayChangeItsPostureAfterAnAttack) {
    fight();
    game.random.fixed = 50;  // A multiple of ten arms the change, and 50 % 3 - 1 is a step forward.
    goblin.attackWait = 0;
    ASSERT_TRUE(game.waitUntil([&] { return goblin.posture == Posture::Offensive; }, 2));
    EXPECT_EQ(goblin.battleSprite->position(), (engine::Vec2{445, 286}));
}

TEST_F(DuelEnding, AVictoryGivesExperienceADropAndAFragment) {
    goblin.Hp = 150;
    goblin.expReward = 20;
    goblin.dropItemIds = {1};
    goblin.dropRates = {1};
    goblin.dropsFragment = true;
    env.worldProgressOverride = 2;
    env.items.clear();
    hero.Level = 5;
    hero.Exp = 95;
    fight();
    // The opening strike does not use up the 150 HP, so the hero has to be let loose to finish the
    // goblin.
    hero.attackWait = 0;
    ASSERT_TRUE(reaches(WinResult, 60));
    EXPECT_EQ(game.audio.music(), music::result);
    EXPECT_FALSE(game.shows("応急手当"));

    // 150 / (2 + 10) + 20 / (5 * 0.7)
    EXPECT_THAT(leaveResult(), IsSupersetOf({"戦闘に勝利した！", "経験値17を手に入れた！", "HPとSPが全快した！",
                                             "なんと夢の欠片を見つけた！！", "6", "12/100"}));
    EXPECT_TRUE(heard(sound::fanfare));
    // 95 + 17 = 112, which is one level and 12 towards the next.
    EXPECT_EQ(hero.Level, 6);
    EXPECT_EQ(hero.Exp, 12);
    EXPECT_EQ(env.items[1], 1);
    EXPECT_EQ(env.battleDreamFragments, 1);
    // Nothing of the duel may stay in the scene once the map is back.
    EXPECT_EQ(duelLayer(), nullptr);
    EXPECT_EQ(std::ranges::count(game.scene().children(), FitFrameTag, &engine::Node::tag), 1);
}

TEST_F(DuelEnding, TheBarsShowTheRefillOfALevelUpWhenItIsTold) {
    goblin.Hp = 1;
    hero.Exp = 99;
    // The bars start half empty, so full ones can only come from the refill. The opening strike
    // alone decides this duel, as the goblin has 1 HP.
    hero.Hp = hero.HpMax / 2;
    hero.Sp = hero.SpMax / 2;
    attack();
    ASSERT_TRUE(game.waitForText("レベルが上がった", 60));
    game.wait(0.1f);
    tap({400, 300});
    game.wait(0.05f);
    ASSERT_TRUE(game.shows("HPとSPが全快した！"));
    // The maximum is read after the level-up, so the bar must show the new value if it has grown.
    EXPECT_TRUE(game.shows(fmt::format("{0}/{0}", hero.HpMax)));
    EXPECT_TRUE(game.shows(fmt::format("{0}/{0}", hero.SpMax)));
}

TEST_F(DuelEnding, AnUnknownItemDoesNotDrop) {
    goblin.Hp = 1;
    goblin.dropItemIds = {19, 500};
    // Makes every drop certain, so chance cannot be the reason that nothing is found.
    env.debugDropAll = true;
    env.items.clear();
    attack();
    EXPECT_THAT(leaveResult(), Not(Contains(HasSubstr("入手"))));
    EXPECT_TRUE(env.items.empty());
}

TEST_F(DuelEnding, ADefeatWaitsForATapAndGivesNothing) {
    hero.Hp = 1;
    hero.incapacitatedOnce = true;
    fight();
    goblin.attackWait = 0;
    ASSERT_TRUE(reaches(Decision));
    game.wait(5);
    EXPECT_EQ(phase(), Decision);
    EXPECT_TRUE(game.shows("これまで……か……。"));
    // The sound comes once, however long the phase lasts.
    EXPECT_EQ(std::ranges::count(game.audio.takeEffects(), sound::dead), 1);
    leaveResult();
    EXPECT_EQ(hero.Exp, 0);
    // The hero fought alone, so his fall ends the battle and the story scene follows.
    EXPECT_TRUE(game.waitForScene(SceneId::GameStory));
}

TEST_F(DuelEnding, AHeroWhoFallsWithTheLastBlowWinsButDoesNotMoveAgain) {
    // A comrade and a second goblin far away keep the battle going after both fighters are down.
    addHero(UnitId::Kakeru, {5, 5});
    addMonster(MonsterId::Goblin, {15, 15});
    hero.Level = 99;
    goblin.Hp = 50;
    fight();
    goblin.Hp = 0;
    hero.Hp = 1;
    // Just above 2, so the tick at the whole second comes almost at once and takes the hero's last
    // HP while the goblin already stands at 0.
    hero.focusTime = 2.01f;
    ASSERT_TRUE(reaches(WinResult));
    EXPECT_EQ(hero.Hp, 0);
    leaveResult();
    game.wait(3);
    // It is still the player's turn, with Kakeru left to act.
    EXPECT_TRUE(game.shows("行動するキャラを選んでください"));
}

// Once the duel is decided its plates are gone and the pause button is grey: a tap on any of them reads on.
class DuelResultTap : public DuelFixture, public testing::WithParamInterface<engine::Vec2> {
public:
    using DuelFixture::firstAidButton, DuelFixture::pauseButton, DuelFixture::retreatButton;
};

TEST_P(DuelResultTap, OnAPlateOfTheFightTurnsTheResultPage) {
    fight();
    // A retreat is refused during the first eight seconds.
    game.wait(8.5f);
    tap(retreatButton);
    ASSERT_EQ(phase(), Escape);
    game.wait(3);
    ASSERT_TRUE(game.shows("戦闘から離脱した"));
    tap(GetParam());
    game.wait(0.1f);
    EXPECT_EQ(pBattleInfo->mode, BattleSubMode::GridMap) << "the one page of a retreat is read, and the map is back";
}

std::string plateName(const testing::TestParamInfo<engine::Vec2>& plate) {
    return std::array{"Retreat", "FirstAid", "Pause"}[plate.index];
}

// The points are protected in DuelFixture; the test class makes them public so that they can be
// named here, outside any test. plateName picks its names by index, so its list must keep the same
// order as these values.
INSTANTIATE_TEST_SUITE_P(Duel, DuelResultTap,
                         testing::Values(DuelResultTap::retreatButton, DuelResultTap::firstAidButton,
                                         DuelResultTap::pauseButton),
                         plateName);

TEST_F(DuelEnding, RetreatOpensAfterEightSecondsAndPaysForTheDamageDone) {
    fight();
    // Replaces whatever the opening strike did, so the damage done counts as exactly 125.
    goblin.Hp = 5000 - 125;
    game.wait(7.5f);
    // At 7.5 seconds the remaining half second is shown as 1; 0.6 more makes 8.1 and opens the
    // retreat.
    EXPECT_TRUE(game.shows("撤退  1"));
    tap(retreatButton);
    EXPECT_EQ(phase(), Battling);
    game.wait(0.6f);
    tap(retreatButton);
    ASSERT_EQ(phase(), Escape);
    EXPECT_EQ(game.audio.music(), music::battle2);
    EXPECT_THAT(leaveResult(), IsSupersetOf({"戦闘から離脱した", "経験値15を手に入れた"}));
    EXPECT_EQ(hero.Exp, 15);
    EXPECT_TRUE(goblin.getAlive());
}

}  // namespace
