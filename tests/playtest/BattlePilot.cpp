#include "playtest/BattlePilot.h"

#include <algorithm>
#include <deque>

#include "battle/BattleMap.h"
#include "battle/BattleMapSetPosition.h"
#include "battle/GameBattleManager.h"
#include "battle/MoveSearch.h"
#include "battle/TurnRules.h"
#include "duel/BattleRealTime.h"
#include "playtest/DuelTactics.h"
#include "units/Character.h"
#include "units/DuelStage.h"

using namespace engine;

namespace {

// In the layout.
constexpr Rect clearOfButtons{140, 70, 520, 470};
constexpr Vec2 middle{400, 300};
constexpr Vec2 nothingInDuel{400, 440};
constexpr Vec2 retreatButton{55, 390};
constexpr Vec2 firstAidButton{180, 390};
constexpr Vec2 behindHero{100, 280};
constexpr Vec2 beforeHero{600, 280};
constexpr Vec2 stopButton{37, 563};

float healthOf(const Character& unit) {
    return static_cast<float>(unit.Hp) / static_cast<float>(unit.HpMax);
}

const Character& nearestEnemy(const Character& hero) {
    const auto stepsAway = [&](const Character* enemy) { return distance(enemy->tacticsPos, hero.tacticsPos); };
    return *std::ranges::min(living(currentBoard().enemies), {}, stepsAway);
}

bool needsRest(const Character& hero) {
    return !isFitToAttack(hero, nearestEnemy(hero));
}

/// An enemy's defeat teaches a novice far more than a veteran.
bool leavesLastBlowToOthers(const Character& hero) {
    constexpr int patience = 12;
    const auto isNovice = [&](const Character* other) {
        return other->Level + 1 < hero.Level && healthOf(*other) > 0.6f;
    };
    return pBattleInfo->turnNumber < patience && healthOf(hero) > 0.5f &&
           std::ranges::any_of(living(currentBoard().party), isNovice);
}

/// For each cell, how many steps it is to the nearest enemy, around the walls.
Terrain stepsToEnemies(const Board& board) {
    constexpr int unreached = gridSize * gridSize;
    Terrain steps;
    for (auto& column : steps) column.fill(unreached);
    std::deque<Cell> open;
    for (const Character* enemy : living(board.enemies)) {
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

bool isClear(const BattleMap& map, Cell cell) {
    return clearOfButtons.contains(map.field().camera().layoutPointOf(cell));
}

int threatsAt(const Board& board, Cell cell) {
    const auto threatens = [&](const Character* enemy) {
        return distance(enemy->tacticsPos, cell) <= enemy->getMoveRange() + 1;
    };
    return static_cast<int>(std::ranges::count_if(living(board.enemies), threatens));
}

/// A hero who will fight goes beside the weakest enemy, among friends. Any other gets out of reach.
Cell destinationOf(const BattleMap& map, const Character& hero, bool willFight, auto canStopAt) {
    const Board board = currentBoard();
    const Terrain steps = stepsToEnemies(board);
    const auto cost = [&](Cell cell) {
        const int away = steps[cell.x][cell.y];
        const int threats = threatsAt(board, cell);
        if (!willFight) return threats > 0 ? 1000 * threats - 10 * away : distance(cell, hero.tacticsPos);
        int friends = 0;
        int leastHp = 5000;
        for (const Cell beside : board.floorAround(cell, 1)) {
            const Character* unit = board.getTacticsCharacterData(beside);
            if (unit && unit != &hero && unit->side == Side::Player) ++friends;
            if (unit && unit->side == Side::Enemy) leastHp = std::min(leastHp, unit->Hp);
        }
        return leastHp + 100 * away - 40 * friends + (away > 1 ? 250 * std::max(threats - 1, 0) : 0);
    };
    Cell best = hero.tacticsPos;
    for (const Cell cell : board.floorAround(hero.tacticsPos, hero.getMoveRange())) {
        if (canStopAt(cell) && board.isFree(cell) && isClear(map, cell) && cost(cell) < cost(best)) best = cell;
    }
    return best;
}

bool wantsToAttack(const Character& hero) {
    const Cell cell = hero.tacticsPos;
    return stepsToEnemies(currentBoard())[cell.x][cell.y] == 1 && !needsRest(hero);
}

/// Veterans wear an enemy down, and novices finish it.
const Character* nextToAct() {
    const auto isSpent = [](const Character* enemy) { return enemy->Hp < 2 * spentEnemyHp; };
    const int sign = std::ranges::any_of(living(currentBoard().enemies), isSpent) ? 1 : -1;
    Units party = currentBoard().party;
    std::ranges::stable_sort(party, {}, [=](const Character* hero) { return sign * hero->Level; });
    return firstToAct(party);
}

}  // namespace

void BattlePilot::act() {
    const auto* battle = Screen::current<GameBattleManager>();
    if (!battle || pGameEnv->sceneId == SceneId::DemoBattle) return;
    if (const auto* deployment = battle->subScreen<BattleMapSetPosition>()) {
        if (deployment->placementState() != BattleMapSetPosition::State::Placing) {
            tapPicture("chara_set_end.png");
        } else {
            game_.tap(deployment->field().scenePointOf(currentBoard().party.front()->tacticsPos));
        }
    } else if (const auto* map = battle->subScreen<BattleMap>()) {
        if (map->battlePhase() == BattleMapPhase::VictoryShown) return game_.tap(game_.inLayout(middle));
        if (map->turnSide() == TurnSide::Player) giveOrders(*map);
    } else if (const auto* duel = battle->subScreen<BattleRealTime>()) {
        fight(*duel);
    }
}

bool BattlePilot::tapPicture(std::string_view picture) {
    const Sprite* sprite = game_.sprite(picture);
    if (sprite) game_.tap(*sprite);
    return sprite != nullptr;
}

void BattlePilot::giveOrders(const BattleMap& map) {
    using enum BattleMapPhase;
    const Character* hero = map.selected();
    switch (map.battlePhase()) {
    case ChoosingUnit:
        if (const Character* next = nextToAct()) {
            panTo(map, next->tacticsPos);
            game_.tap(map.field().scenePointOf(next->tacticsPos));
        }
        break;
    case ChoosingDestination:
    case ChoosingSecondMove: {
        if (living(currentBoard().enemies).empty()) return game_.tap(map.field().scenePointOf(hero->tacticsPos));
        const bool second = map.battlePhase() == ChoosingSecondMove;
        const auto moves =
            MoveSearch::search_move(currentBoard(), *hero, hero->getMoveRange() - (second ? walked_ : 0));
        const Cell cell =
            destinationOf(map, *hero, !needsRest(*hero) && !second, [&](Cell to) { return moves.canStopAt(to); });
        // Should the hero's range be shorter than reckoned, the next try stays put.
        walked_ = second ? hero->getMoveRange() : distance(hero->tacticsPos, cell);
        game_.tap(map.field().scenePointOf(cell));
        break;
    }
    case ChoosingCommand: {
        const Sprite* attack = game_.sprite("battle_cmd_atk.png");
        if (attack && attack->color() == white && wantsToAttack(*hero)) {
            game_.tap(*attack);
        } else if (!tapPicture("battle_cmd_stay.png")) {
            tapPicture("battle_cmd_recover.png");
        }
        break;
    }
    case ChoosingTarget:
        if (!tapPicture("battle_go.png")) tapPicture("battle_cmd_cancel.png");
        break;
    case AimingSkill: tapPicture("skill_exe_cancel.png"); break;
    case ChoosingSkill:
    case ChoosingItem:
    case ChoosingItemUser: tapPicture("close_button.png"); break;
    case SkillResult:
    case Talking: game_.tap(game_.inLayout(middle)); break;
    default: break;
    }
}

void BattlePilot::panTo(const BattleMap& map, Cell cell) {
    constexpr float closeEnough = 100;
    const Vec2 offset = middle - map.field().camera().layoutPointOf(cell);
    if (offset.length() < closeEnough) return;
    // A finger on a hero would pick them up.
    Vec2 grip = game_.inLayout({160, 300});
    for (; const auto under = map.field().cellAt(grip); grip.x += cellSide) {
        if (!currentBoard().getTacticsCharacterData(*under)) break;
    }
    game_.press(grip);
    game_.wait(0.3f);
    game_.moveTo(grip + offset * 0.3f);
    // The last move sets the speed of the glide.
    game_.moveTo(grip + offset * 0.3f + Vec2{0.1f, 0});
    game_.release(grip + offset * 0.3f);
}

void BattlePilot::fight(const BattleRealTime& duel) {
    switch (duel.phase()) {
    case RealTimePhase::Battling:
    case RealTimePhase::Special: break;
    case RealTimePhase::Stop: return game_.tap(game_.inLayout(stopButton));
    default: return game_.tap(game_.inLayout(nothingInDuel));
    }

    const Character& hero = *engagedPlayer();
    const Character& enemy = *engagedEnemy();
    const bool chaining = duel.phase() == RealTimePhase::Special;
    const Posture posture = wantedPosture(hero, enemy);
    const bool holdsBack = leavesLastBlowToOthers(hero);
    if (const auto slot = chooseSkill(hero, enemy, chaining, holdsBack)) {
        if (duel.skillBar().inUpperRow(*slot)) return game_.tap(duel.skillBar().scenePointOf(*slot));
        return game_.drag(game_.inLayout({270, 200}), game_.inLayout({270, 360}), 2);
    }
    if (chaining) return;
    const bool done = holdsBack && enemy.Hp < 2 * spentEnemyHp;
    if ((done || isInDanger(hero, enemy) || isHopeless(hero, enemy)) &&
        pBattleInfo->battleElapsed > secondsBeforeRetreat) {
        game_.tap(game_.inLayout(retreatButton));
    } else if (posture != hero.posture) {
        game_.tap(game_.inLayout(posture < hero.posture ? behindHero : beforeHero));
    } else if (isInDanger(hero, enemy) && hero.Sp >= firstAidCost) {
        game_.tap(game_.inLayout(firstAidButton));
    }
}
