#pragma once

#include <vector>

#include "engine/Node.h"

namespace engine {

/// Plain shapes, drawn in the order they were added.
class DrawNode : public Node {
public:
    /// Filled as a fan from the first point. The border reaches `borderRadius` to each side of the outline.
    void addPolygon(std::span<const Vec2> points, Rgba fill, float borderRadius = 0, Rgba border = {});
    /// A line with round ends.
    void addSegment(Vec2 from, Vec2 to, float radius, Rgba color);
    void addDot(Vec2 center, float radius, Rgba color);
    void clear() { fans_.clear(); }

protected:
    void draw(Painter& painter) const override;

private:
    struct Fan {
        std::vector<Vec2> points;
        Rgba color;
    };

    std::vector<Fan> fans_;
};

}  // namespace engine
