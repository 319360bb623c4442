/*
 * Builds the small battle that the duel tests share and drives it through the game's screens by
 * taps and waits. The constructor sets up the world, attack() or awaitAttack() goes over the map
 * into the duel, fight() goes on until the opening is over, and leaveResult() taps the way back.
 * The running screen is looked up anew on every call, because screens come and go; duel() is null
 * outside a duel, and phase() and tapSkill() need one.
 */
#include "duel/DuelFixture.h"

#include <algorithm>

#include "battle/BattleMap.h"
#include "battle/GameBattleManager.h"
#include "duel/SkillBar.h"
#include "units/Monsters.h"
#include "units/Party.h"

namespace {

template <class T>
T* running() {
    const auto* battle = Screen::current<GameBattleManager>();
    return battle ? battle->subScreen<T>() : nullptr;
}

}  // namespace

DuelFixture::DuelFixture() : goblin(addMonster(MonsterId::Goblin, {10, 9})) {
    game.random.fixed = 99;
    env.areaId = Area::School;
    env.worldProgressOverride = 0;
    env.shownTutorials = {Tutorial::GridMap, Tutorial::Duel, Tutorial::SkillRows, Tutorial::Incapacitated};
    goblin.Hp = goblin.HpMax = 5000;
    goblin.Sp = 0;
    goblin.skillIds.fill(noSkill);
    goblin.dropItemIds = {};
    goblin.dropsFragment = false;
    hero.attackWait = goblin.attackWait = forEver;
    teach(2);
}

Character& DuelFixture::addHero(int unit, Cell cell) {
    Util::AddPlayerCharacter(unit);
    Character& added = *Util::findPlayerCharacter(unit);
    added.released = true;
    added.tacticsPos = cell;
    return added;
}

Character& DuelFixture::addMonster(int unit, Cell cell) {
    // Refers to the first empty slot and is taken before the call that fills it; afterwards it
    // leads to the new monster.
    const auto& slot = *std::ranges::find(pGameEnv->enemyCharacters, nullptr);
    Util::AddEnemyCharacter(unit);
    slot->tacticsPos = cell;
    return *slot;
}

void DuelFixture::teach(int count) {
    constexpr int firstSkill = 30;
    for (int slot = 0; slot < skillSlots; ++slot) hero.skillIds[slot] = slot < count ? firstSkill + slot : noSkill;
    // Experience starts over, so a test that wants some sets it after teaching.
    hero.skillExp = {};
}

void DuelFixture::openMap() {
    env.battleStartMode = BattleSubMode::GridMap;
    game.goTo(SceneId::Battle);
    pBattleInfo->mapGrid = {};
    // A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(game.waitUntil([] { return running<BattleMap>()->turnSide() == TurnSide::Player; }));
    game.wait(2);
}

void DuelFixture::attack() {
    if (!running<BattleMap>()) openMap();
    for (int taps = 0; taps < 2; ++taps) game.tap(running<BattleMap>()->field().scenePointOf(hero.tacticsPos));
    game.wait(0.5f);
    ASSERT_TRUE(game.sprite("battle_cmd_atk.png"));
    game.tap(*game.sprite("battle_cmd_atk.png"));
    game.wait(0.5f);
    ASSERT_TRUE(game.sprite("battle_go.png"));
    game.tap(*game.sprite("battle_go.png"));
    ASSERT_TRUE(game.waitUntil(duel));
}

void DuelFixture::awaitAttack() {
    openMap();
    // With no action left the player's turn ends without a tap, and the goblin attacks.
    hero.turnActionCount = 0;
    ASSERT_TRUE(game.waitUntil(duel));
}

void DuelFixture::fight() {
    attack();
    ASSERT_TRUE(reaches(RealTimePhase::Battling));
    // Drops the sounds of the opening, so heard() tells only of what follows.
    game.audio.takeEffects();
}

bool DuelFixture::reaches(RealTimePhase wanted, float seconds) {
    // duel() is asked first, since phase() reads through it.
    return game.waitUntil([=] { return duel() && phase() == wanted; }, seconds);
}

std::vector<std::string> DuelFixture::leaveResult() {
    std::vector<std::string> seen;
    // The limit ends the loop even if the result never closes. Texts are gathered before each tap,
    // so a page that stays is listed more than once.
    for (int taps = 0; taps < 40 && duel(); ++taps) {
        game.wait(0.5f);
        std::ranges::copy(game.texts(), std::back_inserter(seen));
        tap({400, 150});
    }
    game.step();
    EXPECT_TRUE(running<BattleMap>());
    return seen;
}

const BattleRealTime* DuelFixture::duel() {
    return running<BattleRealTime>();
}

bool DuelFixture::heard(std::string_view sound) {
    return std::ranges::count(game.audio.takeEffects(), sound) > 0;
}

void DuelFixture::tapSkill(int column) {
    const SkillBar& bar = duel()->skillBar();
    // Once the rows are swapped, the slots five higher stand in the upper row.
    game.tap(bar.scenePointOf(bar.inUpperRow(column) ? column : column + 5));
}
