/*
 * Supplies the small values that drawing code passes around: points, boxes, colours and gradient
 * stops, with arithmetic that can run at compile time. A Paint is made from them and wraps a cairo
 * pattern for the canvas to draw with.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bake {

/// In pixels from the top left, y pointing down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    // Each side moves in by `by`, so the size shrinks by twice that: {10, 10, 100, 50} inset by 5
    // is {15, 15, 90, 40}. A negative value grows the box.
    constexpr Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    constexpr Box moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
};

/// Components from 0 to 1, not premultiplied.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    // 0x336699 gives 0.2, 0.4 and 0.6. Bits above the lowest 24 are dropped; alpha comes only from
    // its own parameter.
    return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0, alpha};
}

constexpr Color mix(Color from, Color to, double t) {
    // `t` is not clamped: 0 gives `from`, 1 gives `to`, and 0.25 between 0.2 and 0.6 gives 0.3.
    const auto between = [t](double a, double b) { return a + (b - a) * t; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color black = rgb(0x000000);

struct Stop {
    // Runs from 0 at the gradient's start to 1 at its end.
    double offset = 0;
    Color color;
};

/// What a shape is filled or stroked with: a colour or a gradient.
class Paint {
public:
    Paint(Color color);  // NOLINT(google-explicit-constructor): a colour is the plainest paint.
    static Paint linear(Point from, Point to, const std::vector<Stop>& stops);
    static Paint radial(Point center, double radius, const std::vector<Stop>& stops);
    static Paint vertical(const Box& box, Color top, Color bottom);

    cairo_pattern_t* pattern() const { return pattern_.get(); }

private:
    // Takes over the caller's reference to `pattern`.
    Paint(cairo_pattern_t* pattern, const std::vector<Stop>& stops);

    // Copies of a Paint share one pattern, which goes when the last of them does.
    std::shared_ptr<cairo_pattern_t> pattern_;
};

}  // namespace bake
