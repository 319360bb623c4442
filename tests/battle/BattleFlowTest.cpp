/*
 * Plays battles on the grid map through the whole game, from deployment over moves, duels and
 * enemy turns to the story or game over that follows. Tests arrange a situation by writing
 * straight into the shared state, such as unit positions, health and pGameEnv, and then act by
 * touch. Walks, banners and camera travel take time, so a test waits for the map to reach a phase
 * before it touches again. Duels are usually settled by a given result, and a few are really
 * fought. Story, area and released heroes are set before the battle begins, because its units and
 * rules follow from them.
 */
#include <fmt/format.h>

#include <optional>
#include <tuple>

#include "battle/BattleMapSetPosition.h"
#include "battle/CommandMenu.h"
#include "battle/FieldCamera.h"
#include "battle/GameBattleManager.h"
#include "battle/PlayedBattle.h"
#include "battle/StatusCorner.h"
#include "duel/BattleRealTime.h"
#include "persistence/ConfigDataManager.h"
#include "sound/Sounds.h"
#include "support/Printers.h"
#include "toolkit/Screen.h"
#include "toolkit/TutorialWindow.h"

using engine::Vec2;
using enum BattleMapPhase;

namespace {

class Battle : public PlayedBattle {
protected:
    // Stuns the enemies on the board at this moment. A test that lets several turns pass calls it
    // again before each of them.
    static void keepEnemiesStill() {
        for (Character* unit : currentBoard().enemies) unit->mapStatus = MapStatus::Stunned;
    }

    // An enemy must already stand beside the cell, or the attack command stays grey and the button
    // that starts the duel never appears. The cell may be the unit's own, which opens the commands
    // without a step.
    void attackFrom(const Character& unit, Cell cell) {
        move(unit, cell);
        command("battle_cmd_atk.png");
        tapPicture("battle_go.png");
    }

    // Releases all heroes and sets the half-day before the battle begins. The story id picks which
    // of the last night's battles it is, with its own party and way of ending.
    void openLastNight(int story) {
        for (const auto& unit : pGameEnv->playerCharacters) unit->released = true;
        pGameEnv->halfDayCount = 20;
        pGameEnv->storyId = story;
        begin();
    }

    /// A real duel, which the first hero is made too strong to lose, and the victory after it.
    void fightLoneEnemyWithAGiant() {
        // The helper relies on a single enemy, since one duel has to end the battle. A failure
        // here returns to the test, which goes on.
        ASSERT_EQ(currentBoard().enemies.size(), 1);
        Character& giant = hero(0);
        giant.Hp = giant.HpMax = giant.Ap = giant.Htp = 9999;
        enemy(0).tacticsPos = giant.tacticsPos + Cell{0, 1};
        attackFrom(giant, giant.tacticsPos);
        // One tap and one second of game time by turns carry the duel and the victory along, for
        // at most 300 seconds. The loop ends as soon as the battle scene is left.
        for (int seconds = 0; seconds < 300 && pGameEnv->sceneId == SceneId::Battle; ++seconds) {
            game->tapAt(300, 200);
            game->wait(1);
        }
        EXPECT_EQ(pGameEnv->sceneId, SceneId::GameStory);
        EXPECT_EQ(enemy(0).Hp, 0);
    }

    void skip() {
        tapPicture("battle_end.png");
        // Gives the question time to open before its button is tapped.
        game->wait(0.3f);
        game->tapButton("pop_yes.png");
    }
};

TEST_F(Battle, DeploymentPansAfterAHoldFromTheFingersSecondMove) {
    deploy();
    game->wait(0.5f);
    const auto* deployment = Screen::current<GameBattleManager>()->subScreen<BattleMapSetPosition>();
    const FieldCamera& camera = deployment->field().camera();
    const Vec2 opening = camera.anchor();
    const Vec2 start = game->inLayout({120, 500});
    game->press(start);
    game->wait(0.3f);
    game->moveTo(start + Vec2{0, -10});
    EXPECT_THAT(camera.anchor(), IsAt(opening.x, opening.y)) << "The first move only marks the finger";
    // Only the way from the finger's second position counts, here 25 to the left and 50 in y. At
    // 500 units of layout to one of the anchor that is 0.05 and 0.1, and the first 10 are not made
    // up for.
    game->moveTo(start + Vec2{-25, -60});
    EXPECT_THAT(camera.anchor(), IsAt(opening.x + 0.05f, opening.y + 0.1f));
}

TEST_F(Battle, DeploymentMovesHeroesByTapOrDragWithinTheZone) {
    deploy();
    tapCell({9, 7});
    // The refused tap leaves the hero where he stood and still picked, which is why the end button
    // does nothing below.
    tapCell({9, 5});
    EXPECT_EQ(hero(0).tacticsPos, (Cell{9, 7}));
    tapPicture("chara_set_end.png");
    game->wait(3);
    ASSERT_EQ(map(), nullptr) << "The button rests while a hero is picked";
    // A tap on another hero moves the pick to that one, so the next tap places hero 1 and hero 0
    // stays.
    tapCell({10, 7});
    tapCell({12, 8});
    EXPECT_EQ(hero(0).tacticsPos, (Cell{9, 7}));
    EXPECT_EQ(hero(1).tacticsPos, (Cell{12, 8}));
    game->drag(pointOf({9, 7}), pointOf({7, 7}));
    EXPECT_EQ(hero(0).tacticsPos, (Cell{7, 7}));

    game->press(pointOf({9, 5}));
    game->wait(0.3f);
    // Looks before each step, so the marker has to be there in three frames running and may not
    // flicker.
    for (int frame = 0; frame < 3; ++frame, game->step()) EXPECT_TRUE(game->sprite("marker.png"));
}

TEST_F(Battle, AMoveCanBeTakenBackAndOnlyRestingHeroesRecover) {
    begin();
    keepEnemiesStill();
    hero(0).Hp = hero(1).Hp = 10;
    move(hero(0), {7, 8});
    // A figure stands on the middle of its cell. With cells 60 wide, column 7 gives 7.5 * 60 = 450
    // and row 8 gives 8.5 * 60 = 510.
    EXPECT_THAT(hero(0).mapSprite->position(), IsAt(450, 510));
    command("battle_cmd_cancel.png");
    EXPECT_EQ(hero(0).tacticsPos, (Cell{9, 7}));

    game->drag(pointOf({10, 7}), pointOf({12, 7}));
    await(ChoosingCommand);
    command("battle_cmd_stay.png");
    tapCell({12, 7});
    EXPECT_EQ(phase(), ChoosingUnit) << "It has acted";
    // Hero 1 has already acted by staying. Once these three have recovered nobody is left to move,
    // and the turn ends without the end button.
    for (const int slot : {0, 2, 3}) {
        move(hero(slot), hero(slot).tacticsPos);
        command("battle_cmd_recover.png");
    }
    awaitTurn(2);
    EXPECT_EQ(hero(0).Hp, 10 + 23);
    EXPECT_EQ(hero(1).Hp, 10);
    EXPECT_TRUE(game->shows("2ターン目"));
}

TEST_F(Battle, StepsLeftOverGiveASecondMoveAndTheOthersRecoverAfterIt) {
    begin();
    enemy(1).tacticsPos = {7, 7};
    hero(1).Hp = 10;
    hero(1).HpMax = 200;
    // One of the hero's three steps is spent on the way from column 9 to 8, which leaves two for
    // after the duel.
    attackFrom(hero(0), {8, 7});
    decideDuel(DuelResult::EnemyFell, 36);
    EXPECT_EQ(pBattleInfo->enemyIndex, 1);
    EXPECT_FALSE(pBattleInfo->enemyStarted);
    await(ChoosingSecondMove);
    // Column 5 is three steps from column 8 and is refused. Column 6 is two, and the way there
    // leads over the cell of the enemy who has just fallen.
    tapCell({5, 7});
    EXPECT_EQ(phase(), ChoosingSecondMove) << "Only two steps are left";
    tapCell({6, 7});
    await(ChoosingCommand);
    command("battle_cmd_atk.png");
    // Cancelling goes back to where the second move began, not to where the turn began. The move
    // is open again, and the others have not recovered yet.
    command("battle_cmd_cancel.png");
    EXPECT_EQ(hero(0).tacticsPos, (Cell{8, 7}));
    EXPECT_EQ(hero(1).Hp, 10);
    tapCell({7, 7});
    await(ChoosingCommand);
    command("battle_cmd_stay.png");
    // The others recover only when the command after the second move is given, so taking the move
    // back cannot heal them twice.
    EXPECT_EQ(hero(1).Hp, 30);
    EXPECT_EQ(hero(0).turnActionCount, 0);

    enemy(0).tacticsPos = {11, 7};
    attackFrom(hero(1), {10, 7});
    decideDuel(DuelResult::EnemyFell);
    leaveVictory();
}

TEST_F(Battle, TheForecastFollowsTheChosenEnemyAndKeepsItsSecrets) {
    begin();
    // Both enemies stand beside the hero's cell, so there is a choice of target, and the second is
    // not the one chosen at first.
    enemy(0).tacticsPos = {8, 7};
    enemy(1).tacticsPos = {9, 8};
    enemy(1).Hp = 77;
    enemy(1).Ap = 333;
    move(hero(0), {9, 7});
    command("battle_cmd_atk.png");
    EXPECT_FALSE(game->shows("HP: 77/"));
    tapCell({9, 8});
    EXPECT_TRUE(game->shows("HP: 77/"));
    EXPECT_TRUE(game->shows("攻: ??"));
    pGameEnv->boughtContents.insert(ContentId::EnemyStats);
    // The content was bought while the forecast was open, and a new tap on the enemy brings the
    // figures up to date.
    tapCell({9, 8});
    EXPECT_TRUE(game->shows("攻: 333"));
    tapPicture("battle_cmd_cancel.png");
    EXPECT_EQ(phase(), ChoosingCommand);
    EXPECT_FALSE(game->sprite("battle_go.png"));
}

TEST_F(Battle, AnEnemyWalksUpAndAttacksAndASecondFallLeadsToTheDeathStory) {
    begin();
    // Makes the tutorial count as unseen, so that it opens after the duel and has to be tapped
    // away before the story can follow.
    pGameEnv->shownTutorials.erase(Tutorial::Incapacitated);
    enemy(0).tacticsPos = {5, 6};
    enemy(1).mapStatus = MapStatus::Stunned;
    // With one fall behind them, the fall decided below is the hero's second.
    hero(2).incapacitatedOnce = true;
    endTurn();
    await(EnemyAiming);
    EXPECT_EQ(enemy(0).tacticsPos, (Cell{7, 6}));
    decideDuel(DuelResult::PlayerFell);
    EXPECT_TRUE(pBattleInfo->enemyStarted);
    ASSERT_TRUE(game->waitForText("戦闘不能について"));
    game->wait(2);
    while (Util::isTutorialOpen()) game->tapAt(600, 300);
    ASSERT_TRUE(game->waitUntil([] { return pGameEnv->sceneId == SceneId::GameStory; }));
    EXPECT_EQ(pGameEnv->storyId, 172);
}

TEST_F(Battle, ADuelThatAnEnemyStartedHealsNobodyAndLeavesNoTimeBehind) {
    begin();
    enemy(0).tacticsPos = {5, 6};
    enemy(1).mapStatus = MapStatus::Stunned;
    endTurn();
    await(EnemyAiming);
    // Set once the enemy is already aiming. A duel that the player starts lets the others recover,
    // so an unchanged 1 shows that this one does not.
    hero(1).Hp = 1;
    decideDuel(DuelResult::Retreated, 12);
    game->step();
    EXPECT_EQ(pBattleInfo->battleElapsed, 0);
    EXPECT_EQ(hero(1).Hp, 1);
}

TEST_F(Battle, ByTouchesAloneTheEnemiesComeAndAreBeatenInTheirDuels) {
    bool learned = false;
    // Five levels' worth of experience for the four heroes makes them strong enough to win by
    // plain taps.
    for (const int slot : {0, 1, 2, 3}) hero(slot).AddExpAndLevelUp(5 * expPerLevel, learned);
    begin();
    for (int seconds = 0; seconds < 600 && pGameEnv->sceneId == SceneId::Battle; ++seconds) {
        // The turn is ended only when the map is there, it is the player's turn and no unit is
        // picked. At other times the tap drives whatever is shown, be it a duel, a banner or a
        // message.
        if (map() && map()->turnSide() == TurnSide::Player && phase() == ChoosingUnit) {
            endTurn();
        } else {
            game->tapAt(300, 200);
        }
        game->wait(1);
    }
    EXPECT_EQ(pGameEnv->sceneId, SceneId::GameStory);
    EXPECT_EQ(enemy(0).Hp + enemy(1).Hp, 0);
}

TEST_F(Battle, AHeroWhoFallsInWinningGetsNoSecondMove) {
    begin();
    enemy(0).tacticsPos = {8, 7};
    attackFrom(hero(0), {9, 7});
    // The hero drops to 0 after the attack has begun and before its result is settled, so he falls
    // in the same duel as his enemy.
    hero(0).Hp = 0;
    decideDuel(DuelResult::EnemyFell);
    await(ChoosingUnit);
}

TEST_F(Battle, TheUnwinnableBattleEndsOnceTheEnemiesAreWoundedEnough) {
    openLastNight(StoryId::UtterDefeat);
    // Both enemies lose 130 and stay alive. No turn is played, and the story has to follow within
    // a second from their health alone.
    enemy(0).Hp -= 130;
    enemy(1).Hp -= 130;
    EXPECT_TRUE(game->waitUntil([] { return pGameEnv->sceneId == SceneId::GameStory; }, 1));
}

TEST_F(Battle, AWipedOutPartyIsGameOver) {
    // Has to come before the battle begins, so that hero 0 is the whole party and his fall wipes
    // it out.
    for (const int slot : {1, 2, 3}) hero(slot).released = false;
    begin();
    enemy(0).tacticsPos = {8, 7};
    attackFrom(hero(0), {9, 7});
    decideDuel(DuelResult::PlayerFell);
    EXPECT_TRUE(game->waitForScene(SceneId::GameOver));
}

TEST_F(Battle, SkippingDuringAWalkWinsOnce) {
    pGameEnv->boughtContents.insert(ContentId::BattleSkip);
    begin();
    tapCell({9, 7});
    skip();
    game->wait(0.4f);
    // This tap asks for a walk when the skip has already been confirmed. The victory must still
    // come, and its sound must be heard exactly once.
    tapCell({6, 7});
    leaveVictory();
    EXPECT_THAT(game->audio.takeEffects(), testing::Contains(sound::victory).Times(1));
}

TEST_F(Battle, AFreeBattleCannotBeSkipped) {
    pGameEnv->boughtContents.insert(ContentId::BattleSkip);
    pGameEnv->areaId = Area::Park;
    begin();
    tapPicture("battle_end.png");
    EXPECT_FALSE(Screen::popupOpen());
}

TEST_F(Battle, TheEnemiesWaitForTheAnswerToTheSkipQuestion) {
    pGameEnv->boughtContents.insert(ContentId::BattleSkip);
    begin();
    // The enemy stands next to a hero and would attack at once if the open question did not hold
    // the enemies back.
    enemy(0).tacticsPos = {8, 7};
    endTurn();
    ASSERT_TRUE(game->waitUntil([] { return map()->turnSide() == TurnSide::EnemyBanner; }));
    tapPicture("battle_end.png");
    // Eight seconds leave ample time for a walk and an attack. The map still being there shows
    // that no duel has begun.
    game->wait(8);
    ASSERT_NE(map(), nullptr);
    game->tapButton("pop_yes.png");
    leaveVictory();
}

TEST_F(Battle, TheHopelessBattleEndsAtTheFourthTurn) {
    openLastNight(StoryId::HopeOfVictory);
    for (const int turn : {2, 3, 4}) {
        // Repeated in each round so that no duel interferes. The story must come at turn 4 by
        // count alone, while turns 2 and 3 are reached normally.
        keepEnemiesStill();
        endTurn();
        awaitTurn(turn);
    }
    EXPECT_TRUE(game->waitUntil([] { return pGameEnv->sceneId == SceneId::GameStory; }, 1));
}

TEST_F(Battle, CompanionsComeBackOneATurnAndAllAfterTheVictory) {
    hero(5).Level = 20;
    openLastNight(StoryId::TruthOfTheWorld);
    // All heroes are released, and yet this story starts with one of them alone.
    EXPECT_EQ(currentBoard().party.size(), 1);
    keepEnemiesStill();
    endTurn();
    awaitTurn(2);
    EXPECT_EQ(game->audio.music(), music::inParty);
    for (const auto* line : {"遅れてごめん！", "よく頑張ってくれたね！", "反撃に転じるよ！"}) {
        EXPECT_TRUE(game->shows(line));
        game->tapAt(400, 300);
    }
    // The companion who has come back stands on this cell and can be picked in the same turn.
    tapCell({10, 7});
    EXPECT_EQ(map()->selected(), &hero(5));

    // No duel is needed: the battle is won as soon as no enemy has health left. The victory brings
    // back those who were still away.
    for (Character* unit : currentBoard().enemies) unit->Hp = 0;
    leaveVictory();
    EXPECT_EQ(currentBoard().party.size(), partySize);
}

TEST_F(Battle, TheLastBattleIsFoughtInHeavenAndCannotBeSkipped) {
    pGameEnv->boughtContents.insert(ContentId::BattleSkip);
    pGameEnv->areaId = Area::Heaven;
    openLastNight(StoryId::Liberation);
    EXPECT_EQ(game->audio.music(), music::another);
    EXPECT_EQ(enemy(0).tacticsPos, (Cell{11, 13}));
    tapPicture("battle_end.png");
    EXPECT_FALSE(Screen::popupOpen());

    fightLoneEnemyWithAGiant();
    // A win here leaves the story id as it is and must not count as a win of the special
    // encounter.
    EXPECT_EQ(pGameEnv->storyId, StoryId::Liberation);
    EXPECT_FALSE(pGameEnv->specialBattleCleared);
}

TEST_F(Battle, TheSpecialEncounterIsStillSpecialAfterAResumeAndItsWinIsRemembered) {
    pGameEnv->areaId = Area::Forest;
    pGameEnv->halfDayCount = 16;
    pGameEnv->storyId = StoryId::SpecialEncounter;
    pGameEnv->specialEncounterPending = true;
    begin();

    // Starts the game afresh, so that whatever holds below comes from the automatic save and not
    // from the state written above.
    launch();
    ASSERT_TRUE(ConfigDataManager::Load(LoadKind::BattleAuto));
    awaitTurn(1);
    EXPECT_EQ(game->audio.music(), music::another);
    fightLoneEnemyWithAGiant();
    EXPECT_TRUE(pGameEnv->specialBattleCleared);
}

TEST_F(Battle, AKilledGameResumesAtTheStartOfTheTurn) {
    begin();
    keepEnemiesStill();
    move(hero(0), {7, 8});
    command("battle_cmd_stay.png");
    // Changed before the turn ends, so the save at the start of turn 2 contains it, together with
    // the two fragments.
    enemy(1).Hp = 9;
    pGameEnv->battleDreamFragments = 2;
    const Cell enemyCell = enemy(1).tacticsPos;
    endTurn();
    awaitTurn(2);
    // Made after the save of turn 2, so this move is lost. The hero is found at column 7 again and
    // can make it once more.
    move(hero(0), {6, 7});

    launch();
    ASSERT_TRUE(ConfigDataManager::Load(LoadKind::BattleAuto));
    awaitTurn(2);
    EXPECT_EQ(hero(0).tacticsPos, (Cell{7, 8}));
    EXPECT_EQ(enemy(1).tacticsPos, enemyCell);
    EXPECT_EQ(enemy(1).Hp, 9);
    EXPECT_TRUE(game->shows("×2"));
    move(hero(0), {6, 7});
}

TEST_F(Battle, TheMousePansAfterAHoldFromItsSecondMoveAndZoomsWithinLimits) {
    begin();
    const FieldCamera& camera = map()->field().camera();
    const Vec2 opening = camera.anchor();
    const Vec2 start = game->inLayout({400, 200});
    game->drag(start, start + Vec2{50, 50}, 3);
    EXPECT_THAT(camera.anchor(), IsAt(opening.x, opening.y)) << "A quick drag is no pan";
    game->press(start);
    game->wait(0.3f);
    game->moveTo(start + Vec2{5, 5});
    EXPECT_THAT(camera.anchor(), IsAt(opening.x, opening.y)) << "The first move only marks the finger";
    game->moveTo(start + Vec2{30, -45});
    // From the second position the finger goes 25 right and 50 down. Sideways counts double on the
    // map, so 25 / 250 and 50 / 500 both give 0.1.
    EXPECT_THAT(camera.anchor(), IsAt(opening.x - 0.1f, opening.y + 0.1f));
    game->release(start + Vec2{30, -45});
    game->wait(2);
    const Vec2 glided = camera.anchor();
    EXPECT_LT(glided.x, opening.x - 0.15f) << "It glides on";
    EXPECT_GT(glided.y, opening.y + 0.15f);
    game->wait(1);
    EXPECT_THAT(camera.anchor(), IsAt(glided.x, glided.y)) << "and comes to rest";

    game->drag(start, start + Vec2{100, -100}, 3);
    game->press(start);
    game->wait(0.3f);
    // The second quick drag asks for far more than the field has left, and the glide after it must
    // stop at the limits as well.
    for (const Vec2 step : {Vec2{0, 0}, {100, -100}, {200, -200}}) game->moveTo(start + step);
    game->release(start + Vec2{200, -200});
    game->wait(2);
    EXPECT_THAT(camera.anchor(), IsAt(0.2f, 0.8f)) << "never past the limits";

    game->press(start);
    game->wait(0.3f);
    game->moveTo(start + Vec2{5, 5});
    game->moveTo(start + Vec2{-45, 30});
    // Standing still before lifting takes away the glide. From the limits 0.2 and 0.8, the 50 left
    // and 25 up alone give 0.2 + 50 / 250 = 0.4 and 0.8 - 25 / 500 = 0.75.
    game->wait(0.3f);
    game->release(start + Vec2{-45, 30});
    game->wait(2);
    EXPECT_THAT(camera.anchor(), IsAt(0.4f, 0.75f)) << "A finger that stood before it lifted leaves the field there";

    game->wheel(start, 20);
    EXPECT_FLOAT_EQ(camera.scale(), 1.25f);
    game->press(start);
    game->press(start + Vec2{200, 0}, 1);
    // The second finger's first move only marks it, like a pan's. The next brings the fingers 50
    // closer, which takes 50 / 500 = 0.1 off the scale.
    game->moveTo(start + Vec2{150, 0}, 1);
    EXPECT_FLOAT_EQ(camera.scale(), 1.25f);
    game->moveTo(start + Vec2{100, 0}, 1);
    EXPECT_FLOAT_EQ(camera.scale(), 1.15f);
    // Column -1 lies left of the grid and must give no cell at all.
    EXPECT_FALSE(map()->field().cellAt(pointOf({-1, 15}))) << "Nothing is mirrored onto the grid";
}

TEST_F(Battle, TheCameraBringsTheCommandsOfAHeroAtTheTopOfTheViewOnScreen) {
    begin();
    keepEnemiesStill();
    // The view starts on rows 1 to 10, so the buttons above a hero on row 10 would stand past its top edge.
    hero(0).tacticsPos = {12, 10};
    game->step();
    move(hero(0), hero(0).tacticsPos);
    game->wait(1);
    // The layout's corner in scene coordinates, so that it can be compared with the boxes of the
    // sprites. Two opposite corners inside mean that the whole button is.
    const engine::Rect view{game->inLayout({0, 0}), LayoutSize};
    for (std::string_view button :
         {"battle_cmd_atk.png", "battle_cmd_skill.png", "battle_cmd_cancel.png", "battle_cmd_recover.png"}) {
        const engine::Sprite* sprite = game->sprite(button);
        ASSERT_NE(sprite, nullptr) << button;
        const engine::Rect box = sprite->boxInScene();
        EXPECT_TRUE(view.contains(box.origin()) && view.contains(box.origin() + Vec2{box.width, box.height})) << button;
    }
    command("battle_cmd_recover.png");
    EXPECT_FALSE(hero(0).getEnableTurnAction()) << "The buttons can be pressed where they stand";
}

TEST(FieldCameraTravel, BringsTheCommandsOfAHeroBesideTheStatusPanelClearOfIt) {
    // Under the panel a tap would open the hero's skill list, and the command under it could never be chosen.
    FieldCamera camera({.startScale = 1, .sidewaysPan = 1});
    // The cell at the panel's right edge, from which the commands reach back under the panel.
    const Cell hero = *camera.cellAt({StatusCorner::area.maxX(), 300});
    // These two conditions keep the test meaningful: the camera has to travel because of the panel
    // and not because of the screen's edge.
    ASSERT_TRUE(camera.shows(hero, CommandMenu::reach)) << "all on the screen";
    ASSERT_FALSE(camera.shows(hero, CommandMenu::reach, StatusCorner::area)) << "but partly under the panel";
    camera.travelTo(hero, CommandMenu::reach, StatusCorner::area);
    // The call itself moves the camera on by one frame and returns false once it has arrived. The
    // limit of 600 turns a travel that never ends into a failure.
    for (int frame = 0; camera.CameraFocus(); ++frame) ASSERT_LT(frame, 600) << "the travel ends";
    EXPECT_TRUE(camera.shows(hero, CommandMenu::reach, StatusCorner::area));
}

TEST_F(Battle, EveryMapOpensOnThePartyAndItsNearestEnemyClearOfThePanels) {
    // What the title, the hint and the end button leave of deployment's layout, and the side menu, the hint and the
    // turn marker of the map's.
    const engine::Rect deploymentView{20, 60, 620, 480}, mapView{130, 60, 670, 480};
    constexpr int firstNight = StoryId::FirstDreamAfter, lastNight = StoryId::Liberation;
    const struct {
        Area area;
        int halfDay;
        int clears = 0;
        int story = firstNight;
    } maps[] = {
        {Area::School, 2},
        {Area::School, halfDayOfNight(6), 1},
        {Area::School, halfDayOfNight(7), 1},
        {Area::Park, 2},
        {Area::ShoppingStreet, 2},
        {Area::Station, 2},
        {Area::Library, 2},
        {Area::Forest, 2},
        {Area::Beach, 2},
        {Area::Heaven, 20, 0, lastNight},
    };
    // Looks at the point where a tap on the unit would land, so a cell cut by the edge of the view
    // still passes.
    const auto inView = [this](const engine::Rect& view, const Character& unit) {
        const engine::Rect scene{game->inLayout(view.origin()), view.size()};
        return scene.contains(pointOf(unit.tacticsPos));
    };
    const auto showsPartyAndNearestEnemy = [&](const engine::Rect& view) {
        const Board board = currentBoard();
        const Character* nearest = nullptr;
        int shortest = 0;
        for (const Character* enemy : living(board.enemies)) {
            for (const Character* unit : living(board.party)) {
                const int apart = distance(unit->tacticsPos, enemy->tacticsPos);
                // The first pair is taken as it comes, and later ones only when they are strictly
                // closer, so among equals the first enemy stays.
                if (!nearest || apart < shortest) std::tie(nearest, shortest) = std::tuple(enemy, apart);
            }
        }
        EXPECT_TRUE(nearest && inView(view, *nearest)) << "the nearest enemy";
        for (const Character* unit : living(board.party)) EXPECT_TRUE(inView(view, *unit)) << unit->displayName;
    };
    for (const auto [area, halfDay, clears, story] : maps) {
        SCOPED_TRACE(fmt::format("area {}, half-day {}", static_cast<int>(area), halfDay));
        // A fresh game for each map, so nothing carries over from the one before. The values below
        // must be set after it and before the deployment opens.
        launch();
        if (story == lastNight) {
            for (const auto& unit : pGameEnv->playerCharacters) unit->released = true;
        }
        pGameEnv->storyId = story;
        pGameEnv->areaId = area;
        pGameEnv->halfDayCount = halfDay;
        pGameEnv->clearCount = clears;
        deploy();
        game->wait(0.5f);
        showsPartyAndNearestEnemy(deploymentView);
        finishDeploying();
        awaitTurn(1);
        showsPartyAndNearestEnemy(mapView);
    }
}

TEST_F(Battle, TheDeploymentTitleAndTheTurnMarkerLetAUnitUnderThemShow) {
    // Puts the first enemy on a floor cell whose centre lies under the picture.
    const auto underneath = [this](std::string_view picture) {
        const engine::Sprite* banner = game->sprite(picture);
        ASSERT_NE(banner, nullptr) << picture;
        EXPECT_EQ(banner->opacity(), engine::opaque) << picture;
        const engine::Rect box = banner->boxInScene();
        std::optional<Cell> under;
        for (int x = 0; x < gridSize; ++x) {
            for (int y = 0; y < gridSize; ++y) {
                // The search does not stop at the first match, so the last free cell under the
                // picture is used.
                if (box.contains(pointOf({x, y})) && currentBoard().isFree({x, y})) under = Cell{x, y};
            }
        }
        ASSERT_TRUE(under) << "no floor under " << picture;
        enemy(0).tacticsPos = *under;
        game->wait(0.2f);
        EXPECT_LT(banner->opacity(), engine::opaque / 2) << picture;
    };
    const auto pan = [this](Vec2 drag) {
        const Vec2 start = game->inLayout({400, 300});
        game->press(start);
        game->wait(0.35f);
        // The hold comes first, then a small move that only marks the finger, then the pan proper.
        // The rest before lifting keeps the field from gliding on.
        for (const float part : {0.05f, 0.5f, 1.0f}) game->moveTo(start + drag * part);
        game->wait(0.3f);
        game->release(start + drag);
        game->wait(0.3f);
    };
    deploy();
    game->wait(0.5f);
    // The rows above the enemies, under the title.
    pan({0, 60});
    underneath("chara_set.png");
    // Takes the enemy out from under the title again before the map opens.
    enemy(0).tacticsPos = {5, 5};
    finishDeploying();
    awaitTurn(1);
    keepEnemiesStill();
    // The view is turned onto the field's corner, so that cells lie under the marker in the layout's corner.
    pan({120, 80});
    underneath("turn_change_p.png");
}

TEST_F(Battle, AnAttackWithNobodyInReachIsGreyAndSaysWhyAndALiveOneStaysLitOverItsEnemy) {
    begin();
    keepEnemiesStill();
    move(hero(0), hero(0).tacticsPos);
    game->wait(0.5f);
    EXPECT_EQ(game->sprite("battle_cmd_atk.png")->color(), greyedOut);
    tapPicture("battle_cmd_atk.png");
    game->wait(0.3f);
    EXPECT_TRUE(game->shows("隣に攻撃できる敵がいません"));
    EXPECT_EQ(phase(), ChoosingCommand);
    game->tapButton("pop_ok.png");
    game->wait(0.3f);
    command("battle_cmd_cancel.png");

    // The attack flies over the enemy beside the hero, and lets it show without looking greyed itself.
    enemy(0).tacticsPos = hero(0).tacticsPos + Cell{0, 1};
    move(hero(0), hero(0).tacticsPos);
    game->wait(0.5f);
    EXPECT_EQ(game->sprite("battle_cmd_atk.png")->color(), engine::white);
    // Clear enough to let the enemy through, but above half so that it does not look disabled. The
    // colour stays white as well.
    EXPECT_LT(game->sprite("battle_cmd_atk.png")->opacity(), engine::opaque);
    EXPECT_GT(game->sprite("battle_cmd_atk.png")->opacity(), engine::opaque / 2);
    command("battle_cmd_atk.png");
    EXPECT_EQ(phase(), ChoosingTarget);
}

TEST_F(Battle, TheBackButtonOfTheTargetChoiceStandsBesideTheHeroOverNobody) {
    begin();
    keepEnemiesStill();
    Character& fighter = hero(0);
    enemy(0).tacticsPos = fighter.tacticsPos + Cell{1, 0};
    // Takes one of the diagonal cells too, so the button has to avoid a friend as well as the
    // target.
    hero(1).tacticsPos = fighter.tacticsPos + Cell{-1, -1};
    game->step();
    move(fighter, fighter.tacticsPos);
    command("battle_cmd_atk.png");
    ASSERT_EQ(phase(), ChoosingTarget);
    const engine::Sprite* back = game->sprite("battle_cmd_cancel.png");
    ASSERT_NE(back, nullptr);
    // In the field's space, where a unit stands on its whole cell.
    const float side = back->contentSize().width * back->scale().x;
    // The sprite's position is its middle, so half a side is taken off to get the corner. Cells
    // are measured in the same space, from their own corner.
    const engine::Rect box{back->position().x - side / 2, back->position().y - side / 2, side, side};
    for (const Character* unit : currentBoard().everyone()) {
        const engine::Rect cell{cellSide * unit->tacticsPos.x, cellSide * unit->tacticsPos.y, cellSide, cellSide};
        EXPECT_TRUE(box.intersection(cell).empty()) << unit->tacticsPos.x << "," << unit->tacticsPos.y;
    }
    const engine::Rect view{game->inLayout({0, 0}), LayoutSize};
    const engine::Rect shown = back->boxInScene();
    EXPECT_TRUE(view.contains(shown.origin()) && view.contains(shown.origin() + Vec2{shown.width, shown.height}));
    tapPicture("battle_cmd_cancel.png");
    EXPECT_EQ(phase(), ChoosingCommand) << "and it still leads back";

    // At the grid's edges and corners, and with the cells around taken, it keeps to the grid and off every unit.
    const struct {
        Cell hero;
        std::vector<Cell> others;
    } cases[] = {
        {{0, 0}, {{1, 0}}},
        {{gridSize - 1, gridSize - 1}, {{gridSize - 2, gridSize - 1}, {gridSize - 1, gridSize - 2}}},
        {{0, 7}, {{1, 7}, {0, 6}, {1, 6}, {0, 8}}},
        {{9, gridSize - 1}, {{8, gridSize - 1}, {8, gridSize - 2}, {9, gridSize - 2}, {10, gridSize - 2}}},
    };
    for (const auto& [at, others] : cases) {
        Units units = currentBoard().everyone();
        // Parks the units off the grid, so that only those placed below can be in the way. The
        // first stands in for the hero and the next ones take the listed cells.
        for (Character* unit : units) unit->tacticsPos = {-5, -5};
        units[0]->tacticsPos = at;
        for (std::size_t i = 0; i < others.size(); ++i) units[i + 1]->tacticsPos = others[i];
        // The first of the others is the target. In the third case the hero is at column 0, row 7,
        // with four neighbours taken, so column 1, row 8 is the only cell left. In the last case
        // it is column 10 on the hero's own row.
        const Cell placed = CommandMenu::cancelCell(at, others[0]);
        EXPECT_TRUE(placed.onGrid()) << at.x << "," << at.y;
        // One of the cells around the hero, diagonals included, but never his own.
        EXPECT_TRUE(placed != at && std::abs(placed.x - at.x) <= 1 && std::abs(placed.y - at.y) <= 1)
            << at.x << "," << at.y;
        EXPECT_EQ(currentBoard().getTacticsCharacterData(placed), nullptr) << at.x << "," << at.y;
    }
}

TEST_F(Battle, TheSkillListClosesAtATouchBesideItOrWhenAnEnemyAttacks) {
    hero(0).skillIds[0] = 30;
    begin();
    tapCell({9, 7});
    tapPicture("status_skill.png");
    // The description shows while the finger is down, so it is checked before the release.
    game->press(game->inLayout({200, 540}));
    EXPECT_TRUE(game->shows(SkillData::getDescription(30)));
    game->release(game->inLayout({200, 540}));
    // The cell would be a destination for the picked hero, but the touch is used up by closing the
    // list.
    tapCell({11, 7});
    EXPECT_FALSE(game->shows("※タップで説明表示"));
    EXPECT_EQ(phase(), ChoosingDestination) << "That touch does nothing else";

    enemy(0).tacticsPos = {8, 7};
    enemy(1).mapStatus = MapStatus::Stunned;
    endTurn();
    EXPECT_EQ(map()->field().ground().child(GhostOrder), nullptr);
    // Opens the list during the enemies' turn. Nobody closes it by hand, so the attack has to.
    tapPicture("status_skill.png");
    decideDuel(DuelResult::Retreated);
    awaitTurn(2);
    EXPECT_FALSE(game->shows("※タップで説明表示"));
}

TEST_F(Battle, AHeldFingerHurriesTheEnemiesUntilTheirDuel) {
    begin();
    enemy(0).tacticsPos = {8, 7};
    enemy(1).mapStatus = MapStatus::Stunned;
    endTurn();
    await(EnemyPlanning);
    // The finger stays down from here on. It brings the duel about within a second, but half a
    // second after the duel the enemies' turn must still be going on.
    game->press(game->inLayout({400, 100}));
    EXPECT_TRUE(game->waitUntil([] { return phase() == EnteringDuel; }, 1));
    decideDuel(DuelResult::Retreated);
    game->wait(0.5f);
    EXPECT_EQ(map()->turnSide(), TurnSide::Enemy);
}

TEST_F(Battle, TheSideButtonsRestWhileTheTutorialIsOpen) {
    // Cleared before the battle begins, because the tutorial opens with it.
    pGameEnv->shownTutorials.clear();
    begin();
    ASSERT_TRUE(Util::isTutorialOpen());
    game->tapButton("item_button.png");
    game->tapButton("trun_end.png");
    EXPECT_EQ(phase(), ChoosingUnit);
    EXPECT_FALSE(Screen::popupOpen());
}

}  // namespace

namespace {

TEST_F(Battle, AHeroWhoRetreatsStaysWhereTheyStoodAndTheirSecondMoveShowsThemAlone) {
    begin();
    keepEnemiesStill();
    enemy(0).tacticsPos = {8, 7};
    const Cell stand{9, 7};
    attackFrom(hero(0), stand);
    ASSERT_TRUE(game->waitUntil([] { return pBattleInfo->mode == BattleSubMode::Duel; }));
    // Fetched anew at each use, since the duel's screen is missing before the duel opens and after
    // it closes. The wait below checks for that first.
    const auto duel = [] { return Screen::current<GameBattleManager>()->subScreen<BattleRealTime>(); };
    ASSERT_TRUE(game->waitUntil([&] {
        while (Util::isTutorialOpen()) game->tapAt(600, 300);
        return duel() && duel()->phase() == RealTimePhase::Battling && pBattleInfo->battleElapsed > 9;
    }));
    hero(0).Hp = hero(0).HpMax / 2;
    // Leaves room to recover. The duel was the player's, so the friend must gain health even
    // though it ended in a retreat.
    hero(1).Hp = 1;
    // The touch that retreats. The phase is checked right after it, and then taps lead back to the
    // grid map.
    game->tapAt(55, 390);
    ASSERT_EQ(duel()->phase(), RealTimePhase::Escape);
    ASSERT_TRUE(game->waitUntil([&] {
        game->tapAt(400, 300);
        return pBattleInfo->mode == BattleSubMode::GridMap;
    }));
    await(ChoosingSecondMove);
    EXPECT_EQ(currentBoard().getTacticsCharacterData(stand), &hero(0));
    const engine::Sprite& figure = *hero(0).mapSprite;
    EXPECT_TRUE(figure.visible());
    EXPECT_EQ(figure.opacity(), engine::opaque);
    // The figure must hang in the field again, fully visible, and not be left as the duel had it.
    EXPECT_EQ(figure.parent(), &map()->field().ground());

    // A friend's cell is no destination, and the panel stays on the hero who moves.
    tapCell(hero(1).tacticsPos);
    EXPECT_EQ(phase(), ChoosingSecondMove);
    EXPECT_EQ(map()->status().shownUnit(), &hero(0));
    // Choosing the cell he stands on ends the second move without a step and opens the commands.
    tapCell(stand);
    await(ChoosingCommand);
    command("battle_cmd_stay.png");
    EXPECT_GT(hero(1).Hp, 1);
    EXPECT_TRUE(figure.visible());
}

}  // namespace
