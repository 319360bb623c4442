#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint/Canvas.h"

namespace bake::fx {

using std::numbers::pi;

/// One picture of an animation. The canvas's origin is the centre of the cell.
struct Frame {
    Canvas& canvas;
    int index;
    int count;

    /// How far a one-shot effect has got. Never quite 0 or 1, so that no frame is empty.
    double t() const { return (index + 0.7) / (count + 0.4); }
    /// How far round a looping effect is, from 0 up to 1.
    double phase() const { return static_cast<double>(index) / count; }
};

/// Where a fighter's feet are in a cell of 128 pixels.
inline constexpr Point feet{0, 44};

/// `t` rescaled so that it runs from 0 at `from` to 1 at `to`, and stays there.
constexpr double during(double t, double from, double to) {
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

constexpr double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

/// Rises from 0 to 1 at `peak`, and sinks to 0 again at 1.
constexpr double swell(double t, double peak = 0.35) {
    const double decay = during(t, peak, 1);
    return easeOut(during(t, 0, peak)) * (1 - decay * decay);
}

inline Point polar(double angle, double radius) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// The vector of length 1 at right angles to `direction`.
inline Point across(Point direction) {
    return polar(std::atan2(direction.y, direction.x) + pi / 2, 1);
}

constexpr Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// The colours of the elements.
namespace hue {
inline constexpr Color steel = rgb(0x8CC4FF);
inline constexpr Color ice = rgb(0x70DCFF);
inline constexpr Color water = rgb(0x3C9CFF);
inline constexpr Color ember = rgb(0xFF7A20);
inline constexpr Color thunder = rgb(0xFFDC3C);
inline constexpr Color holy = rgb(0xFFE49A);
inline constexpr Color life = rgb(0x5CF094);
inline constexpr Color wind = rgb(0xA4F4D4);
inline constexpr Color earth = rgb(0xD89C48);
inline constexpr Color shadow = rgb(0x9C48F0);
inline constexpr Color blood = rgb(0xF42848);
inline constexpr Color acid = rgb(0xB4F028);
inline constexpr Color charm = rgb(0xFF8CC8);
/// For what the game tints.
inline constexpr Color pale = rgb(0xE4E8F4);
}  // namespace hue

}  // namespace bake::fx
