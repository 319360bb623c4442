/*
 * Maps between layout points and cells, and moves the view over the field. anchor_ is the point of
 * the field, as a fraction of its side, that lies at the layout's centre, and scale_ enlarges
 * around it. Touches and the wheel change these; advance, which counts in frames, times the hold
 * and lets a released field glide. CameraFocus moves the anchor step by step towards goal_ until
 * that cell is in view.
 */
#include "battle/FieldCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/GameEnv.h"
#include "toolkit/Layout.h"

using namespace engine;

namespace {

constexpr float fieldSide = gridSize * cellSide;
constexpr float secondsToHold = 0.25f;
/// A finger that moves this far changes the anchor, or the scale, by 1.
constexpr float fingerTravel = 500;
constexpr float zoomPerNotch = 0.05f;
constexpr float travelPerFrame = 0.01f;
/// A finger that has stood this long before it lifts has put the field where it wants it.
constexpr float restBeforeLift = 0.1f;

float towards(int from, int to) {
    return from == to ? 0 : from < to ? travelPerFrame : -travelPerFrame;
}

}  // namespace

// The inverse of layoutPointOf. floor, unlike a plain cast, turns a point just left of the field
// into -1, so it counts as off the grid and not as column 0.
std::optional<Cell> FieldCamera::cellAt(Vec2 layoutPoint) const {
    const Vec2 place = ((layoutPoint - layoutCenter) / scale_ + anchor_ * fieldSide) / cellSide;
    const Cell cell{static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y))};
    return cell.onGrid() ? std::optional(cell) : std::nullopt;
}

Vec2 FieldCamera::layoutPointOf(Cell cell) const {
    return layoutCenter + (centerOf(cell) - anchor_ * fieldSide) * scale_;
}

void FieldCamera::touchBegan() {
    touching_ = true;
    sinceLastPan_ = 0;
    stopGliding();
}

void FieldCamera::touchEnded() {
    if (touching_ && sinceLastPan_ > restBeforeLift) stopGliding();
    touching_ = false;
    // The next touch must not be measured from where this one ended.
    trail_.clear();
}

// Steps need former positions, so the first event of a gesture merely records them. Two fingers
// that spread from 100 to 150 apart add 50 / 500 = 0.1 to the scale.
void FieldCamera::touchesMoved(Touches touches) {
    if (touches.size() == 2 && trail_.knowsAll(touches)) {
        const auto before = [this](const Touch& touch) { return touch.position - *trail_.stepOf(touch); };
        const float gap = (touches[0].position - touches[1].position).length();
        const float gapBefore = (before(touches[0]) - before(touches[1])).length();
        zoomBy((gap - gapBefore) / fingerTravel);
    } else if (const auto step = touches.size() == 1 && held() ? trail_.stepOf(touches[0]) : std::nullopt) {
        // The anchor goes against the finger, so that the field follows it: 50 to the right lowers
        // the anchor by 0.1, before sidewaysPan_ is applied.
        const Vec2 change = -*step / fingerTravel;
        panBy({change.x * sidewaysPan_, change.y});
        panThisFrame_ += change;
        sinceLastPan_ = 0;
    }
    trail_.record(touches);
}

void FieldCamera::wheelTurned(float notches) {
    zoomBy(notches * zoomPerNotch);
}

bool FieldCamera::held() const {
    return touching_ && holdTime_ > secondsToHold;
}

void FieldCamera::advance() {
    // The field moves faster than the finger, so a long glide would carry it far past where the finger let go.
    constexpr float friction = 0.8f;
    constexpr float atRest = 0.001f;
    holdTime_ = touching_ ? holdTime_ + pGameEnv->frameDelta : 0;
    sinceLastPan_ += pGameEnv->frameDelta;
    if (touching_) {
        // The speed of the last few frames, so that a finger which slows down before it lifts lets the field slow too.
        constexpr float memory = 0.5f;
        // From rest, a pan of 0.02 gives 0.01 and a second one 0.015; a frame without movement
        // then halves the speed.
        velocity_ = velocity_ * memory + std::exchange(panThisFrame_, {}) * (1 - memory);
        return;
    }
    if (velocity_ == Vec2{}) return;
    panBy(velocity_);
    velocity_ = velocity_ * friction;
    // A speed of 0.01 along one axis falls below atRest after 11 frames.
    if (std::abs(velocity_.x) < atRest && std::abs(velocity_.y) < atRest) stopGliding();
}

// With 6.25 cells to the edge, a cell up to 3 away from the middle is seen: 6 - 2 = 4, and the
// comparison is strict.
bool FieldCamera::sees(Cell cell) const {
    constexpr int margin = 2;
    const Vec2 cellsToEdge = layoutCenter / (cellSide * scale_);
    const Cell offset = cell - middleCell();
    return std::abs(offset.x) < static_cast<int>(cellsToEdge.x) - margin &&
           std::abs(offset.y) < static_cast<int>(cellsToEdge.y) - margin;
}

// The box around the cell must lie wholly within the layout and clear of covered; an empty covered
// hides nothing.
bool FieldCamera::shows(Cell cell, float reach, const Rect& covered) const {
    const Vec2 point = layoutPointOf(cell);
    const float onScreen = reach * scale_;
    const Rect box{point - Vec2{onScreen, onScreen}, Size{2 * onScreen, 2 * onScreen}};
    return box.x >= 0 && box.maxX() <= LayoutSize.width && box.y >= 0 && box.maxY() <= LayoutSize.height &&
           (covered.empty() || box.intersection(covered).empty());
}

// Returns true even in the call that finds the goal reached; the next call returns false unless a
// new goal is set.
bool FieldCamera::CameraFocus() {
    if (!goal_) return false;
    const Cell middle = middleCell();
    // Travelling towards the middle ends there at the latest, where nothing is covered.
    if (middle == goal_->cell || (sees(goal_->cell) && shows(goal_->cell, goal_->reach, goal_->covered))) {
        goal_.reset();
    } else {
        // Changed without panBy's limits, so that cells near the border can reach the middle too.
        anchor_ += {towards(middle.x, goal_->cell.x), towards(middle.y, goal_->cell.y)};
        scale_ = 1;
    }
    return true;
}

// The cells of mustSee are framed even if they do not fit. Those of wouldSee join one by one, in
// order, where the grown box still fits the view at the present scale.
void FieldCamera::frame(std::span<const Cell> mustSee, std::span<const Cell> wouldSee, const Rect& view) {
    if (mustSee.empty()) return;
    const auto boxOf = [](Cell cell) {
        return Rect{centerOf(cell) - Vec2{cellSide, cellSide} / 2, {cellSide, cellSide}};
    };
    const auto fits = [&](const Rect& box) {
        return box.width * scale_ <= view.width && box.height * scale_ <= view.height;
    };
    Rect box = boxOf(mustSee.front());
    for (const Cell cell : mustSee) box = united(box, boxOf(cell));
    for (const Cell cell : wouldSee) {
        if (const Rect larger = united(box, boxOf(cell)); fits(larger)) box = larger;
    }
    lookAt(box.center(), view.center());
}

void FieldCamera::lookAt(Vec2 fieldPoint, Vec2 layoutPoint) {
    // Starting from zero, the change given to panBy becomes the new anchor itself. panBy still
    // limits it, so a point near the border may end up away from layoutPoint.
    anchor_ = {};
    panBy((fieldPoint - (layoutPoint - layoutCenter) / scale_) / fieldSide);
}

// The cell at the layout's centre; an anchor of 0.5 gives the one half-way along the grid.
Cell FieldCamera::middleCell() const {
    const auto along = [this](float fraction) {
        return static_cast<int>(std::trunc(fieldSide * scale_ * fraction) / (cellSide * scale_));
    };
    return {along(anchor_.x), along(anchor_.y)};
}

void FieldCamera::panBy(Vec2 change) {
    // Keeps the centre at least a fifth of the field away from the borders: 0.75 + 0.1 stops at
    // 0.8.
    const auto inBounds = [](float fraction) { return std::clamp(fraction, 0.2f, 0.8f); };
    anchor_ = {inBounds(anchor_.x + change.x), inBounds(anchor_.y + change.y)};
}

void FieldCamera::zoomBy(float change) {
    // At 0.05 a notch, ten notches of the wheel span the whole range.
    scale_ = std::clamp(scale_ + change, 0.75f, 1.25f);
}
