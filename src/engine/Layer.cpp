/*
 * Sets up nodes that span the design area and are placed by their corner, and a variant that fills
 * its box.
 */
#include "engine/Layer.h"

#include "engine/Painter.h"
#include "engine/Runtime.h"

namespace engine {

Layer::Layer() {
    setContentSize(runtime().designSize());
    setAnchor(anchor::center);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Rgba fill) {
    setColor({fill.r, fill.g, fill.b});
    setOpacity(fill.a);
}

ColorLayer::ColorLayer(Rgba fill, Size size) : ColorLayer(fill) {
    setContentSize(size);
}

void ColorLayer::draw(Painter& painter) const {
    painter.fill({{}, contentSize()}, {});
}

}  // namespace engine
