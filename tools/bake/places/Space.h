/*
 * Supplies the vector arithmetic for building and tracing shapes. `Vec3` works component by
 * component, which lets one type hold places, sizes and light, while `Axes` carries vectors
 * between a shape's own directions and the world's. Everything is passed by value except in
 * `turnPair`, which changes its arguments.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint/Paint.h"

namespace bake::places {

/// In metres: x to the right, y up, z away. It also serves as an amount of red, green and blue light.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Any index other than 0 and 1 gives z.
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    // Multiplies each component by its partner, as for scaling by a half size or tinting a colour.
    // `dot` gives the scalar product.
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator/(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 ones{1, 1, 1};
inline constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

constexpr float radians(float degrees) {
    return degrees * fullTurn / 360;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}
// The vector must not be zero, or the result is not a number.
inline Vec3 unit(Vec3 v) {
    return v * (1 / length(v));
}
constexpr Vec3 lowest(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vec3 highest(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr Vec3 blend(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr float ramp(float from, float to, float value) {
    // The two ends must differ. The curve is flat at both of them, so blends show no crease: a
    // quarter of the way gives 0.0625 * 2.5 = 0.156.
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
constexpr Vec3 tone(Color color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
}

struct Ray {
    Vec3 origin;
    Vec3 direction;

    constexpr Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Three directions at right angles.
struct Axes {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};

    // `upward` must have length 1, as it becomes the y axis unchanged. The helper direction
    // switches to x when `upward` is close to z, because the cross product of parallel vectors is
    // zero and has no direction. `up` itself gives the default axes.
    static Axes around(Vec3 upward) {
        const Vec3 side = unit(cross(upward, std::abs(upward.z) < 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0}));
        return {side, upward, cross(side, upward)};
    }

    constexpr Vec3 outward(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    // Undoes `outward`, but only while the axes have length 1 and stand at right angles.
    constexpr Vec3 inward(Vec3 world) const { return {dot(world, x), dot(world, y), dot(world, z)}; }
};

/// Turns two axes in their plane, the first towards the second.
inline void turnPair(Vec3& first, Vec3& second, float degrees) {
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // Kept aside because the next line still needs the old `first`. At 90 degrees `first` becomes
    // the old `second`, and `second` the old `first` reversed.
    const Vec3 turned = first * cosine + second * sine;
    second = second * cosine - first * sine;
    first = turned;
}

}  // namespace bake::places
