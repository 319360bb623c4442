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

    /// What a distortion cuts up: the whole scene, or only the bounds of what the children drew, for an effect that
    /// moves nothing from outside them in. Without a graphics card a small picture then costs only its own pixels.
    enum class Extent { Scene, Ink };

    GridNode();
    void setDistortion(Distortion distortion, Extent extent = Extent::Scene) {
        distortion_ = std::move(distortion);
        extent_ = extent;
    }

protected:
    void drawChildren(Painter& painter) const override;

private:
    Distortion distortion_;
    Extent extent_ = Extent::Scene;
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
