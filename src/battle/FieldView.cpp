/*
 * Builds the battle field as a tree of sprites and keeps it in step with the camera and the units.
 * Backdrops, hint bar and hold marker hang on the view itself and stay put, while tiles, lights,
 * figures, ghost and cursors hang on `ground_`, so scaling and anchoring that one node pans and
 * zooms them together. The constructor reads `pGameEnv` and the map grid in `pBattleInfo`, so both
 * must be set up before a view is made. After that `update` is meant to run once a frame, and the
 * other calls change the marks in between.
 */
#include "battle/FieldView.h"

#include <algorithm>
#include <limits>

#include "battle/BattleMapGenerate.h"
#include "engine/Action.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

// Draw orders of the view's own children, from back to front; the two backdrop pictures share the
// first.
enum Tag { Backdrop, Ground, HintBar, HoldMarker };

std::string_view backdropOf(Area area) {
    switch (area) {
    case Area::Park: return "BG/18.jpg";
    case Area::ShoppingStreet: return "BG/21.jpg";
    case Area::Station: return "BG/23.jpg";
    case Area::Library: return "BG/25.jpg";
    case Area::Forest: return "BG/27.jpg";
    case Area::Beach: return "BG/29.jpg";
    case Area::Heaven: return "BG/34.jpg";
    default: return "BG/9.jpg";
    }
}

}  // namespace

CellCursor::CellCursor(const Style& style) : Sprite(frameOf("Image/map_cursor.png")) {
    setColor(style.color);
    hide();
    // With the default swell of 0.05 and 0.6 seconds a stroke, the scale swings between 1.05 and
    // 0.95, and one round takes 1.2 seconds.
    run(repeatForever(sequence(sineInOut(scaleTo(style.seconds, 1 + style.swell)),
                               sineInOut(scaleTo(style.seconds, 1 - style.swell)))));
}

void CellCursor::showAt(Cell cell) {
    setPosition(centerOf(cell));
    setVisible(true);
}

FieldView::FieldView(const Style& style) : style_(style), camera_(style.camera) {
    Util::SetCreateSprite(*this, backdropOf(pGameEnv->areaId), layoutCenter, Backdrop);
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Backdrop, 1, 128);
    ground_ = Util::addPicture(*this, "Image/battle_field.png", layoutCenter, Ground);
    // At 60 units a cell the node covers exactly the grid, so `centerOf` gives child positions and
    // the camera's anchor fractions span the whole field.
    ground_->setContentSize({gridSize * cellSide, gridSize * cellSide});
    cursor_ = &addCursor({{160, 160, 32}});
    addTiles();
    addHintBar();
    addHoldMarker();
}

void FieldView::addTiles() {
    // A little less than a cell, so that the grid's lines stay in sight.
    constexpr float lightScale = 5.7f;
    for (int x = 0; x < gridSize; ++x) {
        for (int y = 0; y < gridSize; ++y) {
            const Vec2 center = centerOf({x, y});
            if (isFloor(pBattleInfo->mapGrid, {x, y})) {
                Util::addPicture(*ground_, "Image/map_tip.png", center, FloorTileOrder);
                // Only floor gets a light; elsewhere `lights_` stays null, and whoever reads it
                // must test for that.
                lights_[x][y] = Util::addPicture(*ground_, filterPicture, center, RangeTileOrder);
                lights_[x][y]->setScale(lightScale);
            } else if (BattleMapGenerate::isObstacle(pBattleInfo->mapGrid[x][y])) {
                Util::addPicture(*ground_, "Image/Field/disable.png", center, FloorTileOrder);
            }
        }
    }
    clearLights();
}

void FieldView::addHintBar() {
    hintBar_ = Util::addPicture(*this, "Image/description.png", {layoutCenter.x, 29}, HintBar);
    hint_ = Util::SetCreateFont(*hintBar_, "", hintBar_->contentSize().center() - Vec2{0, 5}, HintBar, 0.75f);
    hintBar_->setVisible(false);
}

void FieldView::addHoldMarker() {
    constexpr int frames = 4;
    holdMarker_ = Util::addAt(*this, std::make_shared<Sprite>(), {layoutCenter.x, style_.holdMarkerY}, HoldMarker);
    holdMarker_->run(repeatForever(animate(Util::sheetCells("Image/marker.png", {27, 27}, frames, 0, frames), 0.25f)));
    holdMarker_->setVisible(false);
}

std::optional<Cell> FieldView::floorAt(Vec2 scenePoint) const {
    const auto cell = cellAt(scenePoint);
    // `cellAt` gives nothing off the grid, so the grid is only read with a cell that lies on it.
    return cell && isFloor(pBattleInfo->mapGrid, *cell) ? cell : std::nullopt;
}

// The camera advances before its scale and anchor are copied, so the ground shows this frame's
// state and not the last one's. Each unit on the board needs its `mapSprite` by now, since it is
// dereferenced without a test.
void FieldView::update(bool mayShowHoldMarker) {
    camera_.advance();
    ground_->setScale(camera_.scale());
    ground_->setAnchor(camera_.anchor());
    holdMarker_->setVisible(mayShowHoldMarker && camera_.held());
    for (Character* unit : currentBoard().everyone()) {
        Sprite& figure = *unit->mapSprite;
        figure.setVisible(unit->getAlive());
        unit->runMapAnimation();
        // A running action, such as a walk, owns the position; setting it here as well would snap
        // the figure to its cell.
        if (!figure.hasActions()) figure.setPosition(centerOf(unit->tacticsPos));
    }
}

void FieldView::addFigure(Character& unit) {
    unit.mapDirection = Facing::Rest;
    // Units with different numbers get different orders; numbers from 0 to 199 stay above the
    // ghost at 500 and below the cursors at 701.
    Util::addAt(*ground_, unit.getMapAnimation(), centerOf(unit.tacticsPos), FigureOrder + unit.characterId);
    unit.mapSprite->setColor(unit.mapTint);
}

Sprite& FieldView::addLikeness(const Character& unit, int order) {
    Sprite& likeness = *Util::addPicture(*ground_, unit.mapSheetPath, centerOf(unit.tacticsPos), order);
    unit.setMapAnimation(&likeness, 0);
    return likeness;
}

void FieldView::light(std::span<const Cell> cells, Color color) {
    const Action pulse = repeatForever(
        sequence(sineInOut(fadeTo(style_.pulseSeconds, 192)), sineInOut(fadeTo(style_.pulseSeconds, 128))));
    for (const Cell cell : cells) {
        Sprite* tile = lights_[cell.x][cell.y];
        if (!tile) continue;
        tile->setColor(color);
        // Visible means already lit: the tile takes the new colour but keeps its pulse, since
        // running another would stack it on the first.
        if (tile->visible()) continue;
        tile->setVisible(true);
        tile->run(pulse);
    }
}

void FieldView::clearLights() {
    for (const auto& column : lights_) {
        for (Sprite* tile : column) {
            if (!tile) continue;
            // The endless pulse has to stop here, or the next `light` would add a second one to
            // the hidden tile. Opacity 0 lets that next pulse fade in from nothing.
            tile->stopAllActions();
            tile->setOpacity(0);
            tile->setVisible(false);
        }
    }
}

CellCursor& FieldView::addCursor(const CellCursor::Style& style) {
    return *ground_->add(std::make_shared<CellCursor>(style), CursorOrder);
}

void FieldView::SelectMapCharacter(const Character& unit) {
    removeGhost();
    // The ghost is found again by its order alone, so the old one is removed before a new one is
    // added.
    Sprite& ghost = addLikeness(unit, GhostOrder);
    ghost.setColor(greyedOut);
    ghost.setOpacity(128);
    cursor_->showAt(unit.tacticsPos);
}

void FieldView::dragGhostTo(Cell cell) {
    if (Node* ghost = ground_->child(GhostOrder)) ghost->setPosition(centerOf(cell));
    cursor_->showAt(cell);
}

void FieldView::removeGhost() {
    ground_->removeChild(GhostOrder);
}

void FieldView::frameTheParty(const Rect& view) {
    const Board board = currentBoard();
    std::vector<Cell> party;
    for (const Character* hero : living(board.party)) party.push_back(hero->tacticsPos);
    std::vector<Cell> enemies;
    for (const Character* enemy : living(board.enemies)) enemies.push_back(enemy->tacticsPos);
    // An enemy counts by its closest hero: at distances 6 and 2 from two heroes it sorts as 2.
    // With no hero alive each keeps the maximum, and the stable sort leaves the board's order.
    const auto nearness = [&](Cell enemy) {
        int nearest = std::numeric_limits<int>::max();
        for (const Cell hero : party) nearest = std::min(nearest, distance(hero, enemy));
        return nearest;
    };
    std::ranges::stable_sort(enemies, {}, nearness);
    camera_.frame(party.empty() ? enemies : party, enemies, view);
}

void FieldView::fadeOverFigures(Node* banner) const {
    constexpr int seeThrough = 70;
    // Figures stand a little inside their pictures.
    constexpr float figureInset = 0.25f;
    if (!banner) return;
    const Rect covered = banner->boxInScene();
    bool hides = false;
    for (const Character* unit : living(currentBoard().everyone())) {
        const Rect figure = unit->mapSprite->boxInScene();
        const Vec2 inset = Vec2{figure.width, figure.height} * figureInset;
        // A figure of 40 by 60 is inset by 10 and 15 on each side, which leaves a body of 20 by 30
        // in its middle.
        const Rect body{figure.origin() + inset, {figure.width - 2 * inset.x, figure.height - 2 * inset.y}};
        hides = hides || !covered.intersection(body).empty();
    }
    // Set on each call, so the banner turns opaque again once no figure is under it.
    banner->setOpacity(hides ? seeThrough : opaque);
}

void FieldView::DrawDescription(std::string_view text) {
    hintBar_->setVisible(!text.empty());
    // The same text may be passed every frame; the label is touched only when the words differ.
    if (hint_->text() != text) hint_->setText(std::string(text));
}
