#pragma once

#include "places/Lighting.h"
#include "places/Model.h"

namespace bake::places {

/// Paints a place in flat tones under its sky, with cast shadows, soft corners, ink lines and a glow round the lights.
Canvas paintPlace(const Model& model, const Lighting& lighting, int width, int height);

}  // namespace bake::places
