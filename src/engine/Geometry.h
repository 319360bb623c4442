#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ranges>

namespace engine {

/// A point or a displacement in design units. The origin is at the bottom left and y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes whole numbers too, since layouts are mostly computed in them.
    template <class X, class Y>
    constexpr Vec2(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    float length() const;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// (x, y) is the lower-left corner, except in a picture, where it is the top-left one and y points down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W across, H up) : Rect(Vec2(left, bottom), Size(across, up)) {}
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    /// Empty when the two do not overlap.
    Rect intersection(const Rect& other) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The smallest upright rectangle that holds every point. There must be one at least.
template <std::ranges::input_range Points>
Rect boundsOf(Points&& points) {
    auto at = std::ranges::begin(points);
    Vec2 low = *at;
    Vec2 high = low;
    for (; at != std::ranges::end(points); ++at) {
        const Vec2 point = *at;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}
/// The smallest upright rectangle that holds both. An empty one adds nothing.
Rect united(const Rect& a, const Rect& b);

/// Where in its own box a node is held, from (0, 0) to (1, 1).
namespace anchor {
inline constexpr Vec2 leftTop{0, 1}, top{0.5f, 1}, rightTop{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 leftBottom{0, 0}, bottom{0.5f, 0}, rightBottom{1, 0};
}  // namespace anchor

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr int opaque = 255;

/// A colour with an opacity.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba withOpacity(Color color, int opacity) {
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(opacity)};
}

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 operator()(Vec2 p) const { return origin + turn(p); }
    constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
    /// None when the map flattens the plane.
    std::optional<Transform> inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer(inner.origin)};
    }
};

}  // namespace engine
