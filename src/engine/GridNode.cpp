/*
 * Runs mesh distortions over what a node's children draw. Each effect is an action whose ticks
 * store a function in the `GridNode` with the current progress bound into it. When the node is
 * next drawn, it captures its children on a surface, calls that function for a mesh over the
 * chosen area, and draws the surface through it. An empty function stands for no effect and skips
 * the capture.
 */
#include "engine/GridNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Painter.h"
#include "engine/Playback.h"

namespace engine {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

enum class Afterwards { Plain, Distorted };

/// `shape(area, progress)` gives the mesh. Played backwards, every effect ends plain.
template <class Shape>
Action gridEffect(float seconds, Afterwards afterwards, Shape shape,
                  GridNode::Extent extent = GridNode::Extent::Scene) {
    return {seconds, [=](Playback& playback, bool backwards) -> Action::Step {
                // On a node of another type this is null, and the action takes its time without
                // doing anything.
                auto* grid = dynamic_cast<GridNode*>(&playback.node);
                return [=](double progress) {
                    if (!grid) return;
                    // Forwards, a `Distorted` effect leaves its last mesh in place after it ends.
                    // Backwards, progress finishes at 0, where the distortion is removed whatever
                    // `afterwards` says.
                    const bool plain = backwards ? progress == 0 : progress == 1 && afterwards == Afterwards::Plain;
                    const auto distortion = [=](const Rect& area) { return shape(area, static_cast<float>(progress)); };
                    grid->setDistortion(plain ? GridNode::Distortion() : distortion, extent);
                };
            }};
}

/// `place(tile, column, row)` says where each tile goes.
template <class Place>
Mesh tiles(const Rect& area, GridSize grid, Place place) {
    Mesh mesh;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Rect tile = cellOf(area, grid.columns, grid.rows, column, row);
            // A tile whose target has shrunk to nothing is left out of the mesh.
            if (const Rect target = place(tile, column, row); !target.empty()) mesh.add(tile, target);
        }
    }
    return mesh;
}

}  // namespace

GridNode::GridNode() {
    setPassesLooksToChildren();
}

void GridNode::drawChildren(Painter& painter) const {
    if (!distortion_ || children().empty()) return Node::drawChildren(painter);
    const int surface = painter.capture([&] { Node::drawChildren(painter); });
    const Rect area = extent_ == Extent::Ink ? painter.inkOf(surface) : painter.area();
    // With nothing drawn by the children, the ink is empty and there is nothing to cut up.
    if (!area.empty()) painter.surface(surface, distortion_(area));
}

Action verticalWave(float seconds, GridSize grid, int waves, float amplitude) {
    constexpr float radiansPerUnit = 0.01f;
    // Where a point goes depends on where it lies, not on the area cut up, and nothing moves in from outside.
    const auto shape = [=](const Rect& area, float progress) {
        Mesh mesh;
        // A column moves as one, so one row of cells is as good as many.
        mesh.addWarped(area, grid.columns, 1, [=](Vec2 p) {
            // The x term shifts the phase from column to column, one full wave about every 628
            // units. Over the whole run the phase advances by `waves` full turns.
            return p +
                   Vec2{0, amplitude * std::sin(progress * turn * static_cast<float>(waves) + p.x * radiansPerUnit)};
        });
        return mesh;
    };
    return gridEffect(seconds, Afterwards::Plain, shape, GridNode::Extent::Ink);
}

Action ripple(float seconds, GridSize grid, Vec2 center, float radius, int waves, float amplitude) {
    constexpr float radiansPerUnit = 0.1f;
    constexpr float eyeDistance = 520;
    return gridEffect(seconds, Afterwards::Plain, [=](const Rect& area, float progress) {
        Mesh mesh;
        mesh.addWarped(area, grid.columns, grid.rows, [=](Vec2 p) {
            const float inside = radius - (p - center).length();
            // Points on or beyond the rim stay put. This also keeps a radius of 0 from reaching
            // the division below.
            if (inside <= 0) return p;
            const float phase = progress * turn * static_cast<float>(waves) + inside * radiansPerUnit;
            // The squared factor fades the lift to 0 at the rim, so the rings join the still
            // picture without a step; halfway in, a quarter of the height is left.
            const float lift = amplitude * std::sin(phase) * (inside / radius) * (inside / radius);
            // Perspective seen from above the centre: a lift of 40 scales the distance from it by
            // 520 / 480, about 1.08, and a dip of 40 by 520 / 560, about 0.93. `amplitude` has to
            // stay below `eyeDistance`, or the divisor can reach 0.
            return center + (p - center) * (eyeDistance / (eyeDistance - lift));
        });
        return mesh;
    });
}

Action shatterTiles(float seconds, GridSize grid, float range) {
    return gridEffect(seconds, Afterwards::Distorted, [=](const Rect& area, float) {
        Mesh mesh = tiles(area, grid, [](const Rect& tile, int, int) { return tile; });
        // Counting from 0 for every mesh gives a corner the same two seeds on each draw.
        // Neighbouring tiles use different seeds for the corners they share, which is what tears
        // them apart. Progress plays no part.
        int seed = 0;
        for (Mesh::Piece& piece : mesh.pieces) {
            for (Vec2& corner : piece.to) {
                corner += Vec2{2 * scatter(seed) - 1, 2 * scatter(seed + 1) - 1} * range;
                seed += 2;
            }
        }
        return mesh;
    });
}

Action splitRows(float seconds, int rows) {
    return gridEffect(seconds, Afterwards::Distorted, [=](const Rect& area, float progress) {
        return tiles(area, {1, rows}, [&](Rect tile, int, int row) {
            // Even rows go left and odd ones right, by the full width of the area at progress 1.
            // At 0.25, an area 800 wide has its rows 200 off.
            tile.x += area.width * (row % 2 == 0 ? -progress : progress);
            return tile;
        });
    });
}

Action shrinkTiles(float seconds, GridSize grid) {
    constexpr float frontWidth = 0.3f;
    return gridEffect(seconds, Afterwards::Distorted, [=](const Rect& area, float progress) {
        return tiles(area, grid, [&](const Rect& tile, int column, int row) {
            const float along = static_cast<float>(column + row) / static_cast<float>(grid.columns + grid.rows);
            // The front falls from 1.3 to 0, and a tile shrinks while the front is less than
            // `frontWidth` ahead of it. Halfway the front is at 0.65: tiles up to 0.35 along are
            // whole, one at 0.5 has half its size, and those from 0.65 on are gone. The extra
            // width keeps every tile whole at progress 0.
            const float front = (1 - progress) * (1 + frontWidth);
            const float scale = std::clamp((front - along) / frontWidth, 0.f, 1.f);
            const Size size{tile.width * scale, tile.height * scale};
            return Rect{tile.center() - size.center(), size};
        });
    });
}

}  // namespace engine
