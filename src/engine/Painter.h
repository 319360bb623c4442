#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/DrawList.h"

namespace engine {

/// A picture of the scene cut into quadrilaterals, each taken from one place and drawn at another.
struct Mesh {
    /// Corners go round anticlockwise from the bottom left.
    using Corners = std::array<Vec2, 4>;

    struct Piece {
        Corners from;
        Corners to;
        Rgba tint;
    };

    std::vector<Piece> pieces;

    /// Adds a rectangle that is drawn at `to`.
    void add(const Rect& from, const Rect& to, Rgba tint = {});
    /// Adds the cells of a grid over `area`, with every corner moved by `displace`.
    void addWarped(const Rect& area, int columns, int rows, const std::function<Vec2(Vec2)>& displace);
};

Mesh::Corners cornersOf(const Rect& rect);
/// One cell of a grid over `area`, counted from the bottom left.
Rect cellOf(const Rect& area, int columns, int rows, int column, int row);
/// A number from 0 to 1 that looks random and is always the same for one seed. It leaves the game's source alone.
float scatter(int seed);

/// Flattens nodes into a draw list. While a node draws, the painter is in that node's space and has its looks.
class Painter {
public:
    struct PictureStyle {
        bool flipX = false;
        bool flipY = false;
        Blend blend = Blend::Alpha;
        std::optional<Color> color;  ///< In place of the node's tint.
    };

    /// Empties `list` and fills it with a view of `area`.
    Painter(DrawList& list, const Rect& area);

    const Rect& area() const { return list_.area; }

    void paint(const Node& node);
    /// Stretches a frame over a rectangle of the node's space.
    void picture(const SpriteFrame& frame, const Rect& place, const PictureStyle& style);
    void picture(const SpriteFrame& frame, const Rect& place) { picture(frame, place, {}); }
    /// Fills the triangles between the first point and each further pair.
    void fan(std::span<const Vec2> points, Rgba color);
    void fill(const Rect& rect, Rgba color) { fan(cornersOf(rect), color); }

    /// Limits what `draw` paints to a rectangle of the node's space.
    void clipped(const Rect& rect, const std::function<void()>& draw);
    /// Paints onto a surface of its own, and returns that surface's number.
    int capture(const std::function<void()>& draw);
    /// The bounds of what was painted onto a captured surface, in the scene's space. Empty for nothing.
    Rect inkOf(int surface) const;
    /// Draws a captured surface. The mesh is in the scene's space.
    void surface(int number, const Mesh& mesh);

private:
    struct State {
        Transform transform;
        Rgba looks;
        Rgba inherited;
        std::optional<Rect> clip;
    };

    void addFan(const Brush& brush, std::span<const Vertex> vertices);

    DrawList& list_;
    State state_;
};

}  // namespace engine
