/*
 * GoogleTest finds these PrintTo overloads through the namespace of their argument, so they must
 * stay in engine, beside the types they print.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/Geometry.h"

// How failed expectations show the engine's values, and matchers that allow for rounding.

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The plus makes each channel an int; a bare byte would print as a character.
inline void PrintTo(Rgba color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

// Measured as a distance: 0.006 off in both directions is about 0.0085 and passes.
MATCHER_P2(IsAt, x, y, "") {
    return (arg - engine::Vec2(x, y)).length() < 0.01f;
}

/// Whatever the alpha.
MATCHER_P3(IsColor, r, g, b, "") {
    constexpr int tolerance = 3;
    return std::abs(arg.r - r) <= tolerance && std::abs(arg.g - g) <= tolerance && std::abs(arg.b - b) <= tolerance;
}
