#pragma once

#include "engine/Node.h"

namespace engine {

/// A group the size of the design area, placed by its lower-left corner and scaled about its anchor, which starts at
/// the centre. It does not clip.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Rgba fill);
    ColorLayer(Rgba fill, Size size);

protected:
    void draw(Painter& painter) const override;
};

/// The root of one screen's tree.
class Scene : public Layer {};

}  // namespace engine
