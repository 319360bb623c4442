/*
 * Drives a battle from the title screen to its victory banner by tapping pictures, buttons and
 * board cells. launch prepares the party, place and story in the game's globals; begin then opens
 * the battle, ends the deployment and waits for turn 1, after which move and command can be used.
 * A failed ASSERT in a helper leaves that helper alone, so its caller runs on unless it checks for
 * fatal failures.
 */
#include "battle/PlayedBattle.h"

#include "battle/BattleMapSetPosition.h"
#include "battle/GameBattleManager.h"
#include "units/Party.h"

using enum BattleMapPhase;

void PlayedBattle::launch() {
    game.reset();
    game.emplace(TestSetup{.store = store});
    ASSERT_TRUE(game->waitForScene(SceneId::Title));
    Util::addWholeParty();
    // Slots 0 to 3 stay as addWholeParty left them; from slot 4 on the heroes are taken out again.
    for (int slot = 4; slot < partySize; ++slot) hero(slot).released = false;
    pGameEnv->areaId = Area::School;
    pGameEnv->halfDayCount = 2;
    pGameEnv->storyId = StoryId::FirstDreamAfter;
    pGameEnv->shownTutorials = {Tutorial::GridMap, Tutorial::MapItems, Tutorial::Duel, Tutorial::Incapacitated,
                                Tutorial::SkillRows};
}

void PlayedBattle::deploy() {
    game->goTo(SceneId::Battle);
}

void PlayedBattle::finishDeploying() {
    tapPicture("chara_set_end.png");
    ASSERT_TRUE(game->waitUntil([] { return map() != nullptr; }));
}

void PlayedBattle::begin() {
    deploy();
    finishDeploying();
    awaitTurn(1);
}

// Null while another scene runs or the units are still being placed. The waits therefore ask map()
// before phase(), which dereferences it.
const BattleMap* PlayedBattle::map() {
    const auto* scene = Screen::current<GameBattleManager>();
    return scene ? scene->subScreen<BattleMap>() : nullptr;
}

void PlayedBattle::await(BattleMapPhase wanted) {
    ASSERT_TRUE(game->waitUntil([=] { return map() && phase() == wanted; })) << "Phase " << static_cast<int>(wanted);
}

void PlayedBattle::awaitTurn(int number) {
    const auto begun = [=] {
        return map() && map()->turnSide() == TurnSide::Player && pBattleInfo->turnNumber == number;
    };
    ASSERT_TRUE(game->waitUntil(begun, 90)) << "Turn " << number;
}

// During deployment there is no map yet, so the point comes from the placing screen's field and
// tapCell works there too.
engine::Vec2 PlayedBattle::pointOf(Cell cell) {
    if (map()) return map()->field().scenePointOf(cell);
    return Screen::current<GameBattleManager>()->subScreen<BattleMapSetPosition>()->field().scenePointOf(cell);
}

void PlayedBattle::tapPicture(std::string_view picture) {
    const engine::Sprite* sprite = game->sprite(picture);
    ASSERT_NE(sprite, nullptr) << picture;
    game->tap(*sprite);
}

void PlayedBattle::move(const Character& unit, Cell destination) {
    tapCell(unit.tacticsPos);
    tapCell(destination);
    await(ChoosingCommand);
}

void PlayedBattle::command(std::string_view picture) {
    game->wait(0.3f);
    tapPicture(picture);
}

void PlayedBattle::endTurn() {
    game->tapButton("trun_end.png");
    game->wait(0.3f);
    game->tapButton("pop_yes.png");
}

// Writes the outcome instead of fighting: the loser's Hp drops to 0 to agree with the result, and
// the mode returns to GridMap before the next frame runs. Any result but the two falls leaves both
// Hp as they are.
void PlayedBattle::decideDuel(DuelResult result, float seconds) {
    ASSERT_TRUE(game->waitUntil([] { return pBattleInfo->mode == BattleSubMode::Duel; }));
    game->step();
    if (result == DuelResult::EnemyFell) enemy(pBattleInfo->enemyIndex).Hp = 0;
    if (result == DuelResult::PlayerFell) hero(pBattleInfo->playerIndex).Hp = 0;
    pBattleInfo->result = result;
    pBattleInfo->battleElapsed = seconds;
    pBattleInfo->mode = BattleSubMode::GridMap;
    game->step();
}

void PlayedBattle::leaveVictory() {
    await(VictoryShown);
    // Only a tap is left, and the banner says so.
    EXPECT_TRUE(game->shows("画面をタップして進む"));
    for (const std::string_view unusable : {"item_button.png", "trun_end.png", "battle_end.png", "status_skill.png"}) {
        EXPECT_EQ(game->sprite(unusable), nullptr) << unusable;
    }
    game->tapAt(400, 300);
    EXPECT_EQ(pGameEnv->sceneId, SceneId::GameStory);
}
