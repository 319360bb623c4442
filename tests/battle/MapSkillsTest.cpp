/*
 * Runs map skills by number on drawn boards, with hero 0 as the caster. The aim helper sets up the
 * choice of a target; use takes the first one offered, carries the skill out and returns the
 * experience, while the effects are read from the units afterwards.
 */
#include "battle/MapSkills.h"

#include "battle/DrawnBoard.h"

namespace {

class MapSkillRules : public DrawnBoard {
protected:
    static SkillAim aim(int id) { return {currentBoard(), hero(0), *findMapSkill(id)}; }
    /// On the first target in reach. Gives the experience.
    static int use(int id) { return MapSkillUse(currentBoard(), aim(id)).finish(); }
};

TEST_F(MapSkillRules, AStrikeEarnsByItsDamageAndMoreForADefeat) {
    game.random.fixed = 0;
    pGameEnv->worldProgressOverride = 0;
    // Both stats count twice: the base is (200 - 100 / 2) / 15 = 10, and the power adds a tenth of it per point.
    struct Case {
        int id, hp, hpLeft, exp, spLeft;
    };
    for (const Case& c : {Case{130, 100, 40, 7, 55},
                          {140, 100, 10, 10, 40},
                          {136, 100, 20, 7, 70},
                          {146, 100, 0, 9 + 1 + 9 + 28, 50}}) {
        // A fresh board restores 100 HP and SP, so 130 shows a damage of 60 and a cost of 45.
        draw({"0a"});
        hero(0).Ap = 100;
        hero(0).Level = 4;
        enemy(0).Dp = 50;
        enemy(0).expReward = 80;
        EXPECT_EQ(use(c.id), c.exp) << c.id;
        EXPECT_EQ(enemy(0).Hp, c.hpLeft);
        EXPECT_EQ(hero(0).Sp, c.spLeft);
    }
}

TEST_F(MapSkillRules, AKnockBackFliesOverWallsToTheFarthestFreeCell) {
    struct Case {
        int id, draw;
        Cell landing;
    };
    // 131 throws the goblin from x 1 to x 4, where three cells are free and the draw picks the
    // row. 141 throws it to x 5, where only (5, 2) is neither wall nor taken.
    for (const Case& c : {Case{131, 0, {4, 1}}, {131, 1, {4, 0}}, {131, 2, {4, 2}}, {141, 0, {5, 2}}}) {
        draw({"..#...#",  //
              "0a#..b#",  //
              "..#..##"});
        game.random.script = {c.draw};
        use(c.id);
        EXPECT_EQ(enemy(0).tacticsPos, c.landing);
    }
    draw({"0", "a", "."});
    EXPECT_EQ(use(131), 10);
    EXPECT_EQ(enemy(0).tacticsPos, (Cell{0, 1}));
}

TEST_F(MapSkillRules, PinningDrainsSp) {
    // The drain is 20 SP and stops at 0.
    for (const auto& [before, after] : {std::pair{9, 0}, {30, 10}}) {
        draw({"0a"});
        enemy(0).Sp = before;
        use(132);
        EXPECT_EQ(enemy(0).Sp, after);
    }
}

TEST_F(MapSkillRules, TheWideHealNeedsANeighbourAndSparesTheCaster) {
    draw({"a0.1"});
    EXPECT_FALSE(aim(143).checkMapSkillExe());
    const Board board = draw({"102.3"});
    for (Character* unit : board.party) unit->Hp = 10;
    hero(2).HpMax = 200;
    use(143);
    // Neighbours regain 70% of their maximum, here 70 and 140 points; hero 3 stands too far away.
    EXPECT_THAT((std::array{hero(0).Hp, hero(1).Hp, hero(2).Hp, hero(3).Hp}), testing::ElementsAre(10, 80, 150, 10));
}

TEST_F(MapSkillRules, AimingTakesOnlyFitChoices) {
    const Board board = draw({"b..0a.#..1"});
    SkillAim shot = aim(136);
    EXPECT_EQ(shot.target(), &enemy(1)) << "The leftmost, not the nearest";

    SkillAim leap = aim(144);
    // An enemy's cell and a wall are refused, and (8, 0) is five cells off, while (7, 0) at four
    // is taken.
    for (const Cell unfit : {Cell{4, 0}, {6, 0}, {8, 0}}) EXPECT_FALSE(leap.choose(board, unfit));
    EXPECT_TRUE(leap.choose(board, {7, 0}));

    // The rescue takes two choices, a companion and then a cell beside the caster. A refused
    // choice leaves the stage as it was.
    SkillAim rescue = aim(145);
    EXPECT_FALSE(rescue.choose(board, {4, 0}));
    EXPECT_TRUE(rescue.choose(board, {9, 0}));
    EXPECT_FALSE(rescue.checkMapSkillExe());
    EXPECT_FALSE(rescue.choose(board, {1, 0}));
    EXPECT_TRUE(rescue.choose(board, {2, 0}));
    EXPECT_TRUE(rescue.checkMapSkillExe());
}

}  // namespace
