/*
 * Leads one hero from the pick to the end of the action, with `stage_.battlePhase` telling which
 * step is due. `inspect` selects a hero, `walkTo` sends it off and opens the commands, and an
 * attack goes on through `chooseTarget` to the duel. `resumeAfterDuel` then offers a second move
 * with the steps left over. `stage_.afterBattleUnit` is set only during that second move, and
 * several methods branch on it. `release` ends each path by clearing the selection and the marks.
 */
#include "battle/HeroOrders.h"

#include <utility>

#include "battle/MapEffects.h"
#include "battle/MapSkillOrders.h"
#include "battle/UnitCards.h"
#include "sound/SoundManager.h"
#include "toolkit/Layout.h"
#include "toolkit/Screen.h"
#include "units/Character.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

/// The living enemy on a cell, if the hero can strike it.
Character* enemyInReach(const Character& hero, Cell cell) {
    Character* unit = currentBoard().getTacticsCharacterData(cell);
    const bool inReach = distance(hero.tacticsPos, cell) <= Character::getAttackRange();
    return unit && unit->side == Side::Enemy && inReach ? unit : nullptr;
}

}  // namespace

void HeroOrders::MovePlayerStartExe(Vec2 point) {
    const auto cell = stage_.field.floorAt(point);
    if (Character* unit = cell ? currentBoard().getTacticsCharacterData(*cell) : nullptr) inspect(*unit);
}

void HeroOrders::MovePlayerEndExe(Vec2 point) {
    const auto cell = stage_.field.floorAt(point);
    // A drag is left to `dropGhost`, which walks the hero itself.
    if (!cell || draggedTo_) return;
    Character* unit = currentBoard().getTacticsCharacterData(*cell);
    // Touching another unit switches to it; the hero's own cell goes on to `canStopAt` like empty
    // ground.
    if (unit && unit != stage_.selected) return inspect(*unit);
    if (moves_.canStopAt(*cell)) walkTo(*cell);
    playSound(sound::select);
}

void HeroOrders::ReMoveEndExe(Vec2 point) {
    const auto cell = stage_.field.floorAt(point);
    // The hint speaks of the hero who moves, so the panel does too.
    stage_.status.DispCharaStatus(*stage_.selected);
    if (!cell) return;
    if (moves_.canStopAt(*cell)) walkTo(*cell);
    playSound(sound::select);
}

void HeroOrders::dragGhost(Vec2 point) {
    const auto cell = stage_.field.floorAt(point);
    // A refused cell leaves ghost and `draggedTo_` as they are, so after a drag over a good cell
    // and on to a wall, the good cell still counts.
    if (!cell || *cell == stage_.selected->tacticsPos || !moves_.canStopAt(*cell)) return;
    stage_.field.dragGhostTo(*cell);
    draggedTo_ = cell;
}

void HeroOrders::dropGhost() {
    // Cleared even when the phase forbids the walk, since a leftover drag would make
    // `MovePlayerEndExe` ignore the next touch.
    const auto cell = std::exchange(draggedTo_, std::nullopt);
    if (!cell || (stage_.battlePhase != ChoosingDestination && stage_.battlePhase != ChoosingSecondMove)) return;
    stage_.status.hide();
    walkTo(*cell);
    playSound(sound::select);
}

void HeroOrders::inspect(Character& unit) {
    // Comes first because it hides the status panel and resets the phase, both of which are set
    // anew below. An enemy, or a hero who cannot act, leaves the phase at `ChoosingUnit`.
    release();
    stage_.status.DispCharaStatus(unit);
    stage_.field.cursor().showAt(unit.tacticsPos);
    playSound(sound::select);
    if (unit.side == Side::Enemy) {
        stage_.showRanges(unit);
    } else if (unit.getEnableTurnAction()) {
        stage_.battlePhase = ChoosingDestination;
        stage_.showRanges(unit);
        select(unit, unit.getMoveRange());
    }
}

void HeroOrders::select(Character& hero, int range) {
    stage_.selected = &hero;
    stage_.field.SelectMapCharacter(hero);
    // Where `cancelMove` puts the hero back.
    moveOrigin_ = hero.tacticsPos;
    moves_ = MoveSearch::search_move(currentBoard(), hero, range);
    draggedTo_.reset();
}

void HeroOrders::offerSecondMove() {
    stage_.battlePhase = ChoosingSecondMove;
    select(*stage_.afterBattleUnit, reMoveRange_);
    stage_.field.light(moves_.cells(currentBoard()), cellLight::secondMove);
}

void HeroOrders::walkTo(Cell cell) {
    Character& hero = *stage_.selected;
    stage_.clearMarks();
    stage_.field.cursor().showAt(cell);
    stage_.showSideMenu(false);
    // Taken before the walk, while `tacticsPos` is still the starting cell. With a range of 5 and
    // a cell at distance 2, 3 steps remain; `distance` knows only the two cells, so a detour costs
    // nothing extra.
    remainingMove_ = hero.getMoveRange() - distance(hero.tacticsPos, cell);
    stage_.setCharaMovement(hero, cell, moves_.pathTo(cell), [this, &hero] {
        stage_.DispCommand();
        // The attack range is left out on a second move.
        if (!stage_.afterBattleUnit) stage_.DispAttackRange(hero);
    });
}

void HeroOrders::CommandExe(Vec2 point) {
    const auto command = stage_.commands.commandAt(point);
    if (const std::string_view refusal = stage_.commands.refusalAt(point); !command && !refusal.empty()) {
        Screen::showMessage(refusal, [] { playSound(sound::back); });
    }
    if (!command) return;
    // Closed before the switch, because `chooseTarget` puts a cancel button into the same
    // commands.
    stage_.commands.close();
    playSound(command == Command::Cancel ? sound::cancel : sound::select);
    switch (*command) {
    case Command::Attack: chooseTarget(); break;
    case Command::Skill: skills_.DispMapSkillList(); break;
    case Command::Cancel: cancelMove(); break;
    case Command::Stay: stay(); break;
    }
}

void HeroOrders::chooseTarget() {
    const Character& hero = *stage_.selected;
    stage_.battlePhase = ChoosingTarget;
    stage_.field.cursor().hide();
    // Without an enemy in reach, the hero's own cell stands in for the target; otherwise the first
    // enemy found is aimed at.
    Cell target = hero.tacticsPos;
    for (const Cell cell : currentBoard().floorAround(hero.tacticsPos, Character::getAttackRange())) {
        if (Character* enemy = enemyInReach(hero, cell)) {
            aimAt(*enemy);
            target = cell;
            break;
        }
    }
    stage_.commands.offerCancel(hero.tacticsPos, target);
}

void HeroOrders::aimAt(Character& enemy) {
    target_ = &enemy;
    stage_.targetCursor.showAt(enemy.tacticsPos);
    // The old forecast goes first, so that a lookup by tag finds the new one. `target_` is set
    // along with it, which is why a forecast implies a target.
    stage_.root->removeChild(ForecastTag);
    Util::addAt(*stage_.root, std::make_shared<Forecast>(*stage_.selected, enemy), {}, ForecastTag);
}

void HeroOrders::CommandExeAttack(Vec2 point) {
    Character& hero = *stage_.selected;
    const Forecast* forecast = stage_.root->child<Forecast>(ForecastTag);
    // The enemy is dead already when the player has just skipped the battle.
    if (forecast && forecast->startButtonCovers(point) && target_->getAlive()) {
        hero.turnRecover = false;
        // Kept for `resumeAfterDuel`, which allows a second move only when this is above 0.
        reMoveRange_ = remainingMove_;
        stage_.BattleStart(hero, *target_);
        playSound(sound::decide);
    } else if (stage_.commands.commandAt(point) == Command::Cancel) {
        stage_.root->removeChild(ForecastTag);
        stage_.targetCursor.hide();
        stage_.DispCommand();
        playSound(sound::cancel);
    } else if (const auto cell = stage_.field.cellAt(point)) {
        if (Character* enemy = enemyInReach(hero, *cell)) aimAt(*enemy);
    }
}

void HeroOrders::cancelMove() {
    stage_.selected->tacticsPos = moveOrigin_;
    // A cancelled second move is offered again from where it began; only `stay` ends it.
    if (stage_.afterBattleUnit) return offerSecondMove();
    stage_.selected->turnRecover = true;
    release();
}

void HeroOrders::stay() {
    // Must be read before `release`, which clears both pointers.
    if (stage_.afterBattleUnit) {
        BattleTimeRecover(*stage_.afterBattleUnit);
    } else {
        stage_.EndCharaTurnAction(*stage_.selected);
    }
    release();
}

void HeroOrders::release() {
    stage_.battlePhase = ChoosingUnit;
    stage_.selected = stage_.afterBattleUnit = nullptr;
    stage_.clearMarks();
    stage_.status.hide();
    stage_.showSideMenu(true);
}

void HeroOrders::resumeAfterDuel() {
    // The reference is taken before `release` sets `selected` to null. For the same reason
    // `afterBattleUnit` is set only after that call.
    Character& hero = *stage_.selected;
    release();
    if (reMoveRange_ <= 0 || !hero.getAlive()) return BattleTimeRecover(hero);
    stage_.afterBattleUnit = &hero;
    stage_.status.DispCharaStatus(hero);
    offerSecondMove();
}

void HeroOrders::BattleTimeRecover(const Character& fighter) {
    // Reading the time also sets it to zero, so one duel is counted once. When a second move is
    // offered, the time waits in the record until `stay` comes here.
    const float seconds = std::exchange(pBattleInfo->battleElapsed, 0.f);
    showGainsAfterDuel(stage_.field, recoverAfterDuel(currentBoard(), fighter, seconds), !fighter.getAlive());
}
