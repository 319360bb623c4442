/*
 * Plays map skills and items through the real screens and checks their effects, their refusals and
 * the phase the battle is left in. Tests set Hp, Sp, cells and inventory directly in the game's
 * state, then tap as a player would. A skill runs from useSkill, which ends while it is animating,
 * to readResults, which taps until the commands return. Items go through chooseItem, and through
 * tapMember when they need a single hero.
 */
#include "battle/PlayedBattle.h"
#include "catalog/ItemData.h"
#include "engine/Sprite.h"
#include "sound/Sounds.h"
#include "toolkit/Screen.h"

using enum BattleMapPhase;

namespace {

class OnTheMap : public PlayedBattle {
protected:
    // The first tap marks an entry and the second takes it. The label must still be on screen for
    // the second tap.
    void tapTwice(std::string_view label) {
        game->tapLabel(label);
        game->tapLabel(label);
        game->wait(0.3f);
    }

    /// The first hero uses it where it stands, on the cells that are tapped or else on the first target in reach.
    void useSkill(int id, const std::vector<Cell>& taps = {}) {
        // Overwrites the first map skill slot, so a test can try an id the hero does not own.
        hero(0).mapSkillIds[0] = id;
        // Walking to the cell the hero already stands on opens its commands without moving it.
        move(hero(0), hero(0).tacticsPos);
        command("battle_cmd_skill.png");
        tapTwice(SkillData::getSkillName(id));
        for (const Cell cell : taps) tapCell(cell);
        tapPicture("skill_exe.png");
        ASSERT_EQ(phase(), Animating);
    }

    void readResults() {
        // The limit of 100 taps keeps a result that does not close from hanging the test; the
        // ASSERT below then fails.
        for (int taps = 0; taps < 100 && phase() != ChoosingCommand; ++taps) game->tapAt(400, 150);
        ASSERT_EQ(phase(), ChoosingCommand);
    }

    void chooseItem(int id) {
        // With the window already open the button is left alone, so a second item can be chosen
        // straight after the first.
        if (phase() != ChoosingItem) game->tapButton("item_button.png");
        tapTwice(ItemData::getName(id));
    }

    void tapMember(const Character& member) {
        tapTwice(member.displayName);
        game->tapButton("pop_yes.png");
    }
};

// Runs all cases in one battle, so the loop restores whatever a case reads or changes before the
// next one starts. The predicates in the table are called after the skill has ended, not when the
// table is built.
TEST_F(OnTheMap, EveryMapSkillTakesEffectAndLeadsBackToTheCommands) {
    const auto wounded = [] { return enemy(0).Hp < 1000; };
    const auto healed = [] { return hero(1).Hp > 1; };
    // The enemy starts at x 8 beside the hero at x 9, so ending at x 5 means it was pushed three
    // cells away.
    const auto knockedTo = [](int x) { return [x] { return enemy(0).tacticsPos.x == x; }; };
    // Takes the function hero or enemy itself and asks it for slot 0 at the time of the check.
    const auto has = [](Character& (*side)(int), MapStatus status) {
        return [=] { return side(0).mapStatus == status; };
    };
    const struct {
        int id;
        std::function<bool()> worked;
        std::vector<Cell> taps;
    } cases[] = {
        {130, wounded},
        {140, wounded},
        {136, wounded},
        {146, wounded},
        {131, knockedTo(5)},
        {141, knockedTo(5)},
        {132, has(enemy, MapStatus::Pinned)},
        {142, has(enemy, MapStatus::Stunned)},
        {133, healed, {{10, 7}}},
        {143, healed},
        {134, has(hero, MapStatus::Hidden)},
        {137, has(hero, MapStatus::Taunting)},
        {147, has(hero, MapStatus::Rallying)},
        {135, [] { return hero(0).turnActionCount == 2; }},
        {144,
         [] {
             return hero(0).tacticsPos == Cell{6, 7};
         },
         {{6, 7}}},
        {145,
         [] {
             // Two taps in this order: {11, 6} first, then {9, 8}, where hero 3 must end up. The
             // loop does not put hero 3 back, so a case added after this one would find it there.
             return hero(3).tacticsPos == Cell{9, 8};
         },
         {{11, 6}, {9, 8}}},
    };
    begin();
    // Puts the second goblin far from the hero's {9, 7}, leaving the first one as the near target.
    enemy(1).tacticsPos = {13, 14};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        hero(0).tacticsPos = {9, 7};
        hero(0).Sp = hero(0).SpMax;
        // Hero 1 drops to 1 Hp along with the counters, so that any healing shows as more than 1.
        hero(0).turnActionCount = hero(0).mapSkillCount = hero(1).Hp = 1;
        enemy(0).tacticsPos = {8, 7};
        // With 1000 Hp the enemy survives the blow, and a wound shows as anything less.
        enemy(0).Hp = enemy(0).HpMax = 1000;
        // useSkill's own ASSERT would end just the helper; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(useSkill(c.id, c.taps));
        readResults();
        EXPECT_TRUE(c.worked());
        // The skill has been used, so asking for another and then tapping cancel must both leave
        // the phase at ChoosingCommand.
        command("battle_cmd_skill.png");
        command("battle_cmd_cancel.png");
        ASSERT_EQ(phase(), ChoosingCommand) << "Neither another skill nor a way back";
        command(c.id == 147 ? "battle_cmd_recover.png" : "battle_cmd_stay.png");
        // A status such as Hidden or Taunting would otherwise carry over into the next case.
        hero(0).mapStatus = MapStatus::None;
    }
}

TEST_F(OnTheMap, ASkillThatDefeatsTheLastEnemyTellsOfItsSpoilsAndWins) {
    // Set before the battle opens, to show that begin clears it.
    hero(0).mapSkillUsed = true;
    begin();
    EXPECT_FALSE(hero(0).mapSkillUsed) << "Left over from the battle before";
    hero(0).Exp = 99;
    enemy(0).tacticsPos = {8, 7};
    enemy(0).Hp = 1;
    // Both drops have rate 100, yet the inventory must end with item 5 alone: 1002 is an id that
    // the item catalogue refuses.
    enemy(0).dropItemIds = {1002, 5};
    enemy(0).dropRates = {100, 100};
    enemy(0).dropsFragment = true;
    // With the other goblin at 0 Hp, the one struck is the last.
    enemy(1).Hp = 0;
    useSkill(130);
    ASSERT_TRUE(game->waitForText("敵を撃破した！"));
    EXPECT_TRUE(game->shows("はレベルが上がった"));
    readResults();
    EXPECT_THAT(game->audio.takeEffects(), testing::Contains(sound::fanfare).Times(1));
    EXPECT_EQ(pGameEnv->items, (std::map<int, int>{{5, 1}}));
    leaveVictory();
    EXPECT_EQ(pGameEnv->paymentMoney, 1);
}

TEST_F(OnTheMap, AMapSkillsResultShowsTheCasterWhoseLevelItTells) {
    begin();
    hero(0).Exp = 95;
    hero(0).tacticsPos = {9, 7};
    enemy(0).tacticsPos = {8, 7};
    // The target must outlive the blow, so that its name could wrongly appear in the panel and the
    // check below means something.
    enemy(0).Hp = enemy(0).HpMax = 1000;
    useSkill(130);
    ASSERT_TRUE(game->waitForText("はレベルが上がった"));
    const engine::Label* name = game->label(hero(0).displayName);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), hero(0).displayName) << "the status panel names the caster, not only the lines";
    EXPECT_FALSE(game->shows(enemy(0).displayName));
    readResults();
}

TEST_F(OnTheMap, AWideHealThatReachesNobodyStillEnds) {
    begin();
    hero(0).tacticsPos = {9, 8};
    hero(1).tacticsPos = {9, 9};
    useSkill(143, {{9, 9}});
    // The check lies in readResults: a heal that hung would still not be at ChoosingCommand after
    // 100 taps.
    readResults();
}

TEST_F(OnTheMap, ASkillNeedsItsSpAndItsTarget) {
    begin();
    // The skill costs 45 Sp: at 44 both taps leave the list open, and at 45 one more tap on the
    // marked entry goes on to aiming.
    hero(0).Sp = 44;
    move(hero(0), {9, 7});
    command("battle_cmd_skill.png");
    tapTwice("覇斬");
    EXPECT_EQ(phase(), ChoosingSkill);
    hero(0).Sp = 45;
    game->tapLabel("覇斬");
    // Confirming without a target in reach changes nothing. The two taps after it go back one
    // level each, from aiming to the list and from the list to the commands.
    tapPicture("skill_exe.png");
    EXPECT_EQ(phase(), AimingSkill);
    tapPicture("skill_exe_cancel.png");
    tapPicture("close_button.png");
    EXPECT_EQ(phase(), ChoosingCommand);
}

TEST_F(OnTheMap, EachKindOfItemWorksOnceATurn) {
    const struct {
        int item;
        // True when a hero must be picked from the window; false when the item needs just a yes.
        bool onOne;
        int hpBefore, hp, sp;
    } cases[] = {{1, true, 10, 40, 10},
                 {5, false, 10, 30, 10},
                 {9, true, 10, 10, 30},
                 {13, false, 10, 10, 30},
                 {17, true, 0, 30, 10}};
    begin();
    Character& patient = hero(1);
    // With both maxima at 100, a share reads as points: item 5 lifts 10 Hp to 30, which is 20
    // percent, and item 17 raises the fallen from 0 to 30.
    patient.HpMax = patient.SpMax = 100;
    for (int turn = 1; const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Two of the item, so that one is left for the second try and the refusal is due to the
        // turn, not to an empty stock.
        pGameEnv->items = {{c.item, 2}};
        patient.Hp = c.hpBefore;
        patient.Sp = 10;
        chooseItem(c.item);
        c.onOne ? tapMember(patient) : game->tapButton("pop_yes.png");
        EXPECT_EQ(std::pair(patient.Hp, patient.Sp), std::pair(c.hp, c.sp));
        EXPECT_EQ(ItemData::getItemCount(c.item), 1);

        chooseItem(c.item);
        EXPECT_TRUE(game->shows("1ターンに1回のみ"));
        tapPicture("close_button.png");
        ASSERT_EQ(phase(), ChoosingUnit);
        // awaitTurn taps nothing, so the enemies are stunned to let their turn go by without the
        // player.
        for (Character* unit : currentBoard().enemies) unit->mapStatus = MapStatus::Stunned;
        endTurn();
        awaitTurn(++turn);
    }
}

TEST_F(OnTheMap, ARefusedItemCostsNothingAndALeftMemberIsForgotten) {
    pGameEnv->items = {{1, 1}, {5, 1}, {18, 1}};
    begin();
    // Item 18 can be used on the status screen but not in battle.
    chooseItem(18);
    EXPECT_TRUE(game->shows("使用することはできません"));
    game->tapButton("pop_ok.png");

    // Item 1 heals but does not raise the fallen, so using it on this hero has to be refused.
    hero(1).Hp = 0;
    hero(2).Hp = hero(3).Hp = 10;
    hero(2).HpMax = 200;
    hero(3).HpMax = 300;
    chooseItem(1);
    tapMember(hero(1));
    ASSERT_TRUE(game->waitForText("アイテムは\n使用できませんでした"));
    game->tapButton("pop_ok.png");
    tapPicture("status_skill.png");
    EXPECT_TRUE(game->shows("※タップで説明表示")) << "The fallen have skills too";
    tapPicture("status_skill.png");
    tapPicture("close_button.png");

    chooseItem(5);
    game->tapButton("pop_yes.png");
    // The gain is a fifth of each hero's own maximum: 200 gives 40 and 300 gives 60.
    EXPECT_TRUE(game->shows("+40"));
    EXPECT_TRUE(game->shows("+60"));
    // Item 1 was refused and is still there, while the last item 5 is gone with its entry, not
    // kept at 0.
    EXPECT_EQ(pGameEnv->items, (std::map<int, int>{{1, 1}, {18, 1}}));
}

TEST_F(OnTheMap, TheItemWindowStandsClearOfTheButtonsAndTakesTheTapsAroundIt) {
    const auto windowBox = [this] {
        engine::Rect largest;
        // Takes the widest panel on screen to be the item window.
        for (const engine::NineSlice* panel : game->all<engine::NineSlice>())
            if (panel->boxInScene().width > largest.width) largest = panel->boxInScene();
        return largest;
    };
    // Turns two opposite corners of the 800 by 600 layout into scene coordinates, in which the
    // boxes are measured.
    const engine::Vec2 low = game->inLayout({0, 0}), high = game->inLayout({800, 600});
    const engine::Rect layout{low, engine::Size{high.x - low.x, high.y - low.y}};
    begin();
    // From the one line that says there is nothing to every item the game has, more than the window shows at once.
    for (const int kinds : {0, 2, 18}) {
        SCOPED_TRACE(kinds);
        pGameEnv->items.clear();
        for (int item = 1; item <= kinds; ++item) pGameEnv->items[item] = 1;
        game->tapButton("item_button.png");
        ASSERT_EQ(phase(), ChoosingItem);
        const engine::Rect box = windowBox();
        EXPECT_TRUE(layout.contains(box.origin()) && layout.contains({box.maxX(), box.maxY()})) << "whole on screen";
        for (const std::string_view shown : {"item_button.png", "trun_end.png"})
            EXPECT_TRUE(box.intersection(game->button(shown)->boxInScene()).empty()) << shown;
        EXPECT_TRUE(box.intersection(game->sprite("turn_change_p.png")->boxInScene()).empty());
        EXPECT_TRUE(box.intersection(game->sprite("description.png")->boxInScene()).empty()) << "the hint bar";

        // A hero outside the window, the end of the turn, the board's corner and the window's own margin.
        Cell outside = hero(0).tacticsPos;
        // The search ends with the first column that has a free cell on screen and outside the
        // window; the last such cell of that column is taken. A hero already outside stays put,
        // and if nothing is found the ASSERT below fails.
        for (int x = 0; x < gridSize && box.contains(pointOf(outside)); ++x)
            for (int y = 0; y < gridSize; ++y)
                if (currentBoard().isFree({x, y}) && layout.contains(pointOf({x, y})) && !box.contains(pointOf({x, y})))
                    outside = {x, y};
        hero(0).tacticsPos = outside;
        game->wait(0.2f);
        ASSERT_FALSE(box.contains(pointOf(outside)));
        for (const engine::Vec2 point : {pointOf(outside), game->button("trun_end.png")->boxInScene().center(),
                                         game->inLayout({780, 300}), box.origin() + engine::Vec2{4, 4}}) {
            game->tap(point);
            game->wait(0.3f);
            // A tap that got through would show in one of two ways: another phase, or an open
            // popup such as the question that ends the turn.
            EXPECT_EQ(phase(), ChoosingItem) << point.x << ", " << point.y;
            EXPECT_FALSE(Screen::popupOpen()) << point.x << ", " << point.y;
        }
        tapPicture("close_button.png");
        EXPECT_EQ(phase(), ChoosingUnit);
    }
}

}  // namespace
