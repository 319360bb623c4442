/*
 * Pins the rules of the grid by exact cells, draws and points: walking and threat ranges, the
 * enemies' choice of action, recovery, and the ways a battle ends. Boards start as text pictures,
 * then single stats or statuses are changed to bring out one rule. Enemy choices hang on random
 * numbers, so planWith scripts them and counts how many were used.
 */
#include "battle/BattleEnd.h"
#include "battle/DrawnBoard.h"
#include "battle/EnemyPlan.h"
#include "battle/TurnRules.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Search = DrawnBoard;

TEST_F(Search, KeepsTheShortestWalkWhoseLastStepsHaveTheLowestDigits) {
    const Board board = draw({".....",  //
                              ".....",  //
                              "a.01.",  //
                              ".....",  //
                              "....."});
    const MoveSearch search = MoveSearch::search_move(board, hero(0), 3);
    // A path code reads from its right end: 0 is the start, then 1 is down, 2 right, 3 left and 4
    // up. For (3, 3), up then right is 240 and right then up is 420, so the lower 240 wins. (4, 4)
    // lies four steps away, beyond the range of 3.
    const std::pair<Cell, PathCode> expected[] = {
        {{2, 2}, MoveSearch::ownCell},
        {{3, 2}, MoveSearch::ally},
        {{0, 2}, MoveSearch::barrier},
        {{4, 2}, 220},   // Through the ally.
        {{3, 3}, 240},   // Up, then right.
        {{1, 1}, 130},   // Left, then down.
        {{0, 3}, 3340},  // Up, left, left.
        {{4, 4}, MoveSearch::unreached},
    };
    for (const auto& [cell, path] : expected) EXPECT_EQ(search.pathTo(cell), path) << testing::PrintToString(cell);
    EXPECT_THAT(MoveSearch::search_move(board, hero(0), 0).cells(board), ElementsAre(Cell{2, 2}));
}

TEST_F(Search, GoesTwoStepsOutOfItsWayButNoMore) {
    // Up, right, right, down makes four steps to a cell two away. The longer wall would need six,
    // which the range allows, yet that is four out of the way and the cell stays unreached.
    const Board shortWall = draw({"...", "0#."});
    EXPECT_EQ(MoveSearch::search_move(shortWall, hero(0), 6).pathTo({2, 0}), 12240);
    const Board longWall = draw({"...", ".#.", "0#."});
    EXPECT_EQ(MoveSearch::search_move(longWall, hero(0), 6).pathTo({2, 0}), MoveSearch::unreached);
}

TEST_F(Search, ThreatensOnlyWhatLiesBesideACellToStopOn) {
    const Board open = draw({"0...a."});
    EXPECT_EQ(MoveSearch::search_move_atk(open, hero(0)).pathTo({4, 0}), MoveSearch::target);
    // The hero walks three cells but cannot stop on the ally at (3, 0), so (4, 0) beyond it is not
    // threatened.
    const Board board = draw({"0..1.."});
    EXPECT_THAT(MoveSearch::search_move_atk(board, hero(0)).cells(board),
                ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 0}));
}

class EnemyChoice : public DrawnBoard {
protected:
    /// Fails unless the plan takes exactly these draws.
    std::optional<EnemyPlan> planWith(std::initializer_list<int> draws) {
        game.random.script.assign(draws.begin(), draws.end());
        game.random.draws = 0;
        const auto plan = planEnemyAction(currentBoard(), enemy(0));
        EXPECT_EQ(game.random.draws, std::ssize(draws));
        return plan;
    }
};

TEST_F(EnemyChoice, PicksItsVictimByTheDrawUnlessSomeoneTaunts) {
    draw({"..2..",  //
          ".....",  //
          "0.a.1"});
    hero(1).Hp = 50;
    hero(2).Sp = 50;
    // The first draw decides on flight, which 99 rules out. As the second, 4 picks hero 1 for low
    // HP, 5 and 7 pick hero 2 for low SP, and 8 asks for a third draw.
    EXPECT_EQ(planWith({99, 4})->target, &hero(1));
    EXPECT_EQ(planWith({99, 5})->target, &hero(2));
    EXPECT_EQ(planWith({99, 7})->target, &hero(2));
    EXPECT_EQ(planWith({99, 8, 3})->target, &hero(0));
    hero(1).mapStatus = MapStatus::Hidden;
    EXPECT_EQ(planWith({99, 4})->target, &hero(0));
    hero(2).mapStatus = MapStatus::Taunting;
    EXPECT_EQ(planWith({99, 9})->target, &hero(2));
}

TEST_F(EnemyChoice, AttacksFromTheLowestCellInReachUnlessItIsPinned) {
    draw({"...", "a0.", "..."});
    // The goblin already stands beside the hero, yet it moves to the neighbouring cell with the
    // lowest y.
    EXPECT_EQ(planWith({99, 0})->destination, (Cell{1, 0}));
    enemy(0).mapStatus = MapStatus::Pinned;
    EXPECT_EQ(planWith({99, 0})->destination, (Cell{0, 1}));
}

TEST_F(EnemyChoice, ApproachesTheNearestHeroOrPasses) {
    // Hero 1 is eight cells away and hero 0 seven, so the goblin walks three steps to the right.
    // Nobody is in reach, hence no second draw.
    draw({"1.......a......0"});
    const auto plan = planWith({99});
    EXPECT_EQ(plan->destination, (Cell{11, 0}));
    EXPECT_EQ(plan->path, 2220);
    EXPECT_EQ(plan->target, nullptr);

    enemy(0).aiType = AiType::Holding;
    EXPECT_FALSE(planWith({99}));
    enemy(0).mapStatus = MapStatus::Stunned;
    EXPECT_FALSE(planWith({}));
    enemy(0).mapStatus = MapStatus::None;
    // A holding enemy still spends one draw, so taking none shows that hidden heroes end the plan
    // earlier.
    hero(0).mapStatus = hero(1).mapStatus = MapStatus::Hidden;
    EXPECT_FALSE(planWith({}));
}

TEST_F(EnemyChoice, FleesWhenWoundedUnlessItIsABossOrOneOfTheLastTwo) {
    draw({"0a.....bc"});
    enemy(0).Hp = 10;
    EXPECT_EQ(planWith({39})->destination, (Cell{4, 0}));
    EXPECT_EQ(planWith({40, 0})->target, &hero(0));
    // A boss does not roll for flight: the single 0 already picks the victim.
    enemy(0).bossRank = BossRank::Strong;
    EXPECT_EQ(planWith({0})->target, &hero(0));
    enemy(0).bossRank = BossRank::Ordinary;
    // With two enemies left alive the roll is still spent, but its 0 no longer leads to flight.
    enemy(2).Hp = 0;
    EXPECT_EQ(planWith({0, 0})->target, &hero(0));
}

using Recovery = DrawnBoard;

MATCHER_P3(Gained, slot, hp, sp, "") {
    return arg.unit == &hero(slot) && arg.hp == hp && arg.sp == sp;
}

TEST_F(Recovery, AtTheTurnsEndGoesToThoseWhoRestedOrRally) {
    const Board board = draw({"01234"});
    for (Character* unit : board.party) unit->Hp = 10;
    hero(0).turnRecover = hero(3).turnRecover = hero(4).turnRecover = true;
    hero(0).Sp = 95;
    hero(2).mapStatus = MapStatus::Rallying;
    // Full in HP and SP, hero 3 gains nothing and is left out of the list, as is the fallen hero
    // 4. The rallying hero 2 gets 36, twice the 18 of the resting hero 0, whose SP stops at 100.
    hero(3).Hp = 100;
    hero(4).Hp = 0;
    EXPECT_THAT(recoverAtTurnEnd(board), ElementsAre(Gained(0, 18, 5), Gained(2, 36, 0)));
    EXPECT_EQ(hero(0).Hp, 28);
}

TEST_F(Recovery, AfterADuelGrowsWithItsLengthAndSparesTheFighter) {
    for (const auto& [seconds, points] : {std::pair{3.9f, 2}, {4.f, 5}, {36.f, 25}, {90.f, 25}}) {
        const Board board = draw({"012"});
        // At the drawn 100 of 100 HP nobody could gain; 250 leaves room for the largest gain, 3 *
        // 25 = 75.
        for (Character* unit : board.party) unit->HpMax = 250;
        hero(2).mapStatus = MapStatus::Rallying;
        EXPECT_THAT(recoverAfterDuel(board, hero(0), seconds),
                    ElementsAre(Gained(1, points, 0), Gained(2, 3 * points, 0)));
        EXPECT_THAT(recoverAfterDuel(board, hero(0), 0), IsEmpty());
    }
}

using Ending = DrawnBoard;

TEST_F(Ending, ASecondFallAtTheSchoolIsFinalAndComesBeforeAWipeOut) {
    const Board board = draw({"45a"});
    hero(4).Hp = hero(5).Hp = 0;
    hero(4).incapacitatedOnce = true;
    EXPECT_EQ(judgeBattle(board, {.area = Area::School}), (Verdict{Verdict::FinalFall, 175}));
    EXPECT_EQ(judgeBattle(board, {.area = Area::Park}), Verdict{Verdict::WipedOut});
    hero(5).incapacitatedOnce = true;
    EXPECT_EQ(judgeBattle(board, {.area = Area::School}), (Verdict{Verdict::FinalFall, 174}));
}

TEST_F(Ending, TheStoryCutsSomeBattlesShort) {
    const Board board = draw({"0abcd"});
    const auto outcome = [&](BattleKind kind, int turn, bool playersTurn) {
        return judgeBattle(board, {Area::School, kind, turn, playersTurn}).outcome;
    };
    enemy(0).Hp = enemy(1).Hp = 10;
    enemy(2).Hp = 30;
    enemy(3).Hp = 0;
    EXPECT_EQ(outcome(BattleKind::UntilWounded, 1, true), Verdict::Undecided);
    // One enemy at 30 of 100 HP keeps the battle going, and 29 ends it; the fallen one is no
    // obstacle.
    enemy(2).Hp = 29;
    EXPECT_EQ(outcome(BattleKind::UntilWounded, 1, true), Verdict::StoryGoesOn);
    EXPECT_EQ(outcome(BattleKind::Ordinary, 4, true), Verdict::Undecided);
    EXPECT_EQ(outcome(BattleKind::UntilFourthTurn, 3, true), Verdict::Undecided);
    EXPECT_EQ(outcome(BattleKind::UntilFourthTurn, 4, false), Verdict::Undecided);
    EXPECT_EQ(outcome(BattleKind::UntilFourthTurn, 4, true), Verdict::StoryGoesOn);
}

TEST_F(Ending, AVictoryPaysOnceAndMarksTheFallen) {
    draw({"01"});
    hero(1).Hp = 0;
    battle.battleKind = BattleKind::SpecialEncounter;
    for (const auto& [halfDay, balance] : {std::pair{2, 3}, {2, 3}, {4, 6}}) {
        pGameEnv->halfDayCount = halfDay;
        // The fragments are refilled each round, so the second victory on half-day 2 leaves the
        // balance at 3 because of the half-day. They are cleared even then.
        battle.dreamFragmentsGot = pGameEnv->battleDreamFragments = 3;
        settleVictory(*pGameEnv, battle);
        EXPECT_EQ(pGameEnv->paymentMoney, balance);
        EXPECT_EQ(pGameEnv->battleDreamFragments, 0);
    }
    EXPECT_FALSE(hero(0).incapacitatedOnce);
    EXPECT_TRUE(hero(1).incapacitatedOnce);
    EXPECT_TRUE(pGameEnv->specialBattleCleared);
}

}  // namespace
