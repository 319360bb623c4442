#include "battle/BattleEnd.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <utility>

#include "state/Heroes.h"
#include "toolkit/Progress.h"
#include "units/Character.h"

namespace {

constexpr int woundsToEndure = 250;
constexpr int turnToReach = 4;

int deathStoryOf(const Character& hero) {
    return StoryId::FirstDeath +
           static_cast<int>(std::ranges::find(rosterOrder, hero.characterId) - rosterOrder.begin());
}

bool storyGoesOn(const Units& enemies, const BattleState& state) {
    if (state.kind == BattleKind::UntilFourthTurn) return state.playersTurn && state.turnNumber >= turnToReach;
    int wounds = 0;
    for (const Character* enemy : enemies) wounds += enemy->HpMax - enemy->Hp;
    return state.kind == BattleKind::UntilWounded && wounds > woundsToEndure;
}

}  // namespace

Verdict judgeBattle(const Board& board, const BattleState& state) {
    for (const Character* hero : board.party | std::views::reverse) {
        const bool fellAgain = hero->incapacitatedOnce && !hero->getAlive();
        if (fellAgain && state.area == Area::School) return {Verdict::FinalFall, deathStoryOf(*hero)};
    }
    if (living(board.party).empty()) return {Verdict::WipedOut};
    const Units enemies = living(board.enemies);
    if (enemies.empty()) return {Verdict::Won};
    return {storyGoesOn(enemies, state) ? Verdict::StoryGoesOn : Verdict::Undecided};
}

void settleVictory(GameEnv_t& env, BattleInfo& battle) {
    const std::string key = fmt::format("{}_{}_{}", env.playId, static_cast<int>(env.areaId), env.halfDayCount);
    if (std::exchange(env.lastBattleRewardKey, key) != key && battle.dreamFragmentsGot > 0) {
        Util::addPaymentMoney(battle.dreamFragmentsGot);
    }
    battle.dreamFragmentsGot = env.battleDreamFragments = 0;

    for (const auto& hero : env.playerCharacters) {
        if (!hero) continue;
        if (hero->released && hero->Hp == 0) hero->incapacitatedOnce = true;
        if (battle.battleKind == BattleKind::Reunion) hero->released = true;
    }
    if (battle.battleKind == BattleKind::SpecialEncounter) env.specialBattleCleared = true;
}
