/*
 * Rectangle and affine map arithmetic behind layout, clipping and hit testing.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // The clamp to 0 turns the negative extent of disjoint rectangles into an empty one.
    return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
            std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect united(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const Vec2 corners[] = {a.origin(), {a.maxX(), a.maxY()}, b.origin(), {b.maxX(), b.maxY()}};
    return boundsOf(corners);
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Finds how far the image reaches left of and below the mapped origin. A quarter turn
    // anticlockwise of a 4 by 2 box at (0, 0) has across (0, 4) and up (-2, 0), so the bounds
    // start at (-2, 0) and measure 2 by 4.
    const Vec2 overhang{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {(*this)(rect.origin()) + overhang,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return std::nullopt;
    Transform back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Undoing the map means subtracting the origin before turning back, which equals turning back
    // and then subtracting the turned origin. The axes must be set by now, as `turn` uses them.
    back.origin = -back.turn(origin);
    return back;
}

}  // namespace engine
