/*
 * Keeps shapes as lists of points with a colour and hands them to the painter as triangle fans.
 * Borders and dots are built from segments too, so fans are the only thing to draw.
 */
#include "engine/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/Painter.h"

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> points, Rgba fill, float borderRadius, Rgba border) {
    fans_.push_back({{points.begin(), points.end()}, fill});
    if (borderRadius <= 0) return;
    // The remainder joins the last point back to the first, closing the outline.
    for (std::size_t i = 0; i < points.size(); ++i) {
        addSegment(points[i], points[(i + 1) % points.size()], borderRadius, border);
    }
}

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Rgba color) {
    constexpr int stepsPerEnd = 8;
    constexpr float pi = std::numbers::pi_v<float>;
    Fan capsule{.color = color};
    // Starts a quarter turn clockwise of the line's direction. For a line pointing right, the
    // first half circle runs from -90 to 90 degrees around `to`, the second from 90 to 270 around
    // `from`. When both ends coincide, the halves form a full circle.
    float side = std::atan2(to.y - from.y, to.x - from.x) - pi / 2;
    for (const Vec2 end : {to, from}) {
        for (int step = 0; step <= stepsPerEnd; ++step) {
            const float angle = side + pi * static_cast<float>(step) / stepsPerEnd;
            capsule.points.push_back(end + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        side += pi;
    }
    fans_.push_back(std::move(capsule));
}

void DrawNode::addDot(Vec2 center, float radius, Rgba color) {
    addSegment(center, center, radius, color);
}

void DrawNode::draw(Painter& painter) const {
    for (const Fan& fan : fans_) painter.fan(fan.points, fan.color);
}

}  // namespace engine
