/*
 * Turns nine stats into points around the origin, each at a whole-number multiple of its own axis.
 */
#include "menus/status/Radar.h"

#include <algorithm>

#include "units/Character.h"

using engine::Vec2;

std::array<Vec2, 9> radarOutline(const Stats& stats) {
    const auto corner = [](int value, Vec2 axis, float fullValue = 350) {
        constexpr float radius = 96;
        // The cap keeps a stat above its full value from leaving the chart: with a full value of
        // 350, 175 gives 48, and both 350 and 400 give 96.
        const int length = static_cast<int>(std::min(static_cast<float>(value) / fullValue * radius, radius));
        return axis * static_cast<float>(length);
    };
    const auto towards = [](int x, int y) { return Vec2{x, y} / Vec2{x, y}.length(); };
    return {corner(stats.HpMax, {0, 1}),
            corner(stats.SpMax, towards(1, 1)),
            corner(stats.Ap, {1, 1 / 6.f}),
            corner(stats.Dp, towards(5, -3)),
            corner(stats.Qp, towards(7, -20), maxSpeed),
            corner(stats.Ep, towards(-7, -20)),
            corner(stats.Htp, towards(-5, -3)),
            corner(stats.Cp, {-1, 1 / 6.f}),
            corner(stats.Mp, towards(-1, 1))};
}
