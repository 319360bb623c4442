#pragma once

#include <functional>

#include "engine/Action.h"
#include "engine/Node.h"

namespace engine {

struct Mesh;

/// Draws its children through the distortion of the grid effect that runs on it, and plainly while there is none.
/// Its tint and opacity pass to its children.
class GridNode : public Node {
public:
    /// Cuts the scene's `area` into pieces and says where each goes.
    using Distortion = std::function<Mesh(const Rect& area)>;

    GridNode();
    void setDistortion(Distortion distortion) { distortion_ = std::move(distortion); }

protected:
    void drawChildren(Painter& painter) const override;

private:
    Distortion distortion_;
};

/// How many cells an effect cuts the design area into.
struct GridSize {
    int columns = 1;
    int rows = 1;
};

// Grid effects: actions for a GridNode. They work in the scene's space.

/// Columns swing up and down.
Action verticalWave(float seconds, GridSize grid, int waves, float amplitude);
/// Rings run out from `center`, as on water.
Action ripple(float seconds, GridSize grid, Vec2 center, float radius, int waves, float amplitude);
/// The tiles jump apart by up to `range`, and stay so.
Action shatterTiles(float seconds, GridSize grid, float range);
/// Rows slide out to the left and the right in turn. Reversed, they slide in.
Action splitRows(float seconds, int rows);
/// The tiles shrink away towards the bottom left. Reversed, they grow from there.
Action shrinkTiles(float seconds, GridSize grid);

}  // namespace engine
