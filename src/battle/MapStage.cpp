/*
 * Runs the steps of the grid map that take time and sets battlePhase around them. Each such step
 * changes the game state at once, starts an animation, and passes control on through a callback
 * when the animation ends. The phase set at the start tells the rest of the map what is going on
 * until that callback sets another. A duel begins in BattleStart, waits for the curtain, and is
 * handed over in CallfuncSceneChangeBattle.
 */
#include "battle/MapStage.h"

#include "duel/DuelView.h"
#include "engine/GridNode.h"
#include "sound/SoundManager.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"
#include "toolkit/TutorialWindow.h"
#include "units/Character.h"

using namespace engine;
using enum BattleMapPhase;

namespace {

constexpr FieldView::Style fieldStyle{
    .camera = {.startScale = 1, .sidewaysPan = 2}, .holdMarkerY = 585, .pulseSeconds = 0.5f};

// The curtain hangs on the scene and not on the stage's root, so hiding the root does not take it
// away. Both fades are over within the one second before onBlack runs, so the change happens
// behind full black.
void dropCurtain(Side starter, std::function<void()> onBlack) {
    GridNode* curtain = currentScene().add(std::make_shared<GridNode>(), duelCurtainTag, duelCurtainTag);
    Sprite* cloth = Util::addPicture(*curtain, blackPicture, Util::toScene(layoutCenter), duelCurtainTag);
    cloth->setOpacity(0);
    if (starter == Side::Enemy) {
        cloth->run(together(fadeIn(1), skewTo(0.9f, {180, 360})));
    } else {
        cloth->run(fadeIn(0.8f));
        curtain->run(reversed(splitRows(0.8f, 15)));
    }
    curtain->run(sequence(delay(1), call(std::move(onBlack))));
}

}  // namespace

// Members are built in the order of their declaration, and this relies on it: field and status
// need root, and targetCursor and commands need field.
MapStage::MapStage()
    : root(std::make_shared<Node>()),
      field(*root->add(std::make_shared<FieldView>(fieldStyle), FieldTag)),
      targetCursor(field.addCursor({.color = {192, 64, 32}, .swell = 0.1f, .seconds = 0.5f})),
      commands(*field.ground().add(std::make_shared<CommandMenu>(), CommandOrder)),
      status(*root) {}

bool MapStage::decided() const {
    return battlePhase == Victory || battlePhase == VictoryShown || pGameEnv->sceneId != SceneId::Battle;
}

bool MapStage::takesOrders() const {
    return turnSide == TurnSide::Player && !Screen::popupOpen() && !Util::isTutorialOpen() &&
           !status.skillDetailShown();
}

bool MapStage::betweenActions() const {
    return battlePhase == ChoosingUnit || battlePhase == ChoosingDestination;
}

// The attack search goes one step further and shares cells with the move search, so the move
// lights are laid after it.
void MapStage::showRanges(const Character& unit) {
    const Board board = currentBoard();
    field.clearLights();
    field.light(MoveSearch::search_move_atk(board, unit).cells(board), cellLight::attackAfterMove);
    field.light(MoveSearch::search_move(board, unit, unit.getMoveRange()).cells(board), cellLight::move);
}

// Adds to the lights that are already there. Call clearMarks first if the old ones should go.
void MapStage::DispAttackRange(const Character& unit) {
    std::vector<Cell> cells = currentBoard().floorAround(unit.tacticsPos, Character::getAttackRange());
    std::erase(cells, unit.tacticsPos);
    field.light(cells, cellLight::attack);
}

void MapStage::clearMarks() {
    field.removeGhost();
    field.cursor().hide();
    field.clearLights();
}

// Needs a selected hero, since selected is dereferenced without a test.
void MapStage::DispCommand() {
    battlePhase = ChoosingCommand;
    const Board board = currentBoard();
    bool enemyInReach = false;
    for (const Cell cell : board.floorAround(selected->tacticsPos, Character::getAttackRange())) {
        const Character* unit = board.getTacticsCharacterData(cell);
        enemyInReach = enemyInReach || (unit && unit->side == Side::Enemy);
    }
    commands.open(*selected, afterBattleUnit != nullptr, enemyInReach);
    // A hero at the edge of the view, or beside the status panel, would send buttons off the screen or under the
    // panel, out of reach of the finger.
    FieldCamera& camera = field.camera();
    const Cell hero = selected->tacticsPos;
    if (!camera.shows(hero, CommandMenu::reach, StatusCorner::area))
        camera.travelTo(hero, CommandMenu::reach, StatusCorner::area);
}

void MapStage::showSideMenu(bool shown) const {
    root->child(SideMenuTag)->setVisible(shown);
}

// A path without steps, such as MoveSearch::ownCell, still calls onArrival, so staying put takes
// the same route as walking. The speed is read once, so a change of fastForward does not affect a
// walk under way. Three steps take 0.45 seconds, or 0.3 when fast.
void MapStage::setCharaMovement(Character& unit, Cell destination, PathCode path, std::function<void()> onArrival) {
    battlePhase = unit.side == Side::Player ? Walking : EnemyWalking;
    const float secondsPerCell = fastForward ? 0.1f : 0.15f;
    std::vector<Action> walk;
    for (const Step& step : stepsOf(path)) {
        walk.push_back(call([&unit, step] { unit.mapDirection = step.facing; }));
        walk.push_back(moveBy(secondsPerCell, Vec2{step.offset.x, step.offset.y} * cellSide));
    }
    walk.push_back(call([this, &unit, onArrival = std::move(onArrival)] {
        unit.mapDirection = Facing::Rest;
        // The victory or a scene change may come while the figure walks. The continuation is then
        // dropped, as it could set the phase again.
        if (!decided()) onArrival();
    }));
    // The figure starts from the old cell, so this has to come before tacticsPos is changed below.
    unit.mapSprite->setPosition(centerOf(unit.tacticsPos));
    unit.mapSprite->run(sequence(std::move(walk)));

    // A unit that stays where it is keeps its turnRecover and makes no step sound.
    if (destination == unit.tacticsPos) return;
    unit.tacticsPos = destination;
    unit.turnRecover = false;
    playSound(sound::step);
}

// MapSkillUse::finish sets mapSkillUsed, and clearing it here makes the flag count for one action.
void MapStage::EndCharaTurnAction(Character& unit) {
    --unit.turnActionCount;
    unit.mapSkillUsed = false;
    endCheckTimer = 0;
}

void MapStage::BattleStart(Character& starter, const Character& other) {
    const bool enemyStarted = starter.side == Side::Enemy;
    pBattleInfo->enemyStarted = enemyStarted;
    // The indices go by side and not by who began: if enemy 2 attacks hero 0, playerIndex is 0 and
    // enemyIndex is 2.
    pBattleInfo->playerIndex = (enemyStarted ? other : starter).formationNum;
    pBattleInfo->enemyIndex = (enemyStarted ? starter : other).formationNum;
    EndCharaTurnAction(starter);

    status.hide();
    commands.close();
    targetCursor.hide();
    clearMarks();
    root->removeChild(ForecastTag);
    root->removeChild(SkipButtonTag);
    battlePhase = EnteringDuel;
    preloadDuel(starter, other);
    dropCurtain(starter.side, [this] { CallfuncSceneChangeBattle(); });
}

void MapStage::CallfuncSceneChangeBattle() {
    // Replaces EnteringDuel with the phase that fits the side whose turn it is, before the mode
    // passes to the duel.
    battlePhase = turnSide == TurnSide::Player ? ChoosingUnit : EnemyPlanning;
    root->setVisible(false);
    pBattleInfo->mode = BattleSubMode::Duel;
}

// A likeness fades in place of the unit's own figure and removes itself at the end. Nothing here
// leaves the Animating phase, so onGone has to set the next one.
void MapStage::MapDeletingDirection(const Character& unit, std::function<void()> onGone) {
    battlePhase = Animating;
    Sprite& likeness = field.addLikeness(unit, FigureOrder);
    likeness.run(sequence(sineInOut(fadeOut(1.5f)), call(std::move(onGone)), cueSound(sound::next), removeSelf()));
}
