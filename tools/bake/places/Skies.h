#pragma once

#include "places/Lighting.h"
#include "places/Model.h"

namespace bake::places {

/// The sky of a place, with its stars, sun or moon, clouds and fireworks. `horizon` is a row of the picture.
Canvas paintSky(const Model& model, const Lighting& lighting, double horizon, int width, int height);
/// A full moon with its seas.
void paintMoon(Canvas& canvas, Point center, double radius);

}  // namespace bake::places
