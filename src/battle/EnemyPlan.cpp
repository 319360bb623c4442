/*
 * Decides where an enemy walks and whom it attacks, without moving anyone. planEnemyAction drops
 * the fallen and the hidden heroes, surveyMoves passes once over the cells where the enemy can
 * stop and keeps candidates for attack, approach and retreat, and the chances in losesHeart and
 * chooseAttack then help to pick among them.
 */
#include "battle/EnemyPlan.h"

#include <algorithm>

#include "toolkit/Chance.h"
#include "units/Character.h"

namespace {

/// The best cells for each purpose among those on which the enemy can stop.
struct Options {
    std::vector<EnemyPlan> attacks;  ///< One for each hero in reach, in the order of their slots.
    const Character* taunter = nullptr;
    std::optional<EnemyPlan> approach;
    std::optional<EnemyPlan> retreat;
};

int percent(int value, int maximum) {
    return value * 100 / std::max(maximum, 1);
}

// heroes must not be empty, since the search for the nearest needs an element.
Options surveyMoves(const Board& board, const Character& enemy, const Units& heroes) {
    const auto stepsAway = [&](const Character* hero) { return distance(hero->tacticsPos, enemy.tacticsPos); };
    const Cell nearest = std::ranges::min(heroes, {}, stepsAway)->tacticsPos;
    const int range = enemy.mapStatus == MapStatus::Pinned ? 0 : enemy.getMoveRange();
    const MoveSearch search = MoveSearch::search_move(board, enemy, range);

    Options options{.attacks = std::vector<EnemyPlan>(heroes.size())};
    for (const Cell cell : search.cells(board)) {
        if (!search.canStopAt(cell)) continue;
        const EnemyPlan walk{cell, search.pathTo(cell)};
        bool besideParty = false;
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            if (distance(heroes[i]->tacticsPos, cell) > Character::getAttackRange()) continue;
            besideParty = true;
            // Later cells overwrite earlier ones, so a hero keeps the last cell in search order
            // from which they can be hit.
            options.attacks[i] = {walk.destination, walk.path, heroes[i]};
            if (heroes[i]->mapStatus == MapStatus::Taunting) options.taunter = heroes[i];
        }
        const int gap = distance(cell, nearest);
        const bool closest = !options.approach || gap < distance(options.approach->destination, nearest);
        // The enemy's own cell is no approach, so an enemy with nowhere else to stop and nobody in
        // reach passes.
        if (closest && !besideParty && cell != enemy.tacticsPos) options.approach = walk;
        if (!options.retreat || gap > distance(options.retreat->destination, nearest)) options.retreat = walk;
    }
    // Entries still without a target belong to heroes out of reach.
    std::erase_if(options.attacks, [](const EnemyPlan& attack) { return !attack.target; });
    return options;
}

// At 30 percent Hp or more the chance is 0. At 10 percent it is (30 - 10) * 2 = 40, and from 5
// percent down it stays at 50.
bool losesHeart(const Character& enemy) {
    const int chance = std::clamp((30 - percent(enemy.Hp, enemy.HpMax)) * 2, 0, 50);
    return enemy.bossRank == BossRank::Ordinary && Util::chance(chance);
}

// Needs at least one attack. A taunter in reach overrides the draw; otherwise 0 to 4 takes the
// hero with the lowest share of Hp, 5 to 7 the lowest share of Sp, and 8 or 9 a random one.
EnemyPlan chooseAttack(const Options& options) {
    const auto hpLeft = [](const EnemyPlan& attack) { return percent(attack.target->Hp, attack.target->HpMax); };
    const auto spLeft = [](const EnemyPlan& attack) { return percent(attack.target->Sp, attack.target->SpMax); };
    constexpr int tenthsForLeastHp = 5;
    constexpr int tenthsForLeastSp = 3;
    const int draw = Util::rand() % 10;
    if (options.taunter) return *std::ranges::find(options.attacks, options.taunter, &EnemyPlan::target);
    if (draw < tenthsForLeastHp) return std::ranges::min(options.attacks, {}, hpLeft);
    if (draw < tenthsForLeastHp + tenthsForLeastSp) return std::ranges::min(options.attacks, {}, spLeft);
    return options.attacks[Util::rand() % std::ssize(options.attacks)];
}

}  // namespace

std::optional<EnemyPlan> planEnemyAction(const Board& board, const Character& enemy) {
    Units heroes = living(board.party);
    std::erase_if(heroes, [](const Character* hero) { return hero->mapStatus == MapStatus::Hidden; });
    if (heroes.empty() || enemy.mapStatus == MapStatus::Stunned) return std::nullopt;

    const Options options = surveyMoves(board, enemy, heroes);
    constexpr std::size_t lastStand = 2;  // So few monsters no longer run.
    // The enemy counts itself among the living, so at least two others must be left for it to
    // flee.
    const bool flees = losesHeart(enemy) && living(board.enemies).size() > lastStand;
    // With nobody in reach, a Holding enemy waits. Past this line an attack exists, so some cell
    // was surveyed and retreat has a value.
    if (options.attacks.empty()) return enemy.aiType == AiType::Holding ? std::nullopt : options.approach;
    return flees ? options.retreat : chooseAttack(options);
}
