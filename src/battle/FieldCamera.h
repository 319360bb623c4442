#pragma once

#include <optional>
#include <span>

#include "duel/FingerTrail.h"
#include "state/Cell.h"

inline constexpr int cellSide = 60;

/// In the field's own space.
constexpr engine::Vec2 centerOf(Cell cell) {
    return {cellSide * cell.x + cellSide / 2, cellSide * cell.y + cellSide / 2};
}

/// Which part of the field is in the middle of the layout, and how large. A finger that has rested for a moment pans
/// it, two fingers zoom it, and it can travel to a cell by itself. Each finger's first move of a gesture only marks
/// where it is; the field follows from its second. Points are in the layout's units, whatever the window's size.
class FieldCamera {
public:
    struct Style {
        float startScale;
        float sidewaysPan;  ///< How much faster a finger pans across than up.
    };

    explicit FieldCamera(const Style& style) : sidewaysPan_(style.sidewaysPan), scale_(style.startScale) {}

    float scale() const { return scale_; }
    /// The point in the middle, in fractions of the field.
    engine::Vec2 anchor() const { return anchor_; }
    /// None off the grid.
    std::optional<Cell> cellAt(engine::Vec2 layoutPoint) const;
    engine::Vec2 layoutPointOf(Cell cell) const;

    void touchBegan();
    void touchesMoved(Touches touches);
    /// The field glides on with the finger's last speed, unless the finger rested before it lifted.
    void touchEnded();
    void wheelTurned(float notches);
    /// Whether a finger has rested long enough to pan.
    bool held() const;
    /// One frame of the hold and the glide.
    void advance();
    void stopGliding() { velocity_ = panThisFrame_ = {}; }

    /// Whether the cell is well inside the layout.
    bool sees(Cell cell) const;
    /// Whether everything within `reach` of the cell's centre, in the field's space, is inside the layout and clear of
    /// `covered`, a part of the layout that panels take.
    bool shows(Cell cell, float reach, const engine::Rect& covered = {}) const;
    /// Until the cell is well inside the layout, and everything within `reach` of it shown clear of `covered`.
    void travelTo(Cell cell, float reach = 0, const engine::Rect& covered = {}) { goal_ = {cell, reach, covered}; }
    /// Looks at all of `mustSee`, and at as many of `wouldSee`, in that order, as fit with them into `view`, a part
    /// of the layout that nothing covers. The scale stays.
    void frame(std::span<const Cell> mustSee, std::span<const Cell> wouldSee, const engine::Rect& view);
    /// One frame of the travel. False when none is under way.
    bool CameraFocus();

private:
    Cell middleCell() const;
    void panBy(engine::Vec2 change);
    void lookAt(engine::Vec2 fieldPoint, engine::Vec2 layoutPoint);
    void zoomBy(float change);

    float sidewaysPan_;
    float scale_;
    engine::Vec2 anchor_{0.5f, 0.3f};
    engine::Vec2 velocity_;  ///< Of the anchor, per frame.
    engine::Vec2 panThisFrame_;
    struct Goal {
        Cell cell;
        float reach;
        engine::Rect covered;
    };
    std::optional<Goal> goal_;
    FingerTrail trail_;
    bool touching_ = false;
    float holdTime_ = 0;
    float sinceLastPan_ = 0;
};
