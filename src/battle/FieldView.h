#pragma once

#include <array>
#include <span>
#include <string_view>

#include "battle/Board.h"
#include "battle/FieldCamera.h"
#include "engine/Sprite.h"

namespace engine {
class Label;
}

/// The z-orders on the field.
enum FieldOrder {
    FloorTileOrder = 498,
    RangeTileOrder = 499,
    GhostOrder = 500,
    FigureOrder = 501,  ///< Plus the unit's number.
    CursorOrder = 701,
    CommandOrder = 703,
    EffectOrder = 770,
};

/// The tint of whatever cannot be used now.
inline constexpr engine::Color greyedOut{128, 128, 128};

/// What a lit cell is for.
namespace cellLight {
inline constexpr engine::Color deployment{32, 64, 255};
inline constexpr engine::Color move{64, 24, 160};
inline constexpr engine::Color secondMove{64, 128, 192};
inline constexpr engine::Color attackAfterMove{160, 24, 64};
inline constexpr engine::Color attack{128, 0, 64};
inline constexpr engine::Color skill{128, 255, 64};
}  // namespace cellLight

/// A throbbing frame on one cell. It starts hidden.
class CellCursor : public engine::Sprite {
public:
    struct Style {
        engine::Color color;
        float swell = 0.05f;
        float seconds = 0.6f;
    };

    explicit CellCursor(const Style& style);
    void showAt(Cell cell);
    void hide() { setVisible(false); }
};

/// The battle field as deployment and the grid map show it: the place, the tiles, the figures and the marks on them,
/// seen through a camera, with the hint bar below. Its own space is the layout's. It draws the running battle's map.
class FieldView : public engine::Node {
public:
    struct Style {
        FieldCamera::Style camera;
        float holdMarkerY;
        float pulseSeconds;  ///< Of a lit cell.
    };

    explicit FieldView(const Style& style);

    FieldCamera& camera() { return camera_; }
    const FieldCamera& camera() const { return camera_; }
    /// What pans and zooms. Its children are placed with `centerOf`.
    engine::Node& ground() const { return *ground_; }
    std::optional<Cell> cellAt(engine::Vec2 scenePoint) const { return camera_.cellAt(toLocal(scenePoint)); }
    std::optional<Cell> floorAt(engine::Vec2 scenePoint) const;
    engine::Vec2 scenePointOf(Cell cell) const { return toScene(camera_.layoutPointOf(cell)); }

    /// One frame: follows the camera, and steps every figure on its unit's cell unless an action is moving it.
    void update(bool mayShowHoldMarker);
    /// The figure becomes the unit's `mapSprite`.
    void addFigure(Character& unit);
    /// A still picture of the unit on its cell, for the caller to keep or remove.
    engine::Sprite& addLikeness(const Character& unit, int order);

    /// Other cells that are lit stay so.
    void light(std::span<const Cell> cells, engine::Color color);
    void clearLights();

    CellCursor& addCursor(const CellCursor::Style& style);
    CellCursor& cursor() const { return *cursor_; }
    /// Puts the cursor and the unit's ghost on its cell.
    void SelectMapCharacter(const Character& unit);
    /// The cursor goes along.
    void dragGhostTo(Cell cell);
    void removeGhost();

    /// An empty text hides the bar.
    void DrawDescription(std::string_view text);

    /// Turns the camera onto the party and the enemies nearest to it, within the part of the layout that `view`
    /// leaves free of the screen's panels.
    void frameTheParty(const engine::Rect& view);
    /// See-through while a living unit's figure stands under it, so that no unit is hidden from the player.
    void fadeOverFigures(engine::Node* banner) const;

private:
    void addTiles();
    void addHintBar();
    void addHoldMarker();

    Style style_;
    FieldCamera camera_;
    engine::Node* ground_ = nullptr;
    std::array<std::array<engine::Sprite*, gridSize>, gridSize> lights_{};
    CellCursor* cursor_ = nullptr;
    engine::Sprite* hintBar_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Sprite* holdMarker_ = nullptr;
};
