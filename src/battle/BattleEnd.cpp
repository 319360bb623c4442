/*
 * Decides how a battle stands and books a won one. Judging only reads the board, so it can be
 * repeated at will, while settling changes the game record and relies on a stored key to pay once.
 */
#include "battle/BattleEnd.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "state/Heroes.h"
#include "toolkit/Progress.h"
#include "units/Character.h"

namespace {

constexpr int woundsToEndure = 250;
constexpr int turnToReach = 4;

// The hero's place in rosterOrder picks the story: the third hero gets FirstDeath + 2.
int deathStoryOf(const Character& hero) {
    return StoryId::FirstDeath +
           static_cast<int>(std::ranges::find(rosterOrder, hero.characterId) - rosterOrder.begin());
}

bool storyGoesOn(const Units& enemies, const BattleState& state) {
    if (state.kind == BattleKind::UntilFourthTurn) return state.playersTurn && state.turnNumber >= turnToReach;
    int wounds = 0;
    // judgeBattle passes the living enemies only, so a fallen one no longer adds to the sum. A
    // total of 250 is not enough, 251 is.
    for (const Character* enemy : enemies) wounds += enemy->HpMax - enemy->Hp;
    return state.kind == BattleKind::UntilWounded && wounds > woundsToEndure;
}

}  // namespace

Verdict judgeBattle(const Board& board, const BattleState& state) {
    const auto fellAgain = [](const Character* hero) { return hero->incapacitatedOnce && !hero->getAlive(); };
    // Searches from the back, so of several such heroes the last in the party decides the story.
    const auto fallen = std::find_if(board.party.rbegin(), board.party.rend(), fellAgain);
    if (fallen != board.party.rend() && state.area == Area::School) return {Verdict::FinalFall, deathStoryOf(**fallen)};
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
        // Tested before the next line sets released, so a hero first released by this Reunion is
        // not marked as fallen.
        if (hero->released && hero->Hp == 0) hero->incapacitatedOnce = true;
        if (battle.battleKind == BattleKind::Reunion) hero->released = true;
    }
    if (battle.battleKind == BattleKind::SpecialEncounter) env.specialBattleCleared = true;
}
