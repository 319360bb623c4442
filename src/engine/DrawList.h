#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;  ///< In design units, y up.
    Rgba color;     ///< Premultiplied by its alpha; it multiplies the picture, which the backend premultiplies too.
    Vec2 uv;        ///< From (0, 0) at the top left of the texture or surface to (1, 1).

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// What a run of triangles is drawn with: a texture, the surface of an earlier pass, or neither for plain colour.
struct Brush {
    Texture* texture = nullptr;
    std::optional<int> surface;
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;  ///< In design units.

    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Batch {
    Brush brush;
    int firstIndex = 0;
    int indexCount = 0;

    friend bool operator==(const Batch&, const Batch&) = default;
};

/// Triangles in drawing order, three indices each.
struct Pass {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    friend bool operator==(const Pass&, const Pass&) = default;
};

/// One frame, flattened. Every pass shows `area` of the design space. The last pass goes to the view, over black;
/// each one before it goes to a transparent surface of the view's size, numbered like the pass.
/// Two lists that compare equal give the same picture.
struct DrawList {
    Rect area;
    std::vector<Pass> passes;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace engine
