/*
 * Plays a battle by taps and drags on the running game, a small step per call. act() finds out
 * whether deployment, the grid map or a duel is open; on the map and in a duel the habits decide
 * between the practised player and the newcomer. The handlers read the phase afresh and answer it,
 * so a hero's move, command and target unfold over several calls. Choices come from the current
 * board and are turned into points on the field to tap. Of the pilot's own state only walked_
 * changes between calls.
 */
#include "playtest/BattlePilot.h"

#include <algorithm>

#include "battle/BattleMap.h"
#include "battle/BattleMapSetPosition.h"
#include "battle/GameBattleManager.h"
#include "battle/MoveSearch.h"
#include "battle/TurnRules.h"
#include "catalog/SkillData.h"
#include "duel/BattleRealTime.h"
#include "playtest/Commands.h"
#include "playtest/DuelTactics.h"
#include "playtest/MapTactics.h"
#include "units/Character.h"
#include "units/DuelStage.h"

using namespace engine;

namespace {

// In the layout.
constexpr Rect clearOfButtons{140, 70, 490, 470};
// Layout coordinates, like the points below: they go through inLayout() before a tap. panTo() also
// uses this one as the place to bring a cell to.
constexpr Vec2 middle{400, 300};
constexpr Vec2 nothingInDuel{400, 440};
constexpr Vec2 retreatButton{55, 390};
constexpr Vec2 firstAidButton{180, 390};
constexpr Vec2 behindHero{100, 280};
constexpr Vec2 beforeHero{600, 280};
constexpr Vec2 stopButton{37, 563};
/// Where a pan of the field begins: left of its middle, clear of the panels.
constexpr Vec2 panGrip{160, 300};
/// A swipe down the skill bar brings its lower row up.
constexpr Vec2 skillSwipeFrom{270, 200};
constexpr Vec2 skillSwipeTo{270, 360};
// The button is looked up by exactly this spelling.
constexpr std::string_view turnEnd = "trun_end.png";

// Depends on where the camera stands now, so the answer for a cell can change after a pan.
bool isClear(const BattleMap& map, Cell cell) {
    return clearOfButtons.contains(map.field().camera().layoutPointOf(cell));
}

}  // namespace

void BattlePilot::act() {
    const auto* battle = Screen::current<GameBattleManager>();
    if (!battle || pGameEnv->sceneId == SceneId::DemoBattle) return;
    if (const auto* deployment = battle->subScreen<BattleMapSetPosition>()) {
        // Once the state has left Placing, the deployment is confirmed; until then the tap goes to
        // the cell of the party's first member, so the party must not be empty.
        if (deployment->placementState() != BattleMapSetPosition::State::Placing) {
            tapPicture("chara_set_end.png");
        } else {
            game_.tap(deployment->field().scenePointOf(currentBoard().party.front()->tacticsPos));
        }
    } else if (const auto* map = battle->subScreen<BattleMap>()) {
        if (map->battlePhase() == BattleMapPhase::VictoryShown) return game_.tap(game_.inLayout(middle));
        if (map->turnSide() != TurnSide::Player) return;
        habits_.newcomer ? giveNewcomersOrders(*map) : giveOrders(*map);
    } else if (const auto* duel = battle->subScreen<BattleRealTime>()) {
        habits_.newcomer ? fightAsNewcomer(*duel) : fight(*duel);
    }
}

// False means that nothing was tapped, because the picture is absent or greyed out. Callers rely
// on this to try a second button in the same call.
bool BattlePilot::tapPicture(std::string_view picture) {
    const Sprite* sprite = game_.sprite(picture);
    if (!sprite || sprite->color() == greyedOut) return false;
    game_.tap(*sprite);
    return true;
}

void BattlePilot::giveOrders(const BattleMap& map) {
    using enum BattleMapPhase;
    // May be null while a unit is still to be chosen; the phases that dereference it need a
    // selected hero.
    const Character* hero = map.selected();
    switch (map.battlePhase()) {
    case ChoosingUnit: chooseUnit(map); break;
    case ChoosingDestination:
    case ChoosingSecondMove: move(map, *hero); break;
    case ChoosingCommand: chooseCommand(*hero); break;
    case ChoosingTarget:
        aimAt(map, duelTarget(*hero));
        if (!tapPicture("battle_go.png")) tapPicture("battle_cmd_cancel.png");
        break;
    case AimingSkill:
        aimAt(map, skillTarget(*hero));
        // Without a target the skill is called off even if its button could be pressed, since
        // aimAt() has then left the aim as it was.
        if (!skillTarget(*hero) || !tapPicture("skill_exe.png")) tapPicture("skill_exe_cancel.png");
        break;
    case ChoosingSkill:
        // The target is worked out again here. If there is none by now, the case falls through and
        // closes the list.
        if (skillTarget(*hero)) {
            const std::string_view skill = SkillData::getSkillName(hero->mapSkillIds[0]);
            return tapShown(game_, game_.label(skill), skill);
        }
        [[fallthrough]];
    case ChoosingItem:
    case ChoosingItemUser: tapPicture("close_button.png"); break;
    case SkillResult:
    case Talking: game_.tap(game_.inLayout(middle)); break;
    default: break;
    }
}

// Null also when the habit is on but trainee() finds nobody, and then the usual play goes on.
const Character* BattlePilot::inTraining() const {
    return habits_.trains ? trainee() : nullptr;
}

// In training only the trainee gets a target, and it is the trainee itself; the other heroes get
// null and so use no map skill.
const Character* BattlePilot::skillTarget(const Character& hero) const {
    if (!inTraining()) return mapSkillTarget(hero);
    return &hero == inTraining() && canUseMapSkill(hero) ? &hero : nullptr;
}

void BattlePilot::chooseUnit(const BattleMap& map) {
    const Character* next = nextToAct();
    if (!next) return;
    const auto safe = [](const Character* hero) { return isSafe(*hero); };
    // Training takes over only while every living party member is safe. One hero in danger brings
    // back the usual choice of unit.
    if (inTraining() && std::ranges::all_of(living(currentBoard().party), safe)) {
        next = inTraining();
        // A trainee who has acted or cannot use the skill has nothing more to practise this turn,
        // so the turn ends even if others could still act.
        if (!next->getEnableTurnAction() || !canUseMapSkill(*next)) {
            return tapShown(game_, game_.button(turnEnd), turnEnd);
        }
    }
    // The pan comes first, because the point to tap is computed from the field as it stands
    // afterwards.
    panTo(map, next->tacticsPos);
    game_.tap(map.field().scenePointOf(next->tacticsPos));
}

// Tried in order of preference: skill, attack, stay, recover. In training the attack is left out,
// so that no duel interrupts the practice.
void BattlePilot::chooseCommand(const Character& hero) {
    if (skillTarget(hero) && tapPicture("battle_cmd_skill.png")) return;
    if (!inTraining() && duelTarget(hero) && tapPicture("battle_cmd_atk.png")) return;
    if (!tapPicture("battle_cmd_stay.png")) tapPicture("battle_cmd_recover.png");
}

void BattlePilot::move(const BattleMap& map, const Character& hero) {
    const Board board = currentBoard();
    const bool second = map.battlePhase() == BattleMapPhase::ChoosingSecondMove;
    // A second move has only the rest of the range. With a range of 5 and a first move over a
    // distance of 3, the search gets 2.
    const auto moves = MoveSearch::search_move(board, hero, hero.getMoveRange() - (second ? walked_ : 0));
    std::vector<Cell> cells = moves.cells(board);
    // The hero's own cell is never struck out, so staying remains possible. Other cells must allow
    // a stop and lie clear of the buttons, which would otherwise catch the tap.
    std::erase_if(cells, [&](Cell to) { return to != hero.tacticsPos && !(moves.canStopAt(to) && isClear(map, to)); });
    if (inTraining() && isSafe(hero)) cells = {hero.tacticsPos};
    const Cell cell = destinationOf(hero, cells, second || inTraining() ? Aim::Withdraw : Aim::Act, habits_.whim);
    // Should the hero's range be shorter than reckoned, the next try stays put.
    walked_ = second ? hero.getMoveRange() : distance(hero.tacticsPos, cell);
    game_.tap(map.field().scenePointOf(cell));
}

/// Failing that, the game's own choice of target stands.
void BattlePilot::aimAt(const BattleMap& map, const Character* target) {
    // A target behind the buttons is not tapped, as the tap could press one of them.
    if (target && isClear(map, target->tacticsPos)) game_.tap(map.field().scenePointOf(target->tacticsPos));
}

void BattlePilot::panTo(const BattleMap& map, Cell cell) {
    constexpr float closeEnough = 100;
    // A cell shown at (600, 300) gives (-200, 0), and the finger then drags 60 to the left; one at
    // (430, 340) is only 50 away and is left there.
    const Vec2 offset = middle - map.field().camera().layoutPointOf(cell);
    if (offset.length() < closeEnough) return;
    // A finger on a hero would pick them up.
    Vec2 grip = game_.inLayout(panGrip);
    // Steps right cell by cell until the grip is over an empty cell or off the field.
    for (; const auto under = map.field().cellAt(grip); grip.x += cellSide) {
        if (!currentBoard().getTacticsCharacterData(*under)) break;
    }
    game_.press(grip);
    game_.wait(0.3f);
    // The finger's first move only marks where it is.
    game_.moveTo(grip + Vec2{0.1f, 0});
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

    // Only the Battling and Special phases get this far, and both fighters must be engaged in
    // them.
    const Character& hero = *engagedPlayer();
    const Character& enemy = *engagedEnemy();
    const bool chaining = duel.phase() == RealTimePhase::Special;
    const Posture posture = wantedPosture(hero, enemy);
    const bool holdsBack = leavesLastBlowToOthers(hero);
    if (const auto slot = chooseSkill(hero, enemy, chaining, holdsBack)) {
        if (duel.skillBar().inUpperRow(*slot)) return game_.tap(duel.skillBar().scenePointOf(*slot));
        // A skill in the lower row takes two calls: this one swipes, and a later one chooses again
        // and can tap it.
        return game_.drag(game_.inLayout(skillSwipeFrom), game_.inLayout(skillSwipeTo), 2);
    }
    if (chaining) return;
    const bool done = holdsBack && enemy.Hp < 2 * spentEnemyHp;
    // Before retreat is allowed this whole test fails, so a hero in danger still changes posture
    // or gets first aid.
    if ((done || isInDanger(hero, enemy) || isHopeless(hero, enemy)) &&
        pBattleInfo->battleElapsed > secondsBeforeRetreat) {
        game_.tap(game_.inLayout(retreatButton));
    } else if (posture != hero.posture) {
        game_.tap(game_.inLayout(posture < hero.posture ? behindHero : beforeHero));
    } else if (needsFirstAid(hero, enemy)) {
        game_.tap(game_.inLayout(firstAidButton));
    }
}

namespace {

// Null when no enemy lives. Among equally near enemies the first in the list wins.
const Character* nearestEnemy(Cell cell) {
    const Units enemies = living(currentBoard().enemies);
    if (enemies.empty()) return nullptr;
    return *std::ranges::min_element(enemies, {},
                                     [=](const Character* enemy) { return distance(enemy->tacticsPos, cell); });
}

}  // namespace

void BattlePilot::giveNewcomersOrders(const BattleMap& map) {
    using enum BattleMapPhase;
    const Character* hero = map.selected();
    switch (map.battlePhase()) {
    case ChoosingUnit:
        if (const Character* next = firstToAct(currentBoard().party)) {
            panTo(map, next->tacticsPos);
            game_.tap(map.field().scenePointOf(next->tacticsPos));
        }
        break;
    case ChoosingDestination: moveNewcomer(map, *hero); break;
    // What the game offers after a duel is not what a newcomer came for.
    case ChoosingSecondMove: game_.tap(map.field().scenePointOf(hero->tacticsPos)); break;
    case ChoosingCommand: {
        const Character* enemy = nearestEnemy(hero->tacticsPos);
        // Measured from where the hero stands after the move, so an enemy just reached counts.
        const bool beside = enemy && distance(enemy->tacticsPos, hero->tacticsPos) <= Character::getAttackRange();
        if (beside && tapPicture("battle_cmd_atk.png")) break;
        if (!tapPicture("battle_cmd_stay.png")) tapPicture("battle_cmd_recover.png");
        break;
    }
    case ChoosingTarget:
        aimAt(map, nearestEnemy(hero->tacticsPos));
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

/// Straight at the nearest enemy, as near as the hero may stop.
void BattlePilot::moveNewcomer(const BattleMap& map, const Character& hero) {
    const Board board = currentBoard();
    const Character* enemy = nearestEnemy(hero.tacticsPos);
    const auto moves = MoveSearch::search_move(board, hero, hero.getMoveRange());
    std::vector<Cell> cells = moves.cells(board);
    std::erase_if(cells, [&](Cell to) { return to != hero.tacticsPos && !(moves.canStopAt(to) && isClear(map, to)); });
    // Tapping the hero's own cell means staying. The guard also keeps the search below from
    // dereferencing a missing enemy or the end of an empty list.
    if (!enemy || cells.empty()) return game_.tap(map.field().scenePointOf(hero.tacticsPos));
    const auto gap = [&](Cell cell) {
        // Pairs compare by the first number, then the second: of two cells 1 away from the enemy,
        // one 2 from the hero beats one 4 away.
        return std::pair{distance(cell, enemy->tacticsPos), distance(cell, hero.tacticsPos)};
    };
    game_.tap(map.field().scenePointOf(*std::ranges::min_element(cells, {}, gap)));
}

void BattlePilot::fightAsNewcomer(const BattleRealTime& duel) {
    switch (duel.phase()) {
    case RealTimePhase::Battling: break;
    case RealTimePhase::Special: return;
    case RealTimePhase::Stop: return game_.tap(game_.inLayout(stopButton));
    default: return game_.tap(game_.inLayout(nothingInDuel));
    }
    const Character& hero = *engagedPlayer();
    // "Danger" as a newcomer reads it: a third of the HP is left.
    if (habits_.heedsAdvice && hero.Hp < hero.HpMax / 3) {
        if (pBattleInfo->battleElapsed > secondsBeforeRetreat) return game_.tap(game_.inLayout(retreatButton));
        if (hero.Sp >= firstAidCost) return game_.tap(game_.inLayout(firstAidButton));
    }
    // Takes the first affordable skill in slot order and never swipes, so skills in the lower row
    // are passed over. A newcomer who only watches skips the loop altogether.
    for (int slot = 0; slot < skillSlots && !habits_.onlyWatches; ++slot) {
        const int cost = duel.skillBar().costOf(slot);
        if (hero.skillIds[slot] != noSkill && duel.skillBar().inUpperRow(slot) && cost <= hero.Sp) {
            return game_.tap(duel.skillBar().scenePointOf(slot));
        }
    }
}
