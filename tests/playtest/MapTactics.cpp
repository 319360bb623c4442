/*
 * Scores the grid for the robot: who acts next, which cell to move to and whom to attack or treat
 * from there. A move weighs the cells by a cost, and the lowest wins; the cost joins threats,
 * company, nearby prey and the steps to the enemies. The target choices after the move use the
 * same prey and skill tests as the cost, so a cell picked for a target normally leads to that
 * target. Nothing is kept between calls: the functions read the running battle's current state.
 */
#include "playtest/MapTactics.h"

#include <algorithm>
#include <deque>
#include <random>

#include "battle/MapSkills.h"
#include "battle/TurnRules.h"
#include "catalog/SkillData.h"
#include "playtest/DuelTactics.h"
#include "units/Character.h"

namespace {

// In percent of a unit's hit points.
constexpr int hurt = 70;
constexpr int badlyHurt = 50;
/// An enemy with so much is about to use a skill.
constexpr int menacingSp = 60;

/// What counts against a cell, or for it.
namespace weight {
// Costs are added up and the lowest sum wins, so a negative weight attracts.
constexpr int friendBeside = -40;
constexpr int skillFromAfar = -1200;
constexpr int threatToResting = 1000;
constexpr int threatToFighting = 50;
constexpr int threatToApproaching = 250;
constexpr int stepWhileResting = 10;
constexpr int stepWhileApproaching = 100;
constexpr int toughestPrey = 1000;
// Far above the cost of a cell beside prey, which is at most 1000 plus 50 a threat, so attacking
// beats approaching even where a skill from afar takes 1200 off: 3800 is still dearer.
constexpr int noPrey = 5000;
// The random part runs from 0 to 119. It can outweigh one step of an approach, at 100, but not an
// extra threat on the way, at 250.
constexpr int whim = 120;
}  // namespace weight

// Rounds down, so 139 of 200 points give 69 and count as less than 70 percent.
int healthOf(const Character* unit) {
    return 100 * unit->Hp / unit->HpMax;
}

Units within(int steps, Cell cell, const Units& side) {
    Units near = living(side);
    std::erase_if(near, [=](const Character* unit) { return distance(unit->tacticsPos, cell) > steps; });
    return near;
}

template <class Measure>
const Character* least(const Units& units, Measure measure) {
    return units.empty() ? nullptr : *std::ranges::min_element(units, {}, measure);
}

// Strictly more than double: for a hero of level 10 it takes a living comrade of level 21.
bool hasChampion(const Character& hero) {
    return std::ranges::any_of(living(currentBoard().party),
                               [&](auto* other) { return other->Level > 2 * hero.Level; });
}

/// Champions only wear an enemy down, and those who are no match for it wait for that.
bool shouldAttack(const Character& hero, const Character& enemy) {
    // The yardstick is the first of the party, whoever that is and even if fallen, so the party
    // must not be empty.
    const bool isChampion = hero.Level > 2 * currentBoard().party.front()->Level;
    if (isChampion && leavesLastBlowToOthers(hero) && isOutmatched(enemy, hero)) return false;
    if (hasChampion(hero) && isOutmatched(hero, enemy) && !canFinishAtOnce(hero, enemy)) return false;
    // A map skill has cost the turn's rest already.
    const bool committed = !hero.getTurnRecover() && healthOf(&hero) > hurt && !isInDanger(hero, enemy);
    return committed || isFitToAttack(hero, enemy);
}

Units preyOf(const Character& hero) {
    Units prey = living(currentBoard().enemies);
    std::erase_if(prey, [&](const Character* enemy) { return !shouldAttack(hero, *enemy); });
    return prey;
}

/// For each cell, how many steps it is to the nearest of some enemies, around the walls.
Terrain stepsTo(const Board& board, const Units& enemies) {
    // More than the longest possible route, which enters no cell twice. Cells cut off by walls
    // keep this value.
    constexpr int unreached = gridSize * gridSize;
    Terrain steps;
    for (auto& column : steps) column.fill(unreached);
    // The search spreads from all the enemies at once, one step at a time, so the first visit to a
    // cell already gives its shortest distance.
    std::deque<Cell> open;
    for (const Character* enemy : enemies) {
        open.push_back(enemy->tacticsPos);
        steps[open.back().x][open.back().y] = 0;
    }
    for (; !open.empty(); open.pop_front()) {
        const Cell from = open.front();
        for (const Cell to : board.floorAround(from, 1)) {
            if (steps[to.x][to.y] != unreached) continue;
            steps[to.x][to.y] = steps[from.x][from.y] + 1;
            open.push_back(to);
        }
    }
    return steps;
}

/// How many enemies could set upon a hero on the cell in their next turn.
int threatsAt(const Board& board, Cell cell) {
    const auto threatens = [&](const Character* enemy) {
        // A pinned enemy still threatens whatever its attack range covers from where it stands.
        const int range = enemy->mapStatus == MapStatus::Pinned ? 0 : enemy->getMoveRange();
        return distance(enemy->tacticsPos, cell) <= range + Character::getAttackRange();
    };
    // No more enemies count than there are open cells to attack from: with three floor cells
    // returned, six enemies in range count as two.
    const auto openSides = std::ssize(board.floorAround(cell, 1)) - 1;
    return static_cast<int>(std::min(std::ranges::count_if(living(board.enemies), threatens), openSides));
}

const Character* mapSkillTargetFrom(const Board& board, const Character& hero, Cell cell) {
    if (!canUseMapSkill(hero) || mustOnlyHoldOut()) return nullptr;
    const MapSkill* skill = findMapSkill(hero.mapSkillIds[0]);
    const Units targets =
        within(SkillData::getRange(skill->id), cell, skill->kind == MapSkill::Heal ? board.party : board.enemies);
    switch (skill->kind) {
    case MapSkill::Strike: {
        // A strike gives up the turn's rest, so a hero at 50 percent or less strikes only from a
        // cell that nothing threatens.
        const bool canForgoRest = healthOf(&hero) > badlyHurt || threatsAt(board, cell) == 0;
        return canForgoRest ? least(targets, &Character::Hp) : nullptr;
    }
    case MapSkill::Heal: {
        const Character* patient = least(targets, healthOf);
        return patient && healthOf(patient) < hurt ? patient : nullptr;
    }
    case MapSkill::Hinder: {
        // The minus sign makes the least measure pick the enemy with the most SP, who is then
        // hindered only from 60 upwards.
        const Character* readiest = least(targets, [](const Character* enemy) { return -enemy->Sp; });
        return readiest && readiest->Sp >= menacingSp ? readiest : nullptr;
    }
    default: return nullptr;
    }
}

/// A hero who will fight goes beside the weakest enemy, among friends. Any other keeps just out of reach.
int costOf(const Board& board, const Character& hero, Cell cell, int stepsToEnemy, const Units& quarry) {
    const int threats = threatsAt(board, cell);
    Units friends = within(1, cell, board.party);
    // The hero is in the party too and would otherwise pass for its own friend on cells around its
    // present place.
    std::erase(friends, &hero);
    const int company = weight::friendBeside * static_cast<int>(friends.size());
    if (quarry.empty()) {
        const int gap = weight::stepWhileResting * stepsToEnemy;
        // Under threat, distance lowers the cost; out of reach, it raises it. One threat at 4
        // steps costs 1000 - 40 = 960, and no threat at 6 steps costs 60, so the hero waits near
        // the edge of the enemies' reach.
        return company + (threats > 0 ? weight::threatToResting * threats - gap : gap);
    }
    if (const Character* prey = least(within(1, cell, quarry), &Character::Hp)) {
        // Prey with 300 points, two threats and one friend cost 300 + 100 - 40 = 360.
        return company + std::min(prey->Hp, weight::toughestPrey) + weight::threatToFighting * threats;
    }
    // The first threat is free, since closing in means meeting somebody. Three steps with two
    // threats cost 5000 + 300 + 250 = 5550.
    return company + weight::noPrey + weight::stepWhileApproaching * stepsToEnemy +
           weight::threatToApproaching * std::max(threats - 1, 0);
}

}  // namespace

const Character* trainee() {
    constexpr int levelToReach = 300;
    const Board board = currentBoard();
    const auto holdsGround = [](const Character* enemy) { return enemy->aiType == AiType::Holding; };
    // A single living enemy that does not hold its ground ends the practice.
    if (!std::ranges::all_of(living(board.enemies), holdsGround)) return nullptr;
    for (const Character* hero : living(board.party)) {
        if (hero->characterId == UnitId::Kanae && hero->Level < levelToReach) return hero;
    }
    return nullptr;
}

bool isSafe(const Character& hero) {
    return threatsAt(currentBoard(), hero.tacticsPos) == 0;
}

bool canUseMapSkill(const Character& hero) {
    return hero.getEnableMapSkill() && hero.Sp >= SkillData::getNeedSp(hero.mapSkillIds[0]);
}

/// Veterans wear an enemy down, and novices finish it.
const Character* nextToAct() {
    const auto isSpent = [](const Character* enemy) { return enemy->Hp < 2 * spentEnemyHp; };
    // The sign turns the order round: highest level first, until some enemy is nearly spent, then
    // lowest first. The stable sort keeps party order among equals.
    const int sign = std::ranges::any_of(living(currentBoard().enemies), isSpent) ? 1 : -1;
    Units party = currentBoard().party;
    std::ranges::stable_sort(party, {}, [=](const Character* hero) { return sign * hero->Level; });
    return firstToAct(party);
}

Cell destinationOf(const Character& hero, const std::vector<Cell>& cells, Aim aim, int whim) {
    const Board board = currentBoard();
    // Withdrawing leaves the quarry empty, which makes the cost that of a resting hero. The same
    // happens to one who finds nobody worth attacking, and the steps are then counted from all
    // living enemies.
    const Units quarry = aim == Aim::Act ? preyOf(hero) : Units{};
    const Terrain steps = stepsTo(board, quarry.empty() ? living(board.enemies) : quarry);
    const bool hasFarSkill = aim == Aim::Act && SkillData::getRange(hero.mapSkillIds[0]) > 1;
    // The same whim, turn and hero give the same random numbers, so a choice can be repeated.
    std::seed_seq occasion{whim, pBattleInfo->turnNumber, hero.characterId};
    std::minstd_rand fancy(occasion);
    std::vector<int> costs;
    costs.reserve(cells.size());
    for (const Cell cell : cells) {
        costs.push_back(costOf(board, hero, cell, steps[cell.x][cell.y], quarry) +
                        (hasFarSkill && mapSkillTargetFrom(board, hero, cell) ? weight::skillFromAfar : 0) +
                        static_cast<int>(fancy() % weight::whim));
    }
    // Costs stand in the order of the cells, so the position found serves for both. The list must
    // not be empty, and a tie goes to the earlier cell.
    return cells[std::ranges::min_element(costs) - costs.begin()];
}

const Character* mapSkillTarget(const Character& hero) {
    return mapSkillTargetFrom(currentBoard(), hero, hero.tacticsPos);
}

const Character* duelTarget(const Character& hero) {
    return least(within(1, hero.tacticsPos, preyOf(hero)), &Character::Hp);
}

bool leavesLastBlowToOthers(const Character& hero) {
    constexpr int patience = 12;
    const auto isNovice = [&](const Character* other) {
        // A novice is at least two levels lower: beside a hero of level 10, level 8 counts and
        // level 9 does not.
        return other->Level + 1 < hero.Level && healthOf(other) > hurt;
    };
    // From turn 12 on nobody holds back any longer, so a battle is not drawn out for the sake of
    // teaching.
    return pBattleInfo->turnNumber < patience && healthOf(&hero) > badlyHurt &&
           std::ranges::any_of(living(currentBoard().party), isNovice);
}
