/*
 * Lets the player tap or drag heroes to other cells of the deployment zone before the battle
 * starts. The first frame places the units and builds their figures; from then on touches drive
 * state_. A tap on a hero who can act turns Choosing into Placing, and a tap on or a drag to a
 * cell of the zone ends in place(), which writes the new cell into the unit and returns to
 * Choosing. The end button leads through leave() to Leaving, whose closing animation hands the
 * battle on by changing the mode in pBattleInfo.
 */
#include "battle/BattleMapSetPosition.h"

#include <utility>

#include "battle/BattleSetup.h"
#include "battle/FieldView.h"
#include "battle/MapMusic.h"
#include "battle/UnitCards.h"
#include "engine/GridNode.h"
#include "sound/SoundManager.h"
#include "toolkit/Overlays.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

constexpr int rootTag = 1;
enum Tag { Field, StatusPanel, EndButton, Title, Curtain };

/// What the title, the hint and the end button leave of the layout.
constexpr Rect openView{20, 60, 620, 480};

constexpr FieldView::Style fieldStyle{
    .camera = {.startScale = 0.75f, .sidewaysPan = 1}, .holdMarkerY = 535, .pulseSeconds = 0.75f};

// Both corners belong to the zone: from (2, 3) to (3, 4) it lists four cells, column by column.
std::vector<Cell> cellsOf(const CellZone& zone) {
    std::vector<Cell> cells;
    for (int x = zone.min.x; x <= zone.max.x; ++x) {
        for (int y = zone.min.y; y <= zone.max.y; ++y) cells.push_back({x, y});
    }
    return cells;
}

std::string_view hintOf(BattleMapSetPosition::State state) {
    switch (state) {
    case BattleMapSetPosition::State::Choosing: return "キャラクターの位置を変更できます";
    case BattleMapSetPosition::State::Placing: return "移動先を選んでください";
    default: return {};
    }
}

}  // namespace

void BattleMapSetPosition::Initialize() {
    state_ = State::Choosing;
    initialised_ = false;
    picked_ = nullptr;
    draggedTo_.reset();
}

// The node tree owns what is added here. root_, field_ and endButton_ are bare pointers into it,
// so none may be used after deleteShow has removed the root.
void BattleMapSetPosition::initShow() {
    root_ = Util::addLayoutGroup(rootTag);
    field_ = root_->add(std::make_shared<FieldView>(fieldStyle), Field);
    endButton_ = Util::addPicture(*root_, "Image/UI/chara_set_end.png", {720, 270}, EndButton);
    Util::SetCreateSprite(*root_, "Image/UI/chara_set.png", {400, 570}, Title);
    Util::createLoadingImage();
}

void BattleMapSetPosition::deleteShow() {
    currentScene().removeChild(rootTag);
}

void BattleMapSetPosition::InitTransitionFinish() {
    // The figures and the framing depend on the units' cells, so the units are put in place first.
    setMapCharaInit();
    for (Character* unit : currentBoard().everyone()) field_->addFigure(*unit);
    field_->light(cellsOf(pBattleInfo->deployZone), cellLight::deployment);
    field_->frameTheParty(openView);
    Util::deleteLoadingImage();
}

void BattleMapSetPosition::FrameMove() {
    // exchange returns the old value, so this runs once after an Initialize.
    if (!std::exchange(initialised_, true)) InitTransitionFinish();
    playMusic(musicBeforeBattle(*pBattleInfo));
    field_->update(state_ == State::Choosing);
    field_->fadeOverFigures(root_->child(Title));
    field_->DrawDescription(hintOf(state_));
    endButton_->setColor(state_ == State::Choosing ? white : greyedOut);
}

void BattleMapSetPosition::ProcTouchesBegan(Touches touches) {
    const Vec2 point = touches.front().position;
    field_->camera().touchBegan();
    if (endButton_->covers(point)) endButton_->setScale(1.1f);
    const auto cell = field_->floorAt(point);
    // While a drag is under way, another finger must not pick or place anyone.
    if (!cell || draggedTo_) return;
    if (state_ == State::Choosing) {
        MovePlayerStartExe(*cell);
    } else if (state_ == State::Placing) {
        MovePlayerEndExe(*cell);
    }
}

// A single gesture can pick and move: touch-down enters Placing, and the same finger then drags.
// The ghost stays on the last free cell of the zone when the finger strays elsewhere.
void BattleMapSetPosition::ProcTouchesMoved(Touches touches) {
    if (state_ == State::Choosing && field_->camera().held()) field_->camera().touchesMoved(touches);
    if (state_ != State::Placing) return;
    const auto cell = field_->cellAt(touches.front().position);
    if (!cell || !pBattleInfo->deployZone.contains(*cell) || !currentBoard().isFree(*cell)) return;
    field_->dragGhostTo(*cell);
    draggedTo_ = cell;
}

void BattleMapSetPosition::ProcTouchesEnded(Touches touches) {
    field_->camera().touchEnded();
    // Emptying draggedTo_ lets the next touch act again. A drag that ends over the end button
    // drops the hero and does not leave the screen.
    if (const auto cell = std::exchange(draggedTo_, std::nullopt)) {
        place(*cell);
    } else if (state_ == State::Choosing && endButton_->covers(touches.front().position)) {
        leave();
    }
    endButton_->setScale(1);
}

void BattleMapSetPosition::ProcWheelTurned(float notches) {
    field_->camera().wheelTurned(notches);
}

// On an empty cell it just closes the status panel and keeps the state.
void BattleMapSetPosition::MovePlayerStartExe(Cell cell) {
    Character* unit = currentBoard().getTacticsCharacterData(cell);
    DispCharaStatus(unit);
    if (!unit) return;
    playSound(sound::select);
    if (unit->side == Side::Player && unit->getEnableTurnAction()) {
        state_ = State::Placing;
        picked_ = unit;
        field_->SelectMapCharacter(*unit);
    } else {
        // Also reached from Placing, when the player taps an enemy: the pending move ends.
        state_ = State::Choosing;
        field_->removeGhost();
        field_->cursor().showAt(cell);
    }
}

// Tapping the picked hero's own cell inside the zone puts them back where they stand, which ends
// the move. An empty cell outside the zone changes nothing.
void BattleMapSetPosition::MovePlayerEndExe(Cell cell) {
    const Character* occupant = currentBoard().getTacticsCharacterData(cell);
    if (occupant && occupant != picked_) {
        MovePlayerStartExe(cell);
    } else if (pBattleInfo->deployZone.contains(cell)) {
        place(cell);
    }
}

void BattleMapSetPosition::DispCharaStatus(Character* unit) {
    root_->removeChild(StatusPanel);
    if (unit) Util::addAt(*root_, makeStatusPanel(*unit, false), {80, 390}, StatusPanel);
}

// Needs picked_ to be set, and a cell that the caller has already checked.
void BattleMapSetPosition::place(Cell cell) {
    state_ = State::Choosing;
    picked_->tacticsPos = cell;
    field_->removeGhost();
    field_->cursor().hide();
    playSound(sound::select);
}

void BattleMapSetPosition::leave() {
    // In this state touches no longer pick, place or leave, so the closing sequence starts once.
    state_ = State::Leaving;
    playSound(sound::decide);
    GridNode* curtain = root_->add(std::make_shared<GridNode>(), Curtain);
    Util::SetCreateSprite(*curtain, blackPicture, layoutCenter, Curtain);
    curtain->setOpacity(128);
    curtain->run(sequence(together(fadeIn(0.5f), reversed(shrinkTiles(1.5f, {32, 32}))), delay(0.5f),
                          call([] { pBattleInfo->mode = BattleSubMode::PlacementFinished; })));
}
