/*
 * Changes units' points and action counters as turns and duels pass, without drawing anything.
 * Both recoveries choose who rested, then share one helper that raises Hp and Sp at once and
 * returns the gains for display. Other functions find who can still act and fetch an absent hero
 * onto the map.
 */
#include "battle/TurnRules.h"

#include <algorithm>

#include "units/Character.h"
#include "units/ItemUse.h"

namespace {

/// By the number of heroes who are there already, from 1.
constexpr Cell arrivalCells[] = {{10, 7}, {6, 13}, {13, 6}, {13, 13}, {6, 6}, {6, 10}, {13, 10}};

/// `shareOf` gives the points recovered of a maximum.
std::vector<Gain> recover(const Units& heroes, int rallyFactor, auto shareOf) {
    std::vector<Gain> gains;
    for (Character* hero : heroes) {
        if (hero->Hp >= hero->HpMax && hero->Sp >= hero->SpMax) continue;
        const int factor = hero->mapStatus == MapStatus::Rallying ? rallyFactor : 1;
        // The share is cut to whole points before the factor, and the result is capped at what is
        // missing. At 18% of an HpMax of 210 the share is 37, a rallying hero would get 74, and
        // with 50 missing he gains 50.
        const Gain gain{hero, std::min(shareOf(hero->HpMax) * factor, hero->HpMax - hero->Hp),
                        std::min(shareOf(hero->SpMax) * factor, hero->SpMax - hero->Sp)};
        hero->Hp += gain.hp;
        hero->Sp += gain.sp;
        gains.push_back(gain);
    }
    return gains;
}

}  // namespace

Character* firstToAct(const Units& side) {
    const Units alive = living(side);
    const auto unit = std::ranges::find_if(alive, &Character::getEnableTurnAction);
    return unit == alive.end() ? nullptr : *unit;
}

void renewTurn(Character& unit) {
    unit.turnActionCount = 1;
    unit.mapSkillCount = 1;
    unit.turnRecover = true;
}

std::vector<Gain> recoverAtTurnEnd(const Board& board) {
    Units rested = living(board.party);
    std::erase_if(rested, [](const Character* hero) { return !hero->getTurnRecover(); });
    return recover(rested, 2, [](int maximum) { return static_cast<int>(maximum * 0.18); });
}

std::vector<Gain> recoverAfterDuel(const Board& board, const Character& fighter, float seconds) {
    if (seconds <= 0) return {};
    Units onlookers = living(board.party);
    std::erase(onlookers, &fighter);
    // One percent, plus one for each full 4 seconds, up to 10% from 36 seconds on. A duel of 10
    // seconds gives 10 / 4 = 2, so 3%, and three times that for a rallying hero.
    const float share = static_cast<float>(std::min(static_cast<int>(seconds) / 4, 9) + 1) / 100;
    return recover(onlookers, 3, [=](int maximum) { return static_cast<int>(share * static_cast<float>(maximum)); });
}

Character* bringBackCompanion() {
    Character* companion = nullptr;
    for (const auto& hero : pGameEnv->playerCharacters) {
        // On equal levels the earlier hero is kept, since only a higher level replaces the choice.
        if (hero && !hero->released && (!companion || hero->Level > companion->Level)) companion = hero.get();
    }
    if (!companion) return nullptr;
    const std::size_t present = currentBoard().party.size();
    const auto cell = ItemData::GetSpacePos(arrivalCells[(present - 1) % std::size(arrivalCells)]);
    // Nothing on the hero has changed yet, so he simply stays absent when no cell is found.
    if (!cell) return nullptr;

    companion->Hp = companion->HpMax;
    companion->Sp = companion->SpMax;
    companion->released = true;
    companion->tacticsPos = *cell;
    companion->mapStatus = MapStatus::None;
    renewTurn(*companion);
    return companion;
}
